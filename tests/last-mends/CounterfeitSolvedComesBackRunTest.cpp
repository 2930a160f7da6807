// The counterfeit coins solved and the game closed before Continue: at the next start the board is
// the one the player left, the answered coin in the cup bearing its number, every other coin its
// own, and the weighings left as they were; only Continue is there to press.
#include "support/CounterfeitRoomRun.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/minigames/FindTheCounterfeitCore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Minigames::CFindTheCounterfeitCore;

namespace {

class CounterfeitSolvedComesBackRunTest : public blindplay::CounterfeitRoomRun {
protected:
    static Core::Vector2 PanAt(CFindTheCounterfeitCore& core, std::int32_t pan)
    {
        return core.LocalToWorld(core.PlacePositions()[static_cast<std::size_t>(pan)]) + Core::Vector2{0, 10};
    }
    static Core::Vector2 CupAt(CFindTheCounterfeitCore& core)
    {
        Minigames::CScalesAnim::Part cup;
        core.Scales()->GetCupPlace(cup);
        return core.LocalToWorld(cup->GetPosition());
    }
    void Weigh(CFindTheCounterfeitCore& core)
    {
        Minigames::CScalesAnim::Button button;
        ASSERT_TRUE(core.Scales()->GetToggleButton(button));
        const Core::Rect b = button->GetBounds();
        ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        RunUntil([&] { return !core.IsBusy(); }, 200);
        RunFrames(5);
    }
    static std::wstring VerdictOf(const CFindTheCounterfeitCore& core)
    {
        return core.Verdict() ? core.Verdict()->GetText() : L"";
    }
};

TEST_F(CounterfeitSolvedComesBackRunTest, TheBoardTheCupAndTheWeighingsStay)
{
    auto core = OpenFromTheMailRoom();
    ASSERT_TRUE(core) << "the counterfeit puzzle did not open from the mail room";
    const auto odd = core->FindCounterfeit();
    ASSERT_TRUE(odd && odd->mark);
    const std::wstring answer = odd->mark->GetText();
    // Three genuine coins moved, the higher number first onto the left pan, so that the pan's stack
    // does not run in the order of its numbers.
    std::vector<std::wstring> genuine;
    for (int n = 12; n >= 1 && genuine.size() < 3; --n)
        if (std::to_wstring(n) != answer) genuine.push_back(std::to_wstring(n));
    ASSERT_NO_FATAL_FAILURE(CarryTo(*core, genuine[0], PanAt(*core, CFindTheCounterfeitCore::kLeftPan)));
    ASSERT_NO_FATAL_FAILURE(CarryTo(*core, genuine[2], PanAt(*core, CFindTheCounterfeitCore::kLeftPan)));
    ASSERT_NO_FATAL_FAILURE(CarryTo(*core, genuine[1], PanAt(*core, CFindTheCounterfeitCore::kRightPan)));
    ASSERT_NO_FATAL_FAILURE(Weigh(*core));
    ASSERT_EQ(core->WeighingsLeft(), 2);
    ASSERT_NO_FATAL_FAILURE(CarryTo(*core, answer, CupAt(*core)));
    ASSERT_TRUE(core->IsSolved()) << "the odd coin in the cup did not solve the puzzle";
    RunFrames(30);
    const auto board = Numbers(*core);
    const std::wstring verdict = VerdictOf(*core);
    ASSERT_NE(verdict.find(L"2"), std::wstring::npos) << Core::NarrowCopy(verdict);
    core = nullptr;

    core = Restart();
    ASSERT_TRUE(core) << "the solved puzzle did not come back at the next start";
    ASSERT_TRUE(core->OpenedSolved());
    EXPECT_EQ(Numbers(*core), board) << "the coins on the board are not those left there";
    ASSERT_TRUE(core->Answered()) << "no coin lies in the cup";
    ASSERT_TRUE(core->Answered()->mark);
    EXPECT_EQ(core->Answered()->mark->GetText(), answer) << "the cup holds another coin than the one answered";
    const Core::Vector2 cup = CupAt(*core);
    const Core::Vector2 at = core->LocalToWorld(core->Answered()->Position());
    EXPECT_LT(std::hypot(at.x - cup.x, at.y - cup.y), 1.0f) << "the answered coin is not in the cup";
    EXPECT_EQ(VerdictOf(*core), verdict) << "the weighings left are not as they were";
    EXPECT_EQ(core->ShownWayOut(), core->WinExitButton()) << "not Continue alone";
}

} // namespace
