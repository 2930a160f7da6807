// The title as it settles, on the window engine: the driver's own count of the samples each frame
// passes stays at most 2.5 screens in every second of a short visit, its first second as the rest.
// (tools/measure/title_fill, which this runs, takes the 10 s visit by default.)
#include "support/DemoContent.h"
#include "support/RunCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace drawmeasure {
namespace {

TEST(TitleFillTest, TheSettlingTitleFillsAtMostTwoAndAHalfScreensInEverySecond)
{
    const testsupport::ToolRun run =
        testsupport::RunCommand("SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} " + std::string(QUENLITH_BINARY_DIR) +
                                "/tools/title_fill --seconds 5 " + testsupport::kDemoContent);
    std::istringstream lines(run.out);
    std::vector<double> seconds;
    for (std::string line; std::getline(lines, line);) {
        double screens = 0;
        int second = 0;
        if (std::sscanf(line.c_str(), "second %d: %lf screens", &second, &screens) == 2) seconds.push_back(screens);
    }
    ASSERT_EQ(seconds.size(), 5u) << run.out;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        EXPECT_LE(seconds[i], 2.5) << "second " << i + 1 << "\n" << run.out;
        EXPECT_GT(seconds[i], 0.5) << "second " << i + 1 << ": the title was meant to be drawn\n" << run.out;
    }
    EXPECT_EQ(run.status, 0) << run.out;
}

} // namespace
} // namespace drawmeasure
