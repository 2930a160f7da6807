// The layout preview pre-builds a class stepwise beside a loading bar and prints the queue's order
// and the fill, as the loading screen sees them.
#include "support/LayoutPreview.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Preview(const std::string& args)
{
    const testsupport::ToolRun run = testsupport::RunLayoutPreview(args);
    EXPECT_EQ(run.status, 0) << run.out;
    return run.out;
}

TEST(PreviewStepwise, PrintsTheBuildOrderAndTheFullBar)
{
    const std::string out = Preview("--stepwise CMainMenuScreen");
    const char* order[] = {
        "built MainMenuScreen",         "built IceBergs",   "built Sea_Animation", "built Smoke_1",
        "built korvane_waves_bigtrail", "built ButtonPlay", "built ButtonBonus",   "built IcebergPlace1",
        "built IcebergPlace8",          "built sea_rotate", "built HitBox",        "built Sea,"};
    std::size_t at = 0;
    for (const char* line : order) {
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << out;
        at = found;
    }
    EXPECT_NE(out.find("loading bar 300 px\n"), std::string::npos) << out;
    EXPECT_NE(out.find("asset \"MainMenuScreen\""), std::string::npos) << out;
}

} // namespace
