// The tube lock's Reset shuffles the tubes into a new random board (one tube on every side, so never
// open), and the puzzle says so before it is needed: its opening line tells that Reset shuffles.
#include "core2/Component.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/DemoLists.h"
#include "game/minigames/TubePuzzleCore.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"

#include <algorithm>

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

TEST_F(TubeResetRunTest, ResetShufflesANewBoardAndTheOpeningLineSaysSo)
{
    auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    const std::wstring line = Core::GetText(Core::WideCopy(core->EntryLine()), L"TEXTS");
    EXPECT_NE(line.find(L"Reset shuffles"), std::wstring::npos) << "the opening line does not say what Reset does";
    RunFrames(40);
    const std::vector<std::int32_t> start = core->ColumnRows();
    Press(*core, 0, 'd');
    Press(*core, 2, 'u');
    ASSERT_NE(core->ColumnRows(), start);
    const Core::Vector2 reset = Middle(*core->ResetButton());
    Click(reset.x, reset.y);
    RunFrames(4);
    std::vector<std::int32_t> rows = core->ColumnRows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::int32_t>{0, 1, 2, 3, 4})) << "Reset did not deal one tube to every side";
    EXPECT_NE(core->ColumnRows(), start) << "Reset brought back the start board";
    EXPECT_FALSE(core->HasWinBanner());
}

} // namespace
