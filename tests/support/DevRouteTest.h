#pragma once
// The program started headless over the build's demo content on the developer route:
// "DevMinigame" names the puzzle that opens as the first screen; frames of 0.05 s, a click down in
// one frame and up in the next.
#include "support/ProgramTest.h"
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/scene/MinigameStrategy.h"
#include "game/screens/DevMinigameScreen.h"
#include "platform/HeadlessEngine.h"
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class DevRouteTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Names the puzzle and starts the program on it; `prepare` runs after start-up, before the
    // first frame. Runs until the puzzle's core exists and its frame has come in after the entry
    // line, and returns the core.
    Core::THolder<Minigames::CMiniGameCoreBase> StartPuzzle(const std::string& startText,
                                                            const std::function<void()>& prepare = {});
    // The puzzle that start text opens, as its own kind of core, once `frames` frames have run; a
    // fatal failure when it is not of that kind or still busy (call it in ASSERT_NO_FATAL_FAILURE).
    template <class T>
    void OpenSettled(Core::THolder<T>& core, const std::string& startText, int frames = 40)
    {
        core = Core::DynamicCast<T>(StartPuzzle(startText));
        ASSERT_TRUE(core) << startText;
        RunFrames(frames);
        ASSERT_FALSE(core->IsBusy()) << startText;
    }
    // Writes "devattributes.xml" naming the puzzle beside a linked copy of the build's content and
    // reads it as start-up does.
    void WriteDevAttributes(const std::string& startText);
    // Starts the program on the puzzle already named and runs until its core exists (its entry
    // line still to come).
    Core::THolder<Minigames::CMiniGameCoreBase> RunToPuzzle(const std::function<void()>& prepare = {});
    // The puzzle of the start text (the item in hand, if named) run to as above, its deal the same
    // each time and its pixels drawn when the case's presses need them.
    Core::THolder<Minigames::CMiniGameCoreBase> RunToDealtPuzzle(const char* startText, const char* heldItem,
                                                                 bool drawsPixels);

    // Every puzzle's levels as the current profile holds them, as text, the skip charges left out
    // (they run on), and the lines naming `runsOn` (fields that run on with time whatever the player
    // does).
    static std::string StoredBoards(const char* runsOn = nullptr);

    // After a win: the win exit once it has faded in, then frames until the puzzle has logged its
    // end and its screen has gone.
    void FinishThroughTheWinExit();

    // The quads the next frame draws to the screen, none left over from earlier frames.
    std::vector<platform::RecordedQuad> NextFrameQuads();

    // Pressed at `from`, carried to `to` over four frames, released there.
    void Drag(Core::Vector2 from, Core::Vector2 to);

    // Whether the word on the puzzle's Skip button stands readable in a frame drawn now: shown,
    // mostly opaque, and covered by nothing.
    bool SkipWordShows(Minigames::CMiniGameCoreBase& core);

    static Core::THolder<Screens::CDevMinigameScreen> DevScreen();
    static Core::THolder<ISpy::CMinigameStrategy> Host(Screens::CDevMinigameScreen& screen);
    int Count(const std::string& line) const;
    bool Logged(const std::string& line) const { return Count(line) > 0; }
};

} // namespace testsupport
