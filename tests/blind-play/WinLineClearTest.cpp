// Once solved, the "Solved!" line of the trunk lock, the coin row, the door handle and the counterfeit
// lies clear of the board's pieces (and the trunk's disc): the end shows without hiding the answer.
#include "app/DevAttributes.h"
#include "core2/Label.h"
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DemoLists.h"
#include "support/DevRouteTest.h"
#include "support/DoorHandleLevels.h"
#include "support/PixelCheck.h"
#include "support/PuzzleParts.h"

#include <gmock/gmock.h>
#include <functional>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;

// Plays four puzzles to their win with pointer input, then compares the drawn win line with the
// board's pieces. Win opens a puzzle as type T, lets the matching Solve overload finish it and
// passes the same core to ExpectLineClear. The cores give positions relative to the board's
// middle, so each Solve adds the screen centre before it points anywhere. The frame waits matter:
// input comes after the entry, and the check after the banner has come in.
class WinLineClearTest : public testsupport::DevRouteTest {
protected:
    // Moves in eight equal steps of a frame each, so 80 pixels are crossed 10 at a time, and keeps
    // the button down for 50 more frames at the goal before letting go.
    void Carry(Vector2 from, Vector2 to)
    {
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 8; ++i)
            Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
        RunFrames(50);
        Pointer(to.x, to.y, 6, false, true);
    }

    void Solve(CTrunkLockPuzzleCore& core)
    {
        ASSERT_TRUE(RunUntil([&] { return !core.IsBusy(); }, 200));
        const auto place = [](std::int32_t k) {
            return testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(k);
        };
        // Three tenths of the way from place 0 towards place 9: were they 100 pixels apart, 30
        // pixels out, still nearer to place 0.
        const Vector2 leaning = place(0) + (place(9) - place(0)) * 0.3f;
        Pointer(leaning.x, leaning.y, 3);
        Click(leaning.x, leaning.y);
        RunFrames(6);
        Pointer(place(9).x, place(9).y, 3);
        Click(place(9).x, place(9).y);
    }

    void Solve(CCoinPuzzleCore& core)
    {
        RunFrames(40); // the entry
        // The point midway between slots k and k + 1, where two neighbouring coins are gripped or
        // set down together.
        const auto pair = [&](std::int32_t k) {
            return testsupport::kScreenCentre + (CCoinPuzzleCore::SlotPosition(k, core.SlotCount()) +
                                                 CCoinPuzzleCore::SlotPosition(k + 1, core.SlotCount())) *
                                                    0.5f;
        };
        const auto moves = testsupport::DemoList("coinpuzzle-level0-moves.txt");
        // The list is flat, a from-slot followed by a to-slot: six numbers make three carries.
        // Testing k + 1 keeps an odd last number from being read as half a move.
        for (std::size_t k = 0; k + 1 < moves.size(); k += 2) {
            Carry(pair(moves[k]), pair(moves[k + 1]));
            RunFrames(10);
        }
    }

    void Solve(CDoorHandleCore& core)
    {
        RunFrames(40); // the entry
        for (const auto& screw : core.Screws()) {
            const Vector2 at = testsupport::kScreenCentre + screw->GetPosition();
            Click(at.x, at.y);
            RunFrames(8);
        }
    }

    void Solve(CFindTheCounterfeitCore& core)
    {
        RunFrames(40); // the entry
        // The core itself names the fake, so no weighing is needed to find it.
        const auto fake = core.FindCounterfeit();
        ASSERT_TRUE(fake);
        CScalesAnim::Part cup;
        core.Scales()->GetCupPlace(cup);
        Drag(testsupport::kScreenCentre + fake->Position(), testsupport::kScreenCentre + cup->GetPosition());
    }

    void ExpectLineClear(CMiniGameCoreBase& core, const std::string& name)
    {
        RunFrames(40); // the banner comes in
        ASSERT_TRUE(core.HasWinBanner()) << name;
        Core::THolder<Core::CLabel> label;
        ASSERT_TRUE(core.WinBanner()->GetLabel(label));
        testsupport::PixelCheck check(*engine, NextFrameQuads());
        // Gathered over all pieces before the one expectation, so a failure lists every overlap at
        // once.
        std::vector<std::string> faults;
        std::vector<testsupport::PuzzlePart> pieces = testsupport::PuzzleParts(core);
        // For the other puzzles the cast gives null and the list stays as it is.
        if (auto* trunk = dynamic_cast<CTrunkLockPuzzleCore*>(&core))
            pieces.push_back({"disc", Core::THolder<Core::CComponent>(trunk->Disc()), {}});
        for (const auto& piece : pieces)
            for (auto fault :
                 check.CheckApart("the win line", Core::THolder<Core::CComponent>(label), piece.name, piece.part))
                faults.push_back(fault);
        EXPECT_THAT(faults, testing::IsEmpty()) << name;
        SavePngIfAsked("won-" + name);
    }

    // The puzzle's demo level opened on the developer route, solved, and its win line checked.
    template <class T>
    void Win(const std::string& puzzle, const std::string& name, const std::function<void()>& prepare = {})
    {
        auto core = Core::DynamicCast<T>(StartPuzzle(puzzle + "-devdone-0", prepare));
        ASSERT_TRUE(core) << name;
        // The overload is chosen by T at compile time, so a further puzzle needs its own Solve.
        Solve(*core);
        ExpectLineClear(*core, name);
    }
};

TEST_F(WinLineClearTest, TrunkLock) { Win<CTrunkLockPuzzleCore>("trunklockpuzzle", "trunklock"); }

TEST_F(WinLineClearTest, CoinRow) { Win<CCoinPuzzleCore>("coinpuzzle", "coinrow"); }

TEST_F(WinLineClearTest, DoorHandle)
{
    // Set before Win, since Win is what starts the puzzle.
    DevAttributes()["DevHeldItem"] = "screwdriver";
    Win<CDoorHandleCore>("doorhandle", "doorhandle", testsupport::SaveScrewsSetInTheirHoles);
}

TEST_F(WinLineClearTest, Counterfeit) { Win<CFindTheCounterfeitCore>("findthecounterfeit", "counterfeit"); }

} // namespace
