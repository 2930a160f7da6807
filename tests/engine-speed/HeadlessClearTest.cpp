/*
 * Paints the back buffer in a known colour, turns pixel drawing off and clears again in three
 * places, then compares the event record with the pixels.
 */
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Without pixels kept a clear is recorded but touches no pixel, on the back buffer or a target.
TEST(HeadlessClear, WithoutPixelsAClearIsRecordedAndChangesNothing)
{
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.System_SetStateInt(ScreenWidth, 64);
    engine.System_SetStateInt(ScreenHeight, 32);
    ASSERT_TRUE(engine.System_Initiate());
    // Without kept screen pixels the first clear would leave no colour to compare with later.
    engine.SetScreenPixels(true);
    const HTARGET target = engine.Target_Create(8, 8, false);
    ASSERT_TRUE(engine.Gfx_BeginScene());
    engine.Gfx_Clear(0xFF112233);
    engine.Gfx_EndScene();

    engine.SetDrawPixels(false);
    // Drops the first clear from the record, so that the count below is 3 and not 4.
    engine.ClearRecord();
    ASSERT_TRUE(engine.Gfx_BeginScene());
    engine.Gfx_Clear(0xFF445566);
    engine.Gfx_EndScene();
    ASSERT_TRUE(engine.Gfx_BeginScene(target));
    engine.Gfx_Clear(0xFF778899);
    engine.Gfx_EndScene();
    engine.Gfx_Clear(0xFFAABBCC); // between scenes

    // rfind from position 0 matches only at the start, so it tests for the prefix.
    EXPECT_EQ(std::count_if(engine.Events().begin(), engine.Events().end(),
                            [](const std::string& e) { return e.rfind("Clear ", 0) == 0; }),
              3);
    EXPECT_EQ(engine.Pixel(engine.BackBuffer(), 0, 0), 0xFF112233u);
    EXPECT_EQ(engine.Pixel(engine.BackBuffer(), 63, 31), 0xFF112233u);
    // The target was cleared only while drawing was off, so it still holds the 0 it was created
    // with.
    EXPECT_EQ(engine.Pixel(engine.Target_GetTexture(target), 3, 3), 0u);

    // The switch works both ways: the same clear now reaches the pixels.
    engine.SetDrawPixels(true);
    ASSERT_TRUE(engine.Gfx_BeginScene());
    engine.Gfx_Clear(0xFF445566);
    engine.Gfx_EndScene();
    EXPECT_EQ(engine.Pixel(engine.BackBuffer(), 5, 5), 0xFF445566u);
    platform::UninstallEngine();
}

} // namespace
