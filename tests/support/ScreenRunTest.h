#pragma once
// The real program on the screen size its entry point asks for (1024 x 768); SavePngIfAsked saves
// the frame as a picture to look at when the run is asked for them (QUENLITH_SCREEN_PNGS names the folder).
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"

#include <cstdlib>
#include <string>

namespace gamescreentest {

class ScreenRunTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
    }
};

} // namespace gamescreentest
