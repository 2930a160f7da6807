// The counterfeit coins closed with a coin still held: at the next start the coin lies back where it
// was picked up and every move finished before stands, as the README says ("with the coins where
// they were left"); the board is not lost to the level's first layout.
#include "support/CounterfeitRoomRun.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/PointerInput.h"
#include "game/minigames/FindTheCounterfeitCore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Minigames::CFindTheCounterfeitCore;

namespace {

struct HeldCoinCase {
    const char* name;
    const wchar_t* held;  // the coin held when the window closes
    Core::Vector2 heldTo; // where the pointer holds it, screen pixels
};

const HeldCoinCase kHeldCoins[] = {
    {"MidBoard", L"3", {512, 300}},
    {"OverTheLeftPan", L"5", {0, 0}}, // (0, 0): over the left pan
    {"StackOfOne", L"12", {700, 600}},
};

class CounterfeitClosedMidDragRunTest : public blindplay::CounterfeitRoomRun,
                                        public testing::WithParamInterface<HeldCoinCase> {
protected:
    static Core::Vector2 PanAt(CFindTheCounterfeitCore& core, std::int32_t pan)
    {
        return core.LocalToWorld(core.PlacePositions()[static_cast<std::size_t>(pan)]) + Core::Vector2{0, 10};
    }
};

TEST_P(CounterfeitClosedMidDragRunTest, TheHeldCoinGoesBackAndTheMovesStay)
{
    auto core = OpenFromTheMailRoom();
    ASSERT_TRUE(core) << "the counterfeit puzzle did not open from the mail room";
    ASSERT_NO_FATAL_FAILURE(CarryTo(*core, L"1", PanAt(*core, CFindTheCounterfeitCore::kLeftPan), true));
    ASSERT_NO_FATAL_FAILURE(CarryTo(*core, L"2", PanAt(*core, CFindTheCounterfeitCore::kRightPan), true));
    const auto before = Numbers(*core);
    ASSERT_EQ(before[CFindTheCounterfeitCore::kLeftPan], std::vector<std::wstring>{L"1"});
    ASSERT_EQ(before[CFindTheCounterfeitCore::kRightPan], std::vector<std::wstring>{L"2"});
    const Core::Vector2 to =
        GetParam().heldTo.x == 0 ? PanAt(*core, CFindTheCounterfeitCore::kLeftPan) : GetParam().heldTo;
    ASSERT_NO_FATAL_FAILURE(CarryTo(*core, GetParam().held, to, false));
    ASSERT_TRUE(core->Dragging()) << "the coin is not held";
    core = nullptr;

    core = Restart();
    ASSERT_TRUE(core) << "the puzzle did not open again at the next start";
    std::size_t coins = 0;
    for (const auto& stack : core->Places())
        coins += stack.size();
    EXPECT_EQ(coins, 12u) << "coins were lost";
    EXPECT_EQ(Numbers(*core), before) << "the board is not as it was left, the held coin back where it lay";
}

INSTANTIATE_TEST_SUITE_P(Held, CounterfeitClosedMidDragRunTest, testing::ValuesIn(kHeldCoins),
                         [](const testing::TestParamInfo<HeldCoinCase>& info) { return std::string(info.param.name); });

} // namespace
