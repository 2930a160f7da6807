// The X server lost while the game's window is being made ends the game as a display lost later
// does: its one line on stderr and status 1, never Xlib's default end (whose exit() ran the GL
// driver's clean-up against the server that was gone, a crash). The save file, not read yet, is
// left as it was. The real program runs under a private X server reached through a relay that
// drops the connection at a chosen request of the start-up, so the loss comes at the same point
// every run.
#include "state/SaveImage.h"
#include "support/CuttingRelay.h"
#include "support/GameUnderXvfb.h"
#include "support/RecoveryFixture.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/XServer.h"
#include <gtest/gtest.h>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::CuttingRelay;
using testsupport::Cut;
using testsupport::kCreateWindow;

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct StartLossCase {
    const char* what;
    const char* name;
    Cut cut;
};

const StartLossCase kStartLosses[] = {
    {"the video system's start", "VideoStart", {-1, 8}},
    {"the first window the video system makes", "FirstWindow", {kCreateWindow, 1}},
    {"the game's window", "GameWindow", {kCreateWindow, 2}},
};

class DisplayLostAtStart : public testing::TestWithParam<StartLossCase> {};

TEST_P(DisplayLostAtStart, TheGameEndsWithItsLineAndStatusOneAndKeepsTheSave)
{
    const StartLossCase& c = GetParam();
    SCOPED_TRACE(c.what);
    if (!testsupport::XServer::Available()) GTEST_SKIP() << "no Xvfb here";
    // A build of the tests alone (the sanitizer's) has no game program to run.
    if (!std::filesystem::exists(QUENLITH_BINARY_DIR "/quenlith")) GTEST_SKIP() << "no game program in this build";
    testsupport::TempDir data;
    const std::string saved = SaveFileImage(Players({L"Ann"}), L"Ann");
    data.Write("Quenlith/Setting", saved);
    const testsupport::XServer server;
    ASSERT_TRUE(server.Up()) << server.Problem();
    CuttingRelay relay(server.Number(), c.cut);
    ASSERT_TRUE(relay.Listening());
    const testsupport::ToolRun run = testsupport::RunCommand(
        "cd '" QUENLITH_BINARY_DIR "/content' && " + std::string(testsupport::kOnXDisplay) +
        " DISPLAY=:" + std::to_string(relay.Display()) + " SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + data.Str() +
        "' timeout -s KILL 60 ../quenlith 2>'" + data.Str() + "/said' >/dev/null; echo exit=$?");
    const std::string said = ReadWhole(data.Path() / "said");
    EXPECT_TRUE(relay.HasCut()) << "the start-up made no such request\n" << said;
    EXPECT_NE(run.out.find("exit=1\n"), std::string::npos) << run.out << said;
    EXPECT_NE(said.find("Quenlith: the display is gone"), std::string::npos) << said;
    EXPECT_EQ(ReadWhole(data.Path() / "Quenlith" / "Setting"), saved) << "the save file was written before it was read";
}

INSTANTIATE_TEST_SUITE_P(Losses, DisplayLostAtStart, testing::ValuesIn(kStartLosses),
                         [](const testing::TestParamInfo<StartLossCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
