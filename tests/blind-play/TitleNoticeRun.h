#pragma once
// The title screen drawn with its pixels at the game's screen size, cheat mode turned off after each
// test, and the glyphs of a notice counted in the band along the top of the screen.
#include "blind-play/ScreenPixels.h"
#include "support/CheatMode.h"
#include "support/GameRunKit.h"

#include <functional>

namespace blindplay {

class TitleNoticeRun : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        GameScreenSize(*engine);
        engine->SetDrawPixels(true);
    }
    void TearDown() override
    {
        testsupport::SetCheatMode(false);
        GameRunTest::TearDown();
    }
    // Pixels of the next frame, in the band along the top of the screen, of a glyph's colour.
    int CountAtTheTop(const std::function<bool(const Colour&)>& glyph)
    {
        const ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int count = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 256; x < 768; ++x)
                count += glyph(frame.At(x, y)) ? 1 : 0;
        return count;
    }
};

} // namespace blindplay
