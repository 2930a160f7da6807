// Every item picture class keeps what its generated glue promises (a unit of its own: with the
// picture tests it took over 20 s to compile).
#include "LooksFixture.h"
#include "families/insets/Items.h"
#include "anims/registry/Folders.h"
#include "support/GeneratedConformance.h"

#include <string>
#include <utility>
#include <vector>

namespace itemdialog {
namespace {

class ItemPromisesTest : public LooksTest {};

template <class T>
std::vector<std::string> ItemPromises(std::int32_t steps)
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = std::wstring(Anims::AssetNameOf(T::kClassName));
    e.buildSteps = steps;
    e.kept = {L"ControlPlace"};
    return testsupport::CheckGenerated(e);
}

TEST_F(ItemPromisesTest, EveryClassKeepsItsGeneratedPromises)
{
#define QUENLITH_ITEM_PROMISE(Y, id) {#id, &ItemPromises<Anims::C##id>},
    const std::pair<const char*, std::vector<std::string> (*)(std::int32_t)> classes[] = {
        QUENLITH_ITEM_IDS(QUENLITH_ITEM_PROMISE, _)};
    for (const auto& [id, check] : classes)
        EXPECT_EQ(check(2), std::vector<std::string>{}) << id;
    EXPECT_EQ(ItemPromises<Anims::CItemBase>(1), std::vector<std::string>{});
}

} // namespace
} // namespace itemdialog
