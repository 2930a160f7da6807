// The layout preview pre-builds a class stepwise beside a loading bar and prints the queue's order
// and the fill, as the loading screen sees them.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Preview(const std::string& args)
{
    const std::string command = std::string(QUENLITH_BINARY_DIR) + "/tools/layout_preview --content " +
                                QUENLITH_BINARY_DIR + "/content " + args + " 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    EXPECT_EQ(::pclose(pipe), 0) << out;
    return out;
}

TEST(PreviewStepwise, PrintsTheBuildOrderAndTheFullBar)
{
    const std::string out = Preview("--stepwise CMainMenuScreen");
    const char* order[] = {"built MainMenuScreen", "built IceBergs", "built Sea_Animation", "built Smoke_1",
                           "built korvane_waves_bigtrail", "built ButtonPlay", "built ButtonBonus",
                           "built IcebergPlace1", "built IcebergPlace8", "built sea_rotate", "built HitBox",
                           "built Sea,"};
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
