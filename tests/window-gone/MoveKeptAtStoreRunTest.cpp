// A move the puzzle has taken is the move the save keeps: stored while its pieces still fly (0, 1
// and 6 frames after it), every puzzle writes the board as it stands once the move has ended, and
// the program ended then (as a quit, a close or a lost window end it) opens on that same board.
#include "app/DevAttributes.h"
#include "core2/UI/ScreenManager.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "support/LineDiff.h"
#include "support/DevRouteTest.h"
#include "support/DoorHandleRoute.h"
#include "support/PixelCheck.h"
#include "support/PuzzleParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <functional>
#include <string>

namespace {

using Core::Vector2;
using FrameState = Minigames::CMiniGameCoreBase::FrameState;

class MoveKeptAtStoreRunTest;
using Move = std::function<void(MoveKeptAtStoreRunTest&)>;

struct MoveCase {
    const char* name;
    const char* startText;
    Move move;
    const char* heldItem = nullptr;
    // Part of the names of stored fields that run on with time (the radio's waves), left out.
    const char* runsOn = nullptr;
    // The board reopened lists its pieces in the order they stand, not the order they were stored.
    bool anyOrder = false;
    // A press takes a piece only where it is opaque: the run draws pixels.
    bool drawsPixels = false;
    // The puzzle lays its start out again at every visit (the radio's wheels): only a win stays.
    bool startsAgain = false;
    // The board takes moves while its opening line is up.
    bool duringOpening = false;
};

class MoveKeptAtStoreRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<MoveCase> {
public:
    using DevRouteTest::Click;
    using DevRouteTest::Pointer;
    using DevRouteTest::RunFrames;
    // The centre of the named part of the open puzzle as it is drawn now.
    Vector2 At(const std::string& name)
    {
        for (const testsupport::PuzzlePart& part : testsupport::PuzzleParts(*m_core))
            if (part.name == name) {
                const Core::Rect b = part.part->GetBounds();
                return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
            }
        ADD_FAILURE() << GetParam().name << " shows no " << name;
        return {-100, -100};
    }
    void ClickAt(const std::string& name)
    {
        const Vector2 at = At(name);
        Click(at.x, at.y);
    }
    // Pressed over the first point, carried to the second in eight frames, let go there.
    void Carry(Vector2 from, Vector2 to)
    {
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 8; ++i)
            Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
        Pointer(to.x, to.y, 1, false, true);
    }
    void CarryFrom(const std::string& name, Vector2 to) { Carry(At(name), to); }
    // Two clicks: the first bottle pours into the second; the pour runs out before the next.
    void Pour(int from, int to, int frames = 30)
    {
        ClickAt("glass" + std::to_string(from));
        ClickAt("glass" + std::to_string(to));
        RunFrames(frames);
    }
    template <class Core>
    Core& As()
    {
        return dynamic_cast<Core&>(*m_core);
    }

protected:
    std::string StoreNow() const
    {
        Core::UI::CScreenManager::Instance().StoreStates();
        return StoredBoards(GetParam().runsOn);
    }
    // The case's puzzle opened afresh (no save) or on the save the last run left, dealt alike each
    // time, and settled.
    void Open(bool fresh, bool cutLine = true)
    {
        if (m_started) {
            Application::Instance().Shutdown();
            m_core = nullptr;
            StartAfresh(testsupport::kDemoContent, !fresh);
            clickFrames = kQuickClick;
        }
        m_core = RunToDealtPuzzle(GetParam().startText, GetParam().heldItem, GetParam().drawsPixels);
        ASSERT_TRUE(m_core) << GetParam().startText;
        if (!cutLine) {
            // The board takes moves while its opening line is still up, before the frame comes in.
            ASSERT_TRUE(RunUntil([&] { return m_core->OpeningUnderway(); }, 200)) << GetParam().name;
            RunFrames(10);
            return;
        }
        // Its opening line is not waited for: the board comes in at once.
        m_core->CutOpeningLine();
        ASSERT_TRUE(RunUntil([&] { return m_core->GetFrameState() == FrameState::In; }, 200))
            << GetParam().name << ": the board never came in";
        // A board reopened solved stays busy.
        ASSERT_TRUE(RunUntil([&] { return !m_core->IsBusy(); }, 200) || !fresh) << GetParam().name << " never settled";
        RunFrames(10);
    }

    // The lines with the places in lists left out, sorted.
    static std::multiset<std::string> Unordered(const std::string& text)
    {
        std::multiset<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            const auto open = line.find("items[");
            if (open != std::string::npos) line.erase(open + 6, line.find(']', open) - open - 6);
            lines.insert(line);
        }
        return lines;
    }

    Core::THolder<Minigames::CMiniGameCoreBase> m_core;
};

TEST_P(MoveKeptAtStoreRunTest, StoredMidMoveAsSettled)
{
    ASSERT_NO_FATAL_FAILURE(Open(true));
    const std::string before = StoreNow();
    GetParam().move(*this);
    RunFrames(40);
    const std::string settled = StoreNow();
    ASSERT_NE(settled, before) << GetParam().name << ": the move changed nothing stored";
    for (int frames : {0, 1, 6}) {
        ASSERT_NO_FATAL_FAILURE(Open(true));
        GetParam().move(*this);
        RunFrames(frames);
        const std::string stored = StoreNow();
        EXPECT_TRUE(stored == settled) << GetParam().name << ": stored " << frames << " frames after the move\n"
                                       << testsupport::LineDiff(stored, settled);
    }
    // The program ended at once after the move, as a quit, a close or a lost window ends it, then
    // started again: the puzzle takes the stored board (its own check does not refuse it).
    if (GetParam().startsAgain) return;
    ASSERT_NO_FATAL_FAILURE(Open(true));
    GetParam().move(*this);
    ASSERT_NO_FATAL_FAILURE(Open(false));
    const std::string reopened = StoreNow();
    EXPECT_TRUE(GetParam().anyOrder ? Unordered(reopened) == Unordered(settled) : reopened == settled)
        << GetParam().name << ": the program ended at the move opened on another board\n"
        << testsupport::LineDiff(reopened, settled);
}

// A move made while the opening line is still up is kept as well: a store then plays the move out
// with the opening's own steps.
TEST_P(MoveKeptAtStoreRunTest, StoredMidMoveWhileTheOpeningLineIsUp)
{
    if (!GetParam().duringOpening) GTEST_SKIP() << "its board comes in only after its line";
    ASSERT_NO_FATAL_FAILURE(Open(true, false));
    GetParam().move(*this);
    RunFrames(40);
    const std::string settled = StoreNow();
    for (int frames : {0, 1, 6}) {
        ASSERT_NO_FATAL_FAILURE(Open(true, false));
        GetParam().move(*this);
        RunFrames(frames);
        const std::string stored = StoreNow();
        EXPECT_TRUE(stored == settled) << GetParam().name << ": stored " << frames
                                       << " frames after a move under the opening line\n"
                                       << testsupport::LineDiff(stored, settled);
    }
}

using T = MoveKeptAtStoreRunTest;

const MoveCase kMoves[] = {
    // The tube that stands low raised: the tubes stand level and the lock opens.
    {"Tube", "tubepuzzle-devdone-0", [](T& t) { t.ClickAt("L2_4u"); }},
    {"Pipes", "pipespuzzle-devdone-0", [](T& t) { t.ClickAt("valve 6"); }},
    {"CoinRow", "coinpuzzle-devdone-0",
     [](T& t) {
         t.Carry((t.At("coin 0") + t.At("coin 1")) * 0.5f, (t.At("free place 8") + t.At("free place 9")) * 0.5f);
     }},
    {"Letters", "raletters-devdone-0",
     [](T& t) {
         t.ClickAt("tile 0");
         t.ClickAt("tile 1");
     },
     nullptr, nullptr, false, false, false, true},
    {"TrunkLock", "trunklockpuzzle-devdone-0", [](T& t) { t.ClickAt("coin 0"); }},
    {"SlidingTiles", "slidepuzzle-devdone-0", [](T& t) { t.ClickAt("tile 2,1"); }},
    {"Ships", "rushhourpuzzle-devdone-0",
     [](T& t) {
         t.CarryFrom("ship 1", t.At("ship 1") + Vector2{76, 0});
     }},
    {"MailRack", "mailsorting-devdone-0",
     [](T& t) {
         t.ClickAt("letter 0,0");
         t.ClickAt("letter 1,0");
     },
     nullptr, nullptr, true, false, false, true},
    {"Counterfeit", "findthecounterfeit-devdone-0", [](T& t) { t.CarryFrom("coin on place 0", t.At("left pan")); }},
    {"PianoLock", "pianolockpuzzle-devdone-0", [](T& t) { t.ClickAt("left ring button 0"); }},
    {"FirstAid", "firstaidfitpuzzle-devdone-0",
     [](T& t) {
         t.CarryFrom("piece 5", Vector2{700, 600});
     }},
    // The last loose piece into its place, which completes the photo.
    {"Photo", "photopuzzle-devdone-0",
     [](T& t) {
         const auto& pieces = t.As<Minigames::CPhotoPuzzleCore>().Pieces();
         const auto loose = std::find_if(pieces.begin(), pieces.end(), [](const auto& p) { return !p->placed; });
         if (loose == pieces.end()) return;
         t.Carry(testsupport::kScreenCentre + (*loose)->component->GetPosition(),
                 testsupport::kScreenCentre + (*loose)->target);
     },
     nullptr, nullptr, false, true},
    // The lone top left match into the groove at the right end: the figure is mended.
    {"Matches", "matchstickpuzzle-devdone-0",
     [](T& t) {
         const auto& slots = t.As<Minigames::CMatchstickPuzzleCore>().SlotPositions();
         t.Carry(testsupport::kScreenCentre + slots[0][3], testsupport::kScreenCentre + slots[1][7]);
     }},
    // Six pours, then the seventh that shares the wine four and four.
    {"Wine", "dividewine-devdone-0",
     [](T& t) {
         for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}, {1, 2}, {0, 1}, {1, 2}})
             t.Pour(from, to);
         t.Pour(2, 0, 0);
     }},
    {"Radio", "cryptographicsequenser-devdone-0",
     [](T& t) {
         const Vector2 wheel = t.At("wheel 0");
         t.Carry(wheel + Vector2{20, 0}, wheel + Vector2{0, 20});
     },
     nullptr, "Phase=", false, false, true},
    // Screw 3 dragged into its hole with the screwdriver in hand.
    {"DoorHandle", "doorhandle-devdone-0",
     [](T& t) {
         auto& core = t.As<Minigames::CDoorHandleCore>();
         t.Carry(blindplay::LooseScrewAt(core, 3), blindplay::HoleAt(core, 3));
     },
     "screwdriver"},
    // Every screw set and all but the last tightened; then the turn that tightens the last, which
    // opens the door.
    {"DoorHandleLastTurn", "doorhandle-devdone-0",
     [](T& t) {
         auto& core = t.As<Minigames::CDoorHandleCore>();
         for (std::size_t i = 0; i < 6; ++i) {
             t.Carry(blindplay::LooseScrewAt(core, i), blindplay::HoleAt(core, i));
             t.RunFrames(10);
         }
         for (std::size_t i = 0; i < 6; ++i) {
             const Vector2 at = testsupport::kScreenCentre + core.Screws()[i]->GetPosition();
             t.Pointer(at.x, at.y, 2);
             t.Click(at.x, at.y);
             if (i < 5) t.RunFrames(10);
         }
     },
     "screwdriver"},
};

INSTANTIATE_TEST_SUITE_P(Puzzles, MoveKeptAtStoreRunTest, testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
