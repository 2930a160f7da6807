// The counterfeit coins closed with a coin still held: at the next start the coin lies back where it
// was picked up and every move finished before stands, as the README says ("with the coins where
// they were left"); the board is not lost to the level's first layout.
#include "support/RoomPuzzleRun.h"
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

class CounterfeitClosedMidDragRunTest : public blindplay::RoomPuzzleRun,
                                        public testing::WithParamInterface<HeldCoinCase> {
protected:
    Core::THolder<CFindTheCounterfeitCore> Open()
    {
        const auto room = PlayRoom("MailRoom", 4);
        if (!room) return {};
        ClickObject(*room, "it_counterfeit");
        return Core::DynamicCast<CFindTheCounterfeitCore>(ShownPuzzle(*room));
    }

    Core::THolder<CFindTheCounterfeitCore> Restart()
    {
        RestartEngine();
        StartProgram();
        const auto room = EnterRoom();
        if (!room) return {};
        return Core::DynamicCast<CFindTheCounterfeitCore>(ShownPuzzle(*room));
    }

    // The numbers on each place, bottom first.
    static std::vector<std::vector<std::wstring>> Numbers(const CFindTheCounterfeitCore& core)
    {
        std::vector<std::vector<std::wstring>> out;
        for (const auto& stack : core.Places()) {
            out.emplace_back();
            for (const auto& coin : stack)
                out.back().push_back(coin->mark ? coin->mark->GetText() : L"");
        }
        return out;
    }

    static CFindTheCounterfeitCore::Coin Reading(const CFindTheCounterfeitCore& core, const std::wstring& number)
    {
        for (const auto& stack : core.Places())
            for (const auto& c : stack)
                if (c->mark && c->mark->GetText() == number) return c;
        return {};
    }

    static Core::Vector2 PanAt(CFindTheCounterfeitCore& core, std::int32_t pan)
    {
        return core.LocalToWorld(core.PlacePositions()[static_cast<std::size_t>(pan)]) + Core::Vector2{0, 10};
    }

    // The coin reading `number` pressed on and carried to `to`; let go there when `release`.
    void Carry(CFindTheCounterfeitCore& core, const std::wstring& number, const Core::Vector2& to, bool release)
    {
        const auto coin = Reading(core, number);
        ASSERT_TRUE(coin) << "no coin reads " << Core::NarrowCopy(number);
        const Core::Vector2 from = core.LocalToWorld(coin->Position());
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i) {
            const Core::Vector2 at = from + (to - from) * (static_cast<float>(i) / 4);
            Pointer(at.x, at.y, 1);
        }
        if (!release) {
            Pointer(to.x, to.y, 3);
            return;
        }
        Pointer(to.x, to.y, 1, false, true);
        RunUntil([&] { return !core.IsBusy(); }, 120);
        RunFrames(10);
    }
};

TEST_P(CounterfeitClosedMidDragRunTest, TheHeldCoinGoesBackAndTheMovesStay)
{
    auto core = Open();
    ASSERT_TRUE(core) << "the counterfeit puzzle did not open from the mail room";
    ASSERT_NO_FATAL_FAILURE(Carry(*core, L"1", PanAt(*core, CFindTheCounterfeitCore::kLeftPan), true));
    ASSERT_NO_FATAL_FAILURE(Carry(*core, L"2", PanAt(*core, CFindTheCounterfeitCore::kRightPan), true));
    const auto before = Numbers(*core);
    ASSERT_EQ(before[CFindTheCounterfeitCore::kLeftPan], std::vector<std::wstring>{L"1"});
    ASSERT_EQ(before[CFindTheCounterfeitCore::kRightPan], std::vector<std::wstring>{L"2"});
    const Core::Vector2 to =
        GetParam().heldTo.x == 0 ? PanAt(*core, CFindTheCounterfeitCore::kLeftPan) : GetParam().heldTo;
    ASSERT_NO_FATAL_FAILURE(Carry(*core, GetParam().held, to, false));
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
