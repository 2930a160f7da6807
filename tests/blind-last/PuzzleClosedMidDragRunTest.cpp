// The puzzles that keep their boards, closed (the window, with the game) while a piece is held: at
// the next start each opens again with every move finished before the press standing, none lost to
// the level's first layout.
#include "support/RoomPuzzleRun.h"
#include "core2/Label.h"
#include "core2/PointerInput.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using Core::Vector2;
using Minigames::CMiniGameCoreBase;

namespace {

// One test runs over a table of puzzles, each row giving the room, the object and plain functions
// that make a move, hold a piece and write the board as a string. The test opens the puzzle, makes
// the move if there is one, notes the board, takes hold of a piece, restarts the engine without
// letting go and compares the board that comes back. The strings are only compared with each
// other, so their format is free as long as it shows a lost move. The fixture is declared ahead
// because the table's function pointers name it, while it takes the table's row as its parameter.
class PuzzleClosedMidDragRunTest;

struct HeldCase {
    const char* name;
    const char* location;
    std::int32_t chapter;
    const char* object;
    // A move finished before the press, or null.
    void (*move)(PuzzleClosedMidDragRunTest&, CMiniGameCoreBase&);
    // Presses on a piece and carries it off without letting go; true when a piece is held.
    bool (*hold)(PuzzleClosedMidDragRunTest&, CMiniGameCoreBase&);
    // What of the board must stand after the restart: every place's contents but the held piece's
    // whereabouts.
    std::string (*board)(CMiniGameCoreBase&);
    // The hold is a move of its own that is kept (the trunk lock's coins lie on its disc): the board
    // stands as it is once held.
    bool holdKept = false;
};

// The inherited helpers are made public because the functions in the table are not members and
// drive the run from outside.
class PuzzleClosedMidDragRunTest : public blindplay::RoomPuzzleRun, public testing::WithParamInterface<HeldCase> {
public:
    using RoomPuzzleRun::ClickAt;
    using RoomPuzzleRun::Pointer;
    using RoomPuzzleRun::RunFrames;
    using RoomPuzzleRun::RunUntil;
    // Gives an empty holder when the room does not open, which the test reports as a puzzle that
    // did not open.
    Core::THolder<CMiniGameCoreBase> Open()
    {
        const auto room = PlayRoom(GetParam().location, GetParam().chapter);
        if (!room) return {};
        ClickObject(*room, GetParam().object);
        return ShownPuzzle(*room);
    }
    // Unlike Open, it does not click the object: after the restart the puzzle has to stand open
    // again by itself.
    Core::THolder<CMiniGameCoreBase> Restart()
    {
        RestartEngine();
        StartProgram();
        const auto room = EnterRoom();
        if (!room) return {};
        return ShownPuzzle(*room);
    }
    // Pressed at `from` and carried to `to`, still held there.
    void PressAndCarry(Vector2 from, Vector2 to)
    {
        // The pointer rests on the piece before the button goes down, and no release is ever sent,
        // so the piece is still held when this returns.
        Pointer(from.x, from.y, 3);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 5; ++i) {
            // Five even steps, one frame each: from x 100 to 600 the pointer passes 200, 300, 400,
            // 500 and 600. The cast keeps the fraction from being cut to 0 until the last step.
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / 5);
            Pointer(at.x, at.y, 1);
        }
        Pointer(to.x, to.y, 3);
    }
    static Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect r = part.GetBounds();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

// A cast to a reference throws when the core is of another type, so a row paired with the wrong
// puzzle fails instead of reading a wrong object.
template <class T>
T& As(CMiniGameCoreBase& core)
{
    return dynamic_cast<T&>(core);
}

const Vector2 kMidBoard{512, 420};

// The top coin of place 1 let go on the left pan.
void CoinOntoThePan(PuzzleClosedMidDragRunTest& run, CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CFindTheCounterfeitCore>(base);
    const Vector2 pan = core.LocalToWorld(core.PlacePositions()[Minigames::CFindTheCounterfeitCore::kLeftPan]);
    // Taking the top coin of an empty stack would be undefined; the assertion leaves this
    // function, and the caller's check then ends the test.
    ASSERT_FALSE(core.Places()[1].empty());
    run.PressAndCarry(core.LocalToWorld(core.Places()[1].back()->Position()), pan + Vector2{0, 10});
    run.Pointer(pan.x, pan.y + 10, 1, false, true);
    // The board is noted right after this function, so the coin must have settled first.
    run.RunUntil([&] { return !core.IsBusy(); }, 120);
    run.RunFrames(10);
    ASSERT_EQ(core.Places()[Minigames::CFindTheCounterfeitCore::kLeftPan].size(), 1u);
}

// Takes its coin from place 0, so the coin already moved from place 1 to the pan is left alone.
bool HoldCoin(PuzzleClosedMidDragRunTest& run, CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CFindTheCounterfeitCore>(base);
    const auto& stack = core.Places()[0];
    if (stack.empty()) return false;
    run.PressAndCarry(core.LocalToWorld(stack.back()->Position()), kMidBoard);
    return core.Dragging();
}
// Only the height of each stack is written, as "3 2 1 ". The string is taken before the hold, so a
// held coin must count at its old place again after the restart.
std::string CoinBoard(CMiniGameCoreBase& base)
{
    std::string out;
    for (const auto& stack : As<Minigames::CFindTheCounterfeitCore>(base).Places())
        out += std::to_string(stack.size()) + " ";
    return out;
}

bool HoldPair(PuzzleClosedMidDragRunTest& run, CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CCoinPuzzleCore>(base);
    // Carries off from the first slot that is not empty; a row without coins gives false, and the
    // test stops there.
    for (std::size_t k = 0; k < core.SlotContents().size(); ++k)
        if (core.SlotContents()[k] != Minigames::CCoinPuzzleCore::kEmpty) {
            run.PressAndCarry(core.LocalToWorld(core.SlotPositions()[k]), kMidBoard);
            return core.Picked()[0] != nullptr;
        }
    return false;
}
std::string RowBoard(CMiniGameCoreBase& base)
{
    std::string out;
    for (const std::int32_t c : As<Minigames::CCoinPuzzleCore>(base).SlotContents())
        out += std::to_string(c) + " ";
    return out;
}

bool LiftTrunkCoins(PuzzleClosedMidDragRunTest& run, CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CTrunkLockPuzzleCore>(base);
    const Vector2 origin = core.LocalToWorld({0, 0});
    const Vector2 top = origin + Minigames::CTrunkLockPuzzleCore::PlacePosition(0);
    const Vector2 free = origin + Minigames::CTrunkLockPuzzleCore::PlacePosition(9);
    // A point 30% of the way from place 0 towards place 9: with the two at y 0 and 100, it lies at
    // 30.
    const Vector2 leaning = top + (free - top) * 0.3f;
    run.Pointer(leaning.x, leaning.y, 3);
    // A whole click, not a press: these coins stay on the disc after the button is up, and the
    // pointer then moves away from them.
    run.ClickAt(leaning);
    run.RunFrames(10);
    run.Pointer(kMidBoard.x, kMidBoard.y - 250, 3);
    return core.Carrying();
}
// Writes each coin's kind as one digit and a gap as a dot, first the places and then the disc, as
// in "1.2 on the disc 3..". Coins that are lifted move from the first part to the second.
std::string TrunkBoard(CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CTrunkLockPuzzleCore>(base);
    std::string out;
    for (const auto& coin : core.Places())
        out += coin ? static_cast<char>('0' + coin->kind) : '.';
    out += " on the disc ";
    for (const auto& coin : core.Carried())
        out += coin ? static_cast<char>('0' + coin->kind) : '.';
    return out;
}

bool HoldKitPiece(PuzzleClosedMidDragRunTest& run, CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CFirstAidFitPuzzleCore>(base);
    // Looks for the first piece not yet placed, since picking up a placed one would itself change
    // the board that was noted.
    for (const auto& pipe : core.RecordOrder())
        if (pipe && pipe->piece && !pipe->placed) {
            run.PressAndCarry(PuzzleClosedMidDragRunTest::Middle(*pipe->piece), kMidBoard + Vector2{0, 200});
            return core.Dragged() != nullptr;
        }
    return false;
}
// Notes both which pieces are placed and what fills each cell, so a piece that came back in the
// wrong cells also shows.
std::string KitBoard(CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CFirstAidFitPuzzleCore>(base);
    std::string out;
    for (const auto& pipe : core.RecordOrder())
        out += pipe && pipe->placed ? 'P' : '.';
    for (const auto& column : core.Occupancy())
        for (const std::int32_t cell : column)
            out += " " + std::to_string(cell);
    return out;
}

bool HoldScrew(PuzzleClosedMidDragRunTest& run, CMiniGameCoreBase& base)
{
    auto& core = As<Minigames::CDoorHandleCore>(base);
    // A negative hole means the screw sits in none; holding such a screw leaves the owners of the
    // holes as they were.
    for (const auto& screw : core.Screws())
        if (screw && screw->hole < 0) {
            run.PressAndCarry(core.LocalToWorld(screw->GetPosition()), kMidBoard + Vector2{0, 150});
            return core.Dragged() != nullptr;
        }
    return false;
}
std::string HandleBoard(CMiniGameCoreBase& base)
{
    std::string out;
    for (const std::int32_t owner : As<Minigames::CDoorHandleCore>(base).HoleOwner())
        out += std::to_string(owner) + " ";
    return out;
}

// Only the counterfeit puzzle makes a move first; the other rows check that the board noted before
// or during the hold returns. The trunk lock alone sets the last flag, because lifting its coins
// changes the board.
const HeldCase kHeld[] = {
    {"Counterfeit", "MailRoom", 4, "it_counterfeit", &CoinOntoThePan, &HoldCoin, &CoinBoard},
    {"CoinRow", "ThirdClassGeneralRoom", 2, "it_coins", nullptr, &HoldPair, &RowBoard},
    {"TrunkLock", "ThirdClassCabin", 2, "it_trunklock", nullptr, &LiftTrunkCoins, &TrunkBoard, true},
    {"FirstAidKit", "Steambaths", 5, "it_firstaid", nullptr, &HoldKitPiece, &KitBoard},
    {"DoorHandle", "WirelessRoom", 6, "it_doorhandle", nullptr, &HoldScrew, &HandleBoard},
};

TEST_P(PuzzleClosedMidDragRunTest, EveryFinishedMoveStands)
{
    auto core = Open();
    ASSERT_TRUE(core) << "the puzzle did not open from its object";
    if (GetParam().move) ASSERT_NO_FATAL_FAILURE(GetParam().move(*this, *core));
    std::string before = GetParam().board(*core);
    ASSERT_TRUE(GetParam().hold(*this, *core)) << "no piece is held";
    // Noted again for the trunk lock, whose coins have gone from their places to the disc since
    // the first note.
    if (GetParam().holdKept) before = GetParam().board(*core);
    // Lets go of the test's own hold on the old puzzle before the engine is restarted.
    core = nullptr;

    core = Restart();
    ASSERT_TRUE(core) << "the puzzle did not open again at the next start";
    EXPECT_EQ(GetParam().board(*core), before);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleClosedMidDragRunTest, testing::ValuesIn(kHeld),
                         [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

} // namespace
