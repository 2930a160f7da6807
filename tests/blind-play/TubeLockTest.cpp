// The tube lock.
#include "ScreenPixels.h"
#include "anims/controls/Anchors.h"
#include "blind-play/TubeLockWin.h"
#include "core2/Component.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/BoardLooks.h"
#include "support/DemoLists.h"
#include "support/DevRouteTest.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace Minigames;

// The tube lock's strips as a player sees them: each tube's upper and lower strips reach under the
// next tube's at their right ends. Every strip's words stand in the part of it that shows: where the
// next tube's strip covers it (seen with that strip taken away) it is plain, and the part in sight
// carries its words.
namespace {

class TubeStripWordsSightTest : public testsupport::DevRouteTest {
protected:
    // The strip shown on the tube's end ("u" upper, "d" lower).
    static Core::THolder<Core::CComponent> ShownStrip(CTubePuzzleCore& core, int tube, const char* end)
    {
        auto& strips = end[0] == 'u' ? core.TubeBoard()->GetUpperSides() : core.TubeBoard()->GetLowerSides();
        const auto it = strips.find(CTubePuzzleCore::CellName(core.ColumnRows()[tube], tube, end));
        return it == strips.end() ? nullptr : it->second;
    }
    // The share of the pixels of that band that stand apart (by 40 in brightness) from its middling one:
    // words, where a plain strip gives next to none.
    static float Marked(const blindplay::ScreenPixels& pixels, float left, float right, float top, float bottom)
    {
        std::vector<float> seen;
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
                seen.push_back(pixels.At(x, y).Brightness());
        if (seen.empty()) return 0;
        std::vector<float> sorted = seen;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const float median = sorted[sorted.size() / 2];
        const auto off = std::count_if(seen.begin(), seen.end(), [&](float b) { return std::fabs(b - median) > 40; });
        return static_cast<float>(off) / static_cast<float>(seen.size());
    }
};

TEST_F(TubeStripWordsSightTest, EveryStripsWordsStandInThePartOfItThatShows)
{
    auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    blindplay::GameScreenSize(*engine);
    RunFrames(40);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "tube-strips");
    for (const char* end : {"u", "d"})
        for (int tube = 0; tube + 1 < CTubePuzzleCore::kColumns; ++tube) {
            const auto strip = ShownStrip(*core, tube, end);
            const auto next = ShownStrip(*core, tube + 1, end);
            ASSERT_TRUE(strip && next) << "tube " << tube << end;
            const Core::Rect s = strip->GetBounds(), n = next->GetBounds();
            ASSERT_LT(n.left, s.right) << "tube " << tube << end << " is not overlapped";
            const float middle = (s.top + s.bottom) / 2;
            {
                const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
                EXPECT_GT(Marked(pixels, s.left + 12, n.left - 4, middle - 10, middle + 10), 0.05f)
                    << "no words on the part of tube " << tube << end << "'s strip that shows";
            }
            next->SetVisible(false);
            const blindplay::ScreenPixels under(*engine, [&] { RunFrames(1); });
            next->SetVisible(true);
            EXPECT_LT(Marked(under, n.left + 4, s.right - 24, middle - 10, middle + 10), 0.02f)
                << "tube " << tube << end << "'s words run under the next tube's strip";
        }
}

} // namespace

// The tube lock's Reset shuffles the tubes into a new random board (one tube on every side, so never
// open), and the puzzle says so before it is needed: its opening line tells that Reset shuffles.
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

// The win's "Solved!" is printed where it hides no piece: after the tube lock's last press its words
// share no pixel with a tube drawn on the board.
namespace {

class WinBannerRunTest : public blindplay::TubeLockWinRun {};

TEST_F(WinBannerRunTest, SolvedIsPrintedOverNoPiece)
{
    const auto core = WinTubeLock();
    ASSERT_TRUE(core);
    ASSERT_TRUE(core->WinBanner());
    Core::THolder<Core::CLabel> label;
    ASSERT_TRUE(core->WinBanner()->GetLabel(label));
    const Core::Rect words = label->GetTextBlock()->GetBounds();
    int covered = 0;
    for (auto* map :
         {&core->TubeBoard()->GetUpperSides(), &core->TubeBoard()->GetSides(), &core->TubeBoard()->GetLowerSides()})
        for (const auto& [name, part] : *map) {
            if (!part || part->GetWorldAlpha() < 0.5f) continue;
            const Core::Rect b = part->GetBounds();
            if (b.right > words.left && b.left < words.right && b.bottom > words.top && b.top < words.bottom) {
                ++covered;
                ADD_FAILURE() << "\"Solved!\" lies over " << name;
            }
        }
    EXPECT_EQ(covered, 0);
}

} // namespace
