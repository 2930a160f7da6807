// The tube lock's Reset puts back the board the level starts from, so the README's one press still
// opens it afterwards: the demo's level 0 is one press from open, before and after a Reset.
#include "core2/Component.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/DemoLists.h"
#include "game/minigames/TubePuzzleCore.h"

using namespace Minigames;

namespace {

using testsupport::Middle;

class TubeResetRunTest : public testsupport::DevRouteTest {
protected:
    // The strip drawn now on the tube's upper ("u") or lower ("d") end.
    static Core::THolder<Core::CComponent> ShownStrip(CTubePuzzleCore& core, int tube, char end)
    {
        auto& strips = end == 'u' ? core.TubeBoard()->GetUpperSides() : core.TubeBoard()->GetLowerSides();
        for (int row = 0; row < CTubePuzzleCore::kColumns; ++row) {
            auto it = strips.find(CTubePuzzleCore::CellName(row, tube, end == 'u' ? "u" : "d"));
            if (it != strips.end() && it->second && it->second->GetWorldAlpha() > 0.9f) return it->second;
        }
        return nullptr;
    }
    void Press(CTubePuzzleCore& core, int tube, char end)
    {
        const auto strip = ShownStrip(core, tube, end);
        ASSERT_TRUE(strip) << "tube " << tube;
        const Core::Vector2 at = Middle(*strip);
        Click(at.x, at.y);
        RunFrames(4);
    }
};

TEST_F(TubeResetRunTest, ResetBringsBackTheStartBoardThatOnePressOpens)
{
    auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    const std::vector<std::int32_t> start = core->ColumnRows();
    Press(*core, 0, 'd');
    Press(*core, 2, 'u');
    ASSERT_NE(core->ColumnRows(), start);
    const Core::Vector2 reset = Middle(*core->ResetButton());
    Click(reset.x, reset.y);
    RunFrames(4);
    EXPECT_EQ(core->ColumnRows(), start);
    // tools/content/demo/tubepuzzle-level0-moves.txt: "4 u".
    Press(*core, 4, 'u');
    RunFrames(10);
    EXPECT_TRUE(core->HasWinBanner());
}

} // namespace
