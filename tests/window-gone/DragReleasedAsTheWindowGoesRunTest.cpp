// A drag let go in the same events as the window goes (the release, the focus loss and the destroy
// read in one pump, so no frame runs after them), or still held as the window goes while the game
// draws (no event of it read), is a drop the save keeps: the puzzle stores the board a release read
// by a frame would have left. And a drag held while the window loses its
// focus (hidden and shown again) ends there: no piece follows the pointer afterwards with no button
// held.
#include "app/Application.h"
#include "core2/UI/ScreenManager.h"
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"
#include "support/PuzzleDrags.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;
using Ends = testsupport::DragEnds;

struct DragCase {
    testsupport::PuzzleDrag drag;
    // A click where the piece was let go leaves the board as it is (no screw turns).
    bool clickActsAtTheDrop = true;
};

// How the drag's last events reach the game.
enum class Ending {
    None,
    ReadByAFrame,
    WithTheFocusLossAndTheDestroy,
    WithTheDestroy,
    HeldAtTheEnd,
    HeldAsTheWindowGoes
};

class DragReleasedAsTheWindowGoes : public testsupport::DevRouteTest, public testing::WithParamInterface<DragCase> {
protected:
    // The program ended (as the loop ends when the window is gone) and made ready to start afresh.
    void End()
    {
        Application::Instance().Shutdown();
        Forget();
    }
    void Forget()
    {
        m_core = nullptr;
        StartAfresh(testsupport::kDemoContent, false);
        clickFrames = kQuickClick;
    }
    void Open()
    {
        if (m_started) End();
        m_core = RunToDealtPuzzle(GetParam().drag.startText, GetParam().drag.heldItem, GetParam().drag.drawsPixels);
        ASSERT_TRUE(m_core) << GetParam().drag.startText;
        m_core->CutOpeningLine();
        ASSERT_TRUE(RunUntil([&] { return m_core->GetFrameState() == FrameState::In && !m_core->IsBusy(); }, 200))
            << GetParam().drag.name << ": the board never came in";
        engine->System_SetStateFunc(FocusLostFunc, [] { return Application::Instance().OnFocusLost(); });
        engine->System_SetStateFunc(FocusGainFunc, [] { return Application::Instance().OnFocusGained(); });
        RunFrames(10);
    }
    // Pressed at the first end and carried towards the second in eight frames, the button still held.
    void PressAndCarry(const Ends& ends)
    {
        const auto [from, to] = ends;
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 8; ++i)
            Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
    }
    // The drag made and ended as the case says, then the program ended as the loop ends when the
    // window is gone: the boards the save holds.
    std::string DragAndEnd(Ending ending)
    {
        Open();
        if (!m_core) return {};
        const Ends ends = GetParam().drag.ends(*m_core);
        if (ending != Ending::None) PressAndCarry(ends);
        if (ending == Ending::None) {
            RunFrames(1);
        } else if (ending == Ending::ReadByAFrame) {
            Pointer(ends.second.x, ends.second.y, 1, false, true);
            RunFrames(40);
        } else if (ending == Ending::HeldAsTheWindowGoes) {
            // The button never comes up; what the game keeps when the window goes as it draws (the
            // process ends after it).
            engine->AdvanceFrame();
            Application::Instance().KeepAtGoneWindow();
            const std::string boards = StoredBoards();
            End();
            return boards;
        } else {
            // One pump's events: no frame reads them.
            engine->AdvanceFrame();
            platform::FrameInput release;
            release.mouseX = ends.second.x;
            release.mouseY = ends.second.y;
            release.released = {KeyLButton};
            engine->ApplyInput(release);
            if (ending == Ending::WithTheFocusLossAndTheDestroy) engine->SimulateFocusLost();
        }
        // What the shutdown stores and saves, read back before the next start forgets it.
        Application::Instance().Shutdown();
        const std::string boards = StoredBoards();
        Forget();
        return boards;
    }

    Core::THolder<Minigames::CMiniGameCoreBase> m_core;
};

TEST_P(DragReleasedAsTheWindowGoes, TheDropIsKept)
{
    const std::string dropped = DragAndEnd(Ending::ReadByAFrame);
    ASSERT_FALSE(dropped.empty());
    ASSERT_NE(dropped, DragAndEnd(Ending::None)) << GetParam().drag.name << ": the drag changed nothing stored";
    const std::pair<Ending, const char*> endings[] = {
        {Ending::WithTheFocusLossAndTheDestroy, "released as the focus and window went"},
        {Ending::WithTheDestroy, "released as the window went"},
        {Ending::HeldAsTheWindowGoes, "still held as the window went while the game drew"},
    };
    for (const auto& [ending, how] : endings)
        EXPECT_TRUE(DragAndEnd(ending) == dropped) << GetParam().drag.name << ": " << how;
}

TEST_P(DragReleasedAsTheWindowGoes, AFocusLossEndsTheDrag)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const Ends ends = GetParam().drag.ends(*m_core);
    PressAndCarry(ends);
    // Hidden and shown again: the window lets go of the button, whose real release then comes to
    // nothing (the engine no longer counts it held).
    engine->AdvanceFrame();
    engine->SimulateFocusLost();
    RunFrames(5);
    engine->SimulateFocusGained();
    RunFrames(40);
    Core::UI::CScreenManager::Instance().StoreStates();
    const std::string shown = StoredBoards();
    Pointer(ends.second.x, ends.second.y, 10);
    EXPECT_FALSE(m_core->IsCarrying()) << GetParam().drag.name << ": a piece follows the pointer with no button held";
    EXPECT_FALSE(engine->Input_GetKeyState(KeyLButton));
    if (!GetParam().clickActsAtTheDrop) return;
    // A piece still in hand would be set down by this click.
    Click(ends.second.x, ends.second.y);
    RunFrames(40);
    Core::UI::CScreenManager::Instance().StoreStates();
    EXPECT_TRUE(StoredBoards() == shown) << GetParam().drag.name
                                         << ": a click set down a piece held since the focus loss";
}

namespace drags = testsupport::puzzledrags;

const DragCase kDrags[] = {
    {drags::kShips},
    {drags::kCoinRow},
    {drags::kCounterfeit},
    {drags::kFirstAid},
    {drags::kPhoto},
    {drags::kMatches},
    // A click where the screw was let go turns it.
    {drags::kDoorHandle, false},
};

INSTANTIATE_TEST_SUITE_P(Puzzles, DragReleasedAsTheWindowGoes, testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.drag.name); });

} // namespace
