// The three puzzles in the running program through the developer route ("DevMinigame"), headless
// over the build's demo content: scripted mouse input solves each demo level 0 and the solve logs
// the completion event.
#include "game/minigames/MailSortingCore.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "game/minigames/RALettersCore.h"
#include "support/DemoLists.h"
#include "support/DevRouteTest.h"
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

using Core::Vector2;

// The tests add this point to a puzzle's local positions to get the window point for the mouse
// script. A picture at (-150, 0), for example, is clicked at (362, 384).
const Vector2 kCentre{512, 384};

using testsupport::DemoList;

class MailLettersMatchRoute : public testsupport::DevRouteTest {
protected:
    // Press and release are separate flags, so a test can hold the button down over several
    // pointer moves. ClickAt cannot do that.
    void Input(Vector2 at, bool press, bool release) { Pointer(at.x, at.y, 1, press, release); }
    void ClickAt(Vector2 at) { Click(at.x, at.y); }
};

TEST_F(MailLettersMatchRoute, TheTwoExchangedMailItemsAreSwappedHome)
{
    // The cast gives an empty pointer if the route started another puzzle, and the assertion below
    // ends the test before anything is read through it.
    auto core = Core::DynamicCast<CMailSortingCore>(StartPuzzle("mailsorting-devdone-0"));
    ASSERT_TRUE(core);
    // At 0.05 s a frame this is one second, enough for the board to stop being busy and accept
    // clicks.
    RunFrames(20);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_EQ(core->Items().size(), 5u);
    EXPECT_FALSE(core->AllHome());
    const auto cells = DemoList("mailsorting-level0-clicks.txt");
    ASSERT_EQ(cells.size(), 4u);
    for (std::size_t k = 0; k < cells.size(); k += 2) {
        // The list is read as pairs of column and row, so four numbers name two items: the first
        // click selects and the second starts the swap.
        const auto& picture =
            core->Items()[static_cast<std::size_t>(cells[k])][static_cast<std::size_t>(cells[k + 1])]->picture;
        ClickAt(kCentre + picture->GetPosition() + picture->GetChildren().front()->GetPosition());
    }
    // The second click has only started the flight. The win is judged after the landing, so the
    // board must be busy and still unsolved here.
    EXPECT_TRUE(core->IsBusy());
    EXPECT_FALSE(core->IsSolved());
    RunFrames(9); // 0.45 s
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    FinishThroughTheWinExit();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

TEST_F(MailLettersMatchRoute, TheLettersOfTheDemoWordAreSwappedIntoShip)
{
    auto core = Core::DynamicCast<CRALettersCore>(StartPuzzle("raletters-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(20);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_EQ(core->Tiles().size(), 4u);
    std::wstring shown;
    for (const auto& tile : core->Tiles())
        shown += tile->text;
    EXPECT_EQ(shown, L"SHPI");
    const auto slots = DemoList("raletters-level0-clicks.txt");
    ASSERT_EQ(slots.size(), 2u);
    // The list holds slot numbers, and both clicks aim at the tile now in that slot. The first
    // chooses, the second swaps.
    for (std::int32_t slot : slots)
        ClickAt(kCentre + core->Tiles()[static_cast<std::size_t>(slot)]->picture->GetPosition());
    EXPECT_FALSE(core->IsSolved());
    RunFrames(8); // 0.4 s
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    FinishThroughTheWinExit();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

TEST_F(MailLettersMatchRoute, TheDemoStickIsDraggedToItsSlotAndTheFigureWins)
{
    auto core = Core::DynamicCast<CMatchstickPuzzleCore>(StartPuzzle("matchstickpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_EQ(core->Sticks().size(), 10u);
    const auto move = DemoList("matchstickpuzzle-level0-moves.txt");
    ASSERT_EQ(move.size(), 4u);
    // Turns two numbers of the move, a slot group and an index in it, into a window point: k = 0
    // gives the start and k = 2 the target.
    const auto slot = [&](std::size_t k) {
        return kCentre +
               core->SlotPositions()[static_cast<std::size_t>(move[k])][static_cast<std::size_t>(move[k + 1])];
    };
    const Vector2 from = slot(0);
    const Vector2 to = slot(2);
    // The pointer first arrives without a button, then presses on the same spot, so the stick is
    // already under it when the press comes.
    Input(from, false, false);
    Input(from, true, false);
    // Six equal steps carry the stick. The last has factor 6/6 and stands on the target, so the
    // release below adds no further movement.
    for (int i = 1; i <= 6; ++i)
        Input(from + (to - from) * (static_cast<float>(i) / 6), false, false);
    Input(to, false, true);
    RunFrames(2);
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    FinishThroughTheWinExit();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

} // namespace
