#pragma once
// A puzzle opened as a player meets it on the program's screen, for the checks of what it shows.
#include "support/ScenePixels.h"
#include "support/DevRouteTest.h"

#include <string>

namespace playpolish {

class PuzzleSightTest : public testsupport::DevRouteTest {
protected:
    // The puzzle of the start text past its entry's fade and, unless told not to wait, idle; the
    // frame then shown is left in the build under frameName. Null when its core is no CoreT.
    template <class CoreT>
    Core::THolder<CoreT> OpenSettled(const std::string& startText, const std::string& frameName, bool untilIdle = true)
    {
        GameScreenSize(*engine);
        auto core = Core::DynamicCast<CoreT>(StartPuzzle(startText));
        if (!core) return core;
        RunFrames(40); // the entry's fade
        if (untilIdle) RunUntil([&] { return !core->IsBusy(); }, 120);
        EXPECT_TRUE(testsupport::SaveFramePng(
            *engine, [&] { RunFrames(1); }, FramePath(frameName)));
        return core;
    }

    // The frame shown next, read once to be looked at in many places.
    Frame Shown()
    {
        return ReadFrame(*engine, [&] { RunFrames(1); });
    }
};

} // namespace playpolish
