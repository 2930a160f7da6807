// The window is shown black as soon as it opens, before the game has loaded anything: one frame,
// every pixel black, in a window and in full screen. The game's own first frame is black as well
// (FirstScreenFromBlackTest), so the player sees the same from the first frame on.
#include "support/GlFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using enginegl::GameSize;
using enginegl::GlEngineTest;

struct OpeningCase {
    std::string name;
    GameSize size;
};

TEST_F(GlEngineTest, TheWindowShowsOneBlackFrameAsItOpens)
{
    const std::vector<OpeningCase> cases = {
        {"in a window", {1024, 768, true}},
        {"full screen", {1024, 768, false}},
        {"small window", {320, 200, true}},
    };
    for (const OpeningCase& c : cases) {
        Start(c.size);
        if (IsSkipped()) return;
        engine->System_Shutdown();
        platform::gl::SetCapturePresents(true);
        const std::uint64_t before = platform::gl::DrawStats().presents;
        ASSERT_TRUE(engine->System_Initiate()) << c.name;
        EXPECT_EQ(platform::gl::DrawStats().presents, before + 1) << c.name << ": shown once, no frame run yet";
        std::vector<std::uint32_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(platform::gl::LastPresented(pixels, width, height)) << c.name;
        EXPECT_GT(width, 0) << c.name;
        EXPECT_EQ(pixels.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) << c.name;
        const auto lit =
            std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p & 0xFFFFFFu) != 0; });
        EXPECT_EQ(lit, 0) << c.name << ": every pixel black";
    }
}

} // namespace
