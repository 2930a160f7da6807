// The matches' level 1 can be worked out from what the player reads: its opening line names the
// figure and the two moves it takes (and those two moves mend it), a match dropped on no empty edge
// goes back with a line saying why, and two moves that miss the figure start the board over with a
// line saying so.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "support/AtGameScreenSize.h"
#include "support/EntryLineRun.h"
#include "support/MatchMoves.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace Minigames;
using Core::Vector2;

namespace {

class MatchesLevelOneSaidRunTest
    : public testsupport::MatchMoves<blindplay::AtGameScreenSize<blindplay::EntryLineRun>> {
protected:
    // The note's plate lies whole on the screen, clear of the board's matches, and is drawn dark.
    void ExpectNoteReadable(CMatchstickPuzzleCore& core, const std::string& look)
    {
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        ASSERT_TRUE(core.NoteLine() && core.NoteLine()->IsShown());
        const Core::Rect plate = core.NoteLine()->PlateBounds();
        EXPECT_GE(plate.left, 0.0f);
        EXPECT_LE(plate.right, 1024.0f);
        EXPECT_LE(plate.bottom, 768.0f);
        for (const auto& stick : core.Sticks()) {
            const Core::Rect r = stick->stick->GetBounds();
            EXPECT_FALSE(r.left < plate.right && plate.left < r.right && r.top < plate.bottom && plate.top < r.bottom)
                << "the line lies over a match";
        }
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        const blindplay::Colour c = shot.At(static_cast<int>(plate.left) + 3, static_cast<int>(plate.top) + 3);
        EXPECT_LT(c.r + c.g + c.b, 120) << "no dark plate is drawn under the line";
    }
};

TEST_F(MatchesLevelOneSaidRunTest, TheOpeningLineNamesTheFigureAndItsTwoMoves)
{
    ASSERT_TRUE(Core::DynamicCast<CMatchstickPuzzleCore>(OpenLevel("matchstickpuzzle-devdone-1")));
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"matchstickpuzzle_entry_1", "matches-1-entry", line));
    const std::string words = Core::WideToUtf8(line.label->GetText());
    EXPECT_NE(words.find("both outer matches off one corner of the centre square"), std::string::npos) << words;
    EXPECT_NE(words.find("its two sides at the opposite corner"), std::string::npos) << words;
    EXPECT_NE(words.find("Two moves"), std::string::npos) << words;
    EXPECT_GE(line.label->GetTextBlock()->GetScale().x, 1.0f) << "the line is shrunk to fit";
    ExpectUncovered(line);
}

// The two moves the line names: both outer matches at the centre square's top left corner (the
// left arm's upper match, horizontal slot 3, and the top arm's left one, vertical slot 1) go away.
TEST_F(MatchesLevelOneSaidRunTest, TheTwoMovesTheLineNamesMendIt)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "matchstickpuzzle-devdone-1"));
    Move(Slot(*core, 0, 3), Slot(*core, 0, 0));
    ASSERT_FALSE(core->IsSolved());
    Move(Slot(*core, 1, 1), Slot(*core, 1, 0));
    EXPECT_TRUE(core->IsSolved());
}

TEST_F(MatchesLevelOneSaidRunTest, AMatchDroppedOnNoEdgeGoesBackWithALine)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "matchstickpuzzle-devdone-1"));
    EXPECT_EQ(NoteWords(*core), L"");
    // Into the gap (the right square's right side): a move, not the figure.
    Move(Slot(*core, 0, 8), Slot(*core, 1, 7));
    ASSERT_EQ(core->Moves(), 1);
    // Then another match onto the open board, far from every edge: it goes back.
    const Vector2 from = Slot(*core, 0, 5), away{805, 515};
    Move(from, away);
    EXPECT_EQ(core->Moves(), 1);
    EXPECT_GE(core->Occupancy()[0][5], 0) << "the match did not go back";
    EXPECT_EQ(NoteWords(*core), Core::GetTextByKey(CMatchstickPuzzleCore::kBackText));
    ExpectNoteReadable(*core, "matches-back-line");
    // Picking a match up again clears the line.
    Pointer(from.x, from.y, 2);
    Pointer(from.x, from.y, 1, true);
    RunFrames(2);
    EXPECT_EQ(NoteWords(*core), L"");
    Pointer(from.x, from.y, 1, false, true);
    RunFrames(20);
}

TEST_F(MatchesLevelOneSaidRunTest, TwoMovesThatMissStartOverWithALine)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "matchstickpuzzle-devdone-1"));
    Move(Slot(*core, 0, 8), Slot(*core, 1, 7));
    Move(Slot(*core, 0, 5), Slot(*core, 0, 11));
    RunFrames(30);
    EXPECT_EQ(core->Moves(), 0) << "the board did not start over";
    EXPECT_GE(core->Occupancy()[0][8], 0);
    EXPECT_EQ(NoteWords(*core), Core::GetTextByKey(CMatchstickPuzzleCore::kOverText));
    ExpectNoteReadable(*core, "matches-over-line");
}

} // namespace
