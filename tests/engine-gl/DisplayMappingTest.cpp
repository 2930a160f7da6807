/*
 * Checks the arithmetic between game, window and drawable pixels, and the per-frame queues of
 * keyboard input. A DisplayMapping is built from the game size, drawable size, window size and
 * keep-ratio flag, and then answers where the picture lies, what is free around it and how points
 * convert. InputState is fed between BeginFrame and EndEvents and asked afterwards. Neither needs
 * a real window here.
 */
#include "platform/gl/DisplayMapping.h"
#include "platform/InputState.h"

#include <gtest/gtest.h>

namespace enginegl {
namespace {

using platform::gl::DisplayMapping;

// One display size with the two free areas expected for it; empty areas mean that the picture
// fills the drawable.
struct AreaCase {
    const char* name;
    int drawW, drawH;
    bool keepRatio;
    EngineArea first, second;
};

class FreeAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FreeAreaTest, AreasLieAroundTheGamePictureInGamePixels)
{
    const AreaCase& c = GetParam();
    const DisplayMapping m(1024, 768, c.drawW, c.drawH, c.drawW, c.drawH, c.keepRatio);
    const EngineArea a = m.FreeArea(0), b = m.FreeArea(1);
    EXPECT_EQ(std::tie(a.left, a.top, a.right, a.bottom),
              std::tie(c.first.left, c.first.top, c.first.right, c.first.bottom));
    EXPECT_EQ(std::tie(b.left, b.top, b.right, b.bottom),
              std::tie(c.second.left, c.second.top, c.second.right, c.second.bottom));
}

// Wide: 1080 / 768 is 1.40625, so the picture is 1440 wide and 240 pixels stay free on each side,
// 170.7 game pixels, taken outwards as 171. Tall: the scale is 1.25 and 32 rows stay free above
// and below, 25.6 taken as 26. Areas left of or above the picture have negative coordinates.
INSTANTIATE_TEST_SUITE_P(Displays, FreeAreaTest,
                         ::testing::Values(AreaCase{"Wide", 1920, 1080, true, {-171, 0, 0, 768}, {1024, 0, 1195, 768}},
                                           AreaCase{"Tall", 1280, 1024, true, {0, -26, 1024, 0}, {0, 768, 1024, 794}},
                                           AreaCase{"Same", 2048, 1536, true, {}, {}},
                                           AreaCase{"Stretched", 1920, 1080, false, {}, {}}),
                         [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(DisplayMappingTest, WidePictureIsCentredAndThePointerMapsBack)
{
    const DisplayMapping m(1024, 768, 1920, 1080, 1920, 1080, true);
    EXPECT_EQ(m.Picture().x, 240);
    EXPECT_EQ(m.Picture().w, 1440);
    EXPECT_EQ(m.Picture().h, 1080);
    float x = 0, y = 0;
    m.WindowToGame(240, 0, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.0f, 0.0f));
    // Column 1919 lies right of the picture, which ends at 1680, so x is held at the last game
    // pixel.
    m.WindowToGame(1919, 1079, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(1023.0f, 767.0f));
    m.WindowToGame(960, 540, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(512.0f, 384.0f));
    const platform::gl::PixelBox clip = m.GameToDrawable(0, 0, 512, 384);
    EXPECT_EQ(std::make_tuple(clip.x, clip.y, clip.w, clip.h), std::make_tuple(240, 0, 720, 540));
}

TEST(DisplayMappingTest, HighDensityWindowReportsPointsAsGamePixels)
{
    // A window of 1024 x 768 points backed by twice as many pixels.
    const DisplayMapping m(1024, 768, 2048, 1536, 1024, 768, true);
    float x = 0, y = 0;
    // Points are doubled to pixels and then divided by the scale 2, so they come out unchanged.
    m.WindowToGame(512, 300, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(512.0f, 300.0f));
}

TEST(InputStateTest, CharactersAndKeysQueueOnePerFrameAndNoneIsLost)
{
    platform::InputState input;
    input.BeginFrame();
    input.OnText("ab");
    input.OnKey(65, true, false);
    input.OnKey(65, true, true); // keyboard repeat: types again, no new edge
    input.EndEvents();
    EXPECT_EQ(input.Char(), 'a');
    EXPECT_EQ(input.Key(), 65);
    EXPECT_TRUE(input.KeyDown(65));

    input.BeginFrame();
    input.EndEvents();
    // Text and keys wait in separate queues that give one entry each per frame: 'b' and the
    // repeated 65 come now. KeyDown reports the press itself, which belonged to the frame before.
    EXPECT_EQ(input.Char(), 'b');
    EXPECT_EQ(input.Key(), 65);
    EXPECT_FALSE(input.KeyDown(65));
    EXPECT_TRUE(input.KeyHeld(65));

    input.BeginFrame();
    // 0xFF cannot occur in UTF-8, and 0xC3 lacks its second byte.
    input.OnText("\xFF\xC3"); // malformed bytes are skipped
    input.ReleaseAll();
    input.EndEvents();
    EXPECT_EQ(input.Char(), 0);
    // ReleaseAll ends the held key like an ordinary release, so KeyUp reports it in this frame.
    EXPECT_TRUE(input.KeyUp(65));
    EXPECT_FALSE(input.KeyHeld(65));
}

} // namespace
} // namespace enginegl
