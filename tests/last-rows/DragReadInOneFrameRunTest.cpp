// A drag the game reads in one frame (the game stopped for a moment, or a frame of 100 ms and more
// on a loaded machine: the press, the pointer's moves and the release all come in one pump) moves
// the piece as the same drag spread over frames does, in every puzzle that takes a drag: the press
// where it was made, the piece carried to where the pointer went, the release there.
#include "app/Application.h"
#include "core2/UI/ScreenManager.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "platform/EngineKeys.h"
#include "support/LineDiff.h"
#include "support/DevRouteTest.h"
#include "support/PuzzleDrags.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace {

using Core::Vector2;
using FrameState = Minigames::CMiniGameCoreBase::FrameState;
using Ends = testsupport::DragEnds;

struct DragCase {
    testsupport::PuzzleDrag drag;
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
        m_core = RunToDealtPuzzle(GetParam().drag.startText, GetParam().drag.heldItem, GetParam().drag.drawsPixels);
        ASSERT_TRUE(m_core) << GetParam().drag.startText;
        m_core->CutOpeningLine();
        ASSERT_TRUE(RunUntil([&] { return m_core->GetFrameState() == FrameState::In && !m_core->IsBusy(); }, 200))
            << GetParam().drag.name << ": the board never came in";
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
        const Ends ends = GetParam().drag.ends(*m_core);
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

    Core::THolder<Minigames::CMiniGameCoreBase> m_core;
};

TEST_P(DragReadInOneFrame, MovesAsTheDragOverFrames)
{
    if (GetParam().stillShort) GTEST_SKIP() << GetParam().stillShort;
    const std::string untouched = DragAndSettle(nullptr);
    const std::string overFrames = DragAndSettle([this](const Ends& e) { OverFrames(e); });
    ASSERT_FALSE(overFrames.empty());
    ASSERT_NE(overFrames, untouched) << GetParam().drag.name << ": the drag over frames changed nothing";
    const std::string inOneFrame = DragAndSettle([this](const Ends& e) { InOneFrame(e); });
    EXPECT_TRUE(inOneFrame == overFrames) << GetParam().drag.name << ": the drag read in one frame left another board\n"
                                          << testsupport::LineDiff(inOneFrame, overFrames);
}

namespace drags = testsupport::puzzledrags;

const DragCase kDrags[] = {
    {drags::kFirstAid},
    {drags::kRadio, false, "Phase="},
    {drags::kCoinRow},
    {drags::kShips},
    {drags::kPhoto},
    {drags::kMatches},
    {drags::kCounterfeit},
    // A pair lifted, carried round the disc and set down with a click there.
    {drags::kTrunkLock, true},
    {drags::kDoorHandle},
    // A drag from one letter to the other chooses the first, a click on the second swaps them.
    {drags::kLetters, true},
    {drags::kMailRack, true},
};

INSTANTIATE_TEST_SUITE_P(Puzzles, DragReadInOneFrame, testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.drag.name); });

} // namespace
