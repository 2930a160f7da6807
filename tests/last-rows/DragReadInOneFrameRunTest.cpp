// A drag the game reads in one frame (the game stopped for a moment, or a frame of 100 ms and more
// on a loaded machine: the press, the pointer's moves and the release all come in one pump) moves
// the piece as the same drag spread over frames does, in every puzzle that takes a drag: the press
// where it was made, the piece carried to where the pointer went, the release there.
#include "app/Application.h"
#include "core2/UI/ScreenManager.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "platform/EngineKeys.h"
#include "support/LineDiff.h"
#include "support/DevRouteTest.h"
#include "support/DoorHandleRoute.h"
#include "support/PuzzleParts.h"
#include "support/RadioWheelCircle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

using Core::Vector2;
using FrameState = Minigames::CMiniGameCoreBase::FrameState;
using Core_ = Minigames::CMiniGameCoreBase;
using Ends = std::pair<Vector2, Vector2>;

struct DragCase {
    const char* name;
    const char* startText;
    std::function<Ends(Core_&)> ends; // where the drag is pressed and where it is let go
    const char* heldItem = nullptr;
    bool drawsPixels = false;     // a press takes a piece only where it is opaque
    bool clickAtTheEnd = false;   // a puzzle of two clicks: a click where the drag ended finishes the move
    const char* runsOn = nullptr; // stored fields that run on with time, left out
    // Why the drag read in one frame still ends elsewhere (the case is skipped), or null.
    const char* stillShort = nullptr;
};

constexpr int kSteps = 8; // the pointer's moves between the press and the release

class DragReadInOneFrame : public testsupport::DevRouteTest, public testing::WithParamInterface<DragCase> {
protected:
    void Open()
    {
        if (m_started) {
            Application::Instance().Shutdown();
            m_core = nullptr;
            StartAfresh(testsupport::kDemoContent, false);
            clickFrames = kQuickClick;
        }
        m_core = RunToDealtPuzzle(GetParam().startText, GetParam().heldItem, GetParam().drawsPixels);
        ASSERT_TRUE(m_core) << GetParam().startText;
        m_core->CutOpeningLine();
        ASSERT_TRUE(RunUntil([&] { return m_core->GetFrameState() == FrameState::In && !m_core->IsBusy(); }, 200))
            << GetParam().name << ": the board never came in";
        RunFrames(10);
    }
    static Vector2 Step(const Ends& ends, int i)
    {
        return ends.first + (ends.second - ends.first) * (static_cast<float>(i) / kSteps);
    }
    // The board after the drag, as stored, with the radio's wheels as they stand.
    std::string Board()
    {
        Core::UI::CScreenManager::Instance().StoreStates();
        std::ostringstream out;
        out << StoredBoards(GetParam().runsOn);
        if (const auto radio = Core::DynamicCast<Minigames::CCryptographicSequencerCore>(m_core))
            for (float angle : radio->WheelAngles())
                out << "wheel " << angle << "\n";
        return out.str();
    }
    // The puzzle opened afresh, the drag made (`drag`: pressed over frames or in one frame), then
    // frames until it has settled.
    std::string DragAndSettle(const std::function<void(const Ends&)>& drag)
    {
        Open();
        if (!m_core) return {};
        const Ends ends = GetParam().ends(*m_core);
        Pointer(ends.first.x, ends.first.y, 2);
        if (drag) drag(ends);
        RunFrames(40);
        if (drag && GetParam().clickAtTheEnd) {
            Click(ends.second.x, ends.second.y);
            RunFrames(40);
        }
        return Board();
    }
    void OverFrames(const Ends& ends)
    {
        Pointer(ends.first.x, ends.first.y, 1, true);
        for (int i = 1; i <= kSteps; ++i)
            Pointer(Step(ends, i).x, Step(ends, i).y, 1);
        Pointer(ends.second.x, ends.second.y, 1, false, true);
    }
    // Every event of the drag read at the start of one frame, as after the game stood still.
    void InOneFrame(const Ends& ends)
    {
        platform::FrameInput input;
        input.pointerEvents.push_back({KeyLButton, true, ends.first.x, ends.first.y});
        for (int i = 1; i <= kSteps; ++i)
            input.pointerEvents.push_back({0, false, Step(ends, i).x, Step(ends, i).y});
        input.pointerEvents.push_back({KeyLButton, false, ends.second.x, ends.second.y});
        RunFrames(1, &input);
    }

    Core::THolder<Core_> m_core;
};

TEST_P(DragReadInOneFrame, MovesAsTheDragOverFrames)
{
    if (GetParam().stillShort) GTEST_SKIP() << GetParam().stillShort;
    const std::string untouched = DragAndSettle(nullptr);
    const std::string overFrames = DragAndSettle([this](const Ends& e) { OverFrames(e); });
    ASSERT_FALSE(overFrames.empty());
    ASSERT_NE(overFrames, untouched) << GetParam().name << ": the drag over frames changed nothing";
    const std::string inOneFrame = DragAndSettle([this](const Ends& e) { InOneFrame(e); });
    EXPECT_TRUE(inOneFrame == overFrames) << GetParam().name << ": the drag read in one frame left another board\n"
                                          << testsupport::LineDiff(inOneFrame, overFrames);
}

// The radio's wheel dragged a third of a turn round, well outside its rim.
Ends RadioTurn(Core_& c)
{
    const Vector2 centre = blindplay::WheelPivot(dynamic_cast<Minigames::CCryptographicSequencerCore&>(c), 0);
    return {blindplay::OnWheelCircle(centre, -90), blindplay::OnWheelCircle(centre, 30)};
}

const DragCase kDrags[] = {
    {"FirstAid", "firstaidfitpuzzle-devdone-0",
     [](Core_& c) {
         return Ends{testsupport::PartCentre(c, "piece 5"), {700, 600}};
     }},
    {"Radio", "cryptographicsequenser-devdone-0", RadioTurn, nullptr, false, false, "Phase="},
    {"CoinRow", "coinpuzzle-devdone-0",
     [](Core_& c) {
         return Ends{(testsupport::PartCentre(c, "coin 0") + testsupport::PartCentre(c, "coin 1")) * 0.5f,
                     (testsupport::PartCentre(c, "free place 8") + testsupport::PartCentre(c, "free place 9")) * 0.5f};
     }},
    {"Ships", "rushhourpuzzle-devdone-0",
     [](Core_& c) {
         return Ends{testsupport::PartCentre(c, "ship 1"), testsupport::PartCentre(c, "ship 1") + Vector2{76, 0}};
     }},
    // The last loose piece into its place, which completes the photo.
    {"Photo", "photopuzzle-devdone-0",
     [](Core_& c) {
         const auto& pieces = dynamic_cast<Minigames::CPhotoPuzzleCore&>(c).Pieces();
         const auto loose = std::find_if(pieces.begin(), pieces.end(), [](const auto& p) { return !p->placed; });
         if (loose == pieces.end()) return Ends{};
         return Ends{testsupport::kScreenCentre + (*loose)->component->GetPosition(),
                     testsupport::kScreenCentre + (*loose)->target};
     },
     nullptr, true},
    {"Matches", "matchstickpuzzle-devdone-0",
     [](Core_& c) {
         const auto& slots = dynamic_cast<Minigames::CMatchstickPuzzleCore&>(c).SlotPositions();
         return Ends{testsupport::kScreenCentre + slots[0][3], testsupport::kScreenCentre + slots[1][7]};
     }},
    {"Counterfeit", "findthecounterfeit-devdone-0",
     [](Core_& c) {
         return Ends{testsupport::PartCentre(c, "coin on place 0"), testsupport::PartCentre(c, "left pan")};
     }},
    // A pair lifted, carried round the disc and set down with a click there.
    {"TrunkLock", "trunklockpuzzle-devdone-0",
     [](Core_& c) {
         return Ends{testsupport::PartCentre(c, "coin 0"), testsupport::PartCentre(c, "coin 3")};
     },
     nullptr, false, true},
    {"DoorHandle", "doorhandle-devdone-0",
     [](Core_& c) {
         auto& core = dynamic_cast<Minigames::CDoorHandleCore&>(c);
         return Ends{blindplay::LooseScrewAt(core, 3), blindplay::HoleAt(core, 3)};
     },
     "screwdriver"},
    // The letters and the rack take a press, then a press on the other: a drag from one to the other
    // chooses the first, a click on the second swaps them.
    {"Letters", "raletters-devdone-0",
     [](Core_& c) {
         return Ends{testsupport::PartCentre(c, "tile 0"), testsupport::PartCentre(c, "tile 1")};
     },
     nullptr, false, true},
    {"MailRack", "mailsorting-devdone-0",
     [](Core_& c) {
         return Ends{testsupport::PartCentre(c, "letter 0,0"), testsupport::PartCentre(c, "letter 1,0")};
     },
     nullptr, false, true},
};

INSTANTIATE_TEST_SUITE_P(Puzzles, DragReadInOneFrame, testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
