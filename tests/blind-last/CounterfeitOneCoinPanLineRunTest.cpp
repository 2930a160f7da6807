// A pan of the counterfeit balance holding a single coin says so under it, as a pan with several
// does, with that coin's number: with one coin on each pan, both pans read alike.
#include "support/DemoBoards.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "support/PixelCheck.h"
#include "support/ScreenPixels.h"

#include <gmock/gmock.h>

#include <string>

using namespace Minigames;

namespace {

class CounterfeitOneCoinPanLineRunTest : public blindplay::BalanceRunTest {};

TEST_F(CounterfeitOneCoinPanLineRunTest, APanWithOneCoinSaysOneCoinAndItsNumber)
{
    blindplay::GameScreenSize(*engine);
    ASSERT_NO_FATAL_FAILURE(Open());
    std::wstring numbers[2];
    ASSERT_NO_FATAL_FAILURE(OneCoinOnEachPan([&](const auto& coin, int side) {
        if (coin.mark) numbers[side] = coin.mark->GetText();
    }));
    Pointer(20, 740, 2);
    const std::wstring one = Core::GetTextByKey(L"Texts.findthecounterfeit_stack_one");
    ASSERT_EQ(one, L"1 coin");
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    testsupport::SaveFramePngIfAsked(
        *engine, [&] { RunFrames(1); }, "counterfeit-one-coin-pans");
    for (const std::int32_t pan : {CFindTheCounterfeitCore::kLeftPan, CFindTheCounterfeitCore::kRightPan}) {
        const auto& count = core->StackCounts()[static_cast<std::size_t>(pan)];
        const auto& list = core->StackLists()[static_cast<std::size_t>(pan)];
        ASSERT_TRUE(count && list);
        EXPECT_EQ(count->GetText(), one) << "pan " << pan << " does not say it holds one coin";
        EXPECT_TRUE(testsupport::PixelCheck::Shown(*count)) << "pan " << pan;
        EXPECT_THAT(check.CheckTextInside("pan count", Core::THolder<Core::CComponent>(count)), testing::IsEmpty());
        EXPECT_THAT(check.CheckUncovered("pan count", Core::THolder<Core::CComponent>(count)), testing::IsEmpty());
        EXPECT_EQ(list->GetText(), numbers[pan - CFindTheCounterfeitCore::kLeftPan]) << "pan " << pan;
    }
    // A table place with a single coin stays unlabelled: its number shows on the coin itself.
    for (std::int32_t p = 0; p < CFindTheCounterfeitCore::kTablePlaces; ++p)
        if (core->Places()[static_cast<std::size_t>(p)].size() == 1)
            EXPECT_TRUE(core->StackCounts()[static_cast<std::size_t>(p)]->GetText().empty()) << "place " << p;
}

} // namespace
