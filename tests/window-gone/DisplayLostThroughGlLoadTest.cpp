// The X server lost at any request of the start, through the GL library's load and the first
// window: the game ends with "Quenlith: the display is gone" and status 1, never a crash, and the
// save file, not read yet, stays as it was. The loss comes through a relay that drops every
// connection at a chosen request, so it falls at the same point every run.
#include "state/SaveImage.h"
#include "support/CuttingRelay.h"
#include "support/GameUnderXvfb.h"
#include "support/RecoveryFixture.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/XServer.h"
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>

namespace {

using testsupport::Cut;

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LossCase {
    const char* name;
    Cut cut;
};

// Requests counted over every connection of the game (a few more or fewer from run to run): the
// video system's start ends near the 100th, the GL library loads over the next 25 or so (where a
// loss once made the library fault), the game's window and its context come after.
const LossCase kLosses[] = {
    {"Request40", {-1, 40}},   {"Request100", {-1, 100}},
    {"Request102", {-1, 102}}, {"Request104", {-1, 104}},
    {"Request106", {-1, 106}}, {"Request108", {-1, 108}},
    {"Request110", {-1, 110}}, {"Request112", {-1, 112}},
    {"Request114", {-1, 114}}, {"Request116", {-1, 116}},
    {"Request118", {-1, 118}}, {"Request120", {-1, 120}},
    {"Request122", {-1, 122}}, {"Request124", {-1, 124}},
    {"Request126", {-1, 126}}, {"GameWindow", {testsupport::kCreateWindow, 2}},
};

class DisplayLostThroughGlLoad : public testing::TestWithParam<LossCase> {};

TEST_P(DisplayLostThroughGlLoad, EndsWithItsLineAndStatusOne)
{
    const LossCase& c = GetParam();
    if (!testsupport::CanRunGameUnderXvfb()) GTEST_SKIP() << "no Xvfb or no game program here";
    testsupport::TempDir data;
    const std::string saved = SaveFileImage(Players({L"Ann"}), L"Ann");
    data.Write("Quenlith/Setting", saved);
    const testsupport::XServer server;
    ASSERT_TRUE(server.Up()) << server.Problem();
    testsupport::CuttingRelay relay(server.Number(), c.cut);
    ASSERT_TRUE(relay.Listening());
    const testsupport::ToolRun run = testsupport::RunCommand(
        "cd '" QUENLITH_BINARY_DIR "/content' && " + std::string(testsupport::kOnXDisplay) + " DISPLAY=:" +
        std::to_string(relay.Display()) + " SDL_AUDIODRIVER=dummy QUENLITH_STARTUP_TRACE=1 XDG_DATA_HOME='" +
        data.Str() + "' timeout -s KILL 60 ../quenlith 2>'" + data.Str() + "/said' >/dev/null; echo exit=$?");
    const std::string said = ReadWhole(data.Path() / "said");
    EXPECT_TRUE(relay.HasCut()) << "the start made no such request\n" << said;
    EXPECT_NE(run.out.find("exit=1\n"), std::string::npos) << run.out << said;
    EXPECT_NE(said.find("Quenlith: the display is gone"), std::string::npos) << said;
    EXPECT_EQ(ReadWhole(data.Path() / "Quenlith" / "Setting"), saved) << "the save file was written before it was read";
}

INSTANTIATE_TEST_SUITE_P(Losses, DisplayLostThroughGlLoad, testing::ValuesIn(kLosses),
                         [](const testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

} // namespace
