// A lost connection to the display (its X server ends, or a tool cuts the game off as xkill and
// `xdotool windowkill` do through XKillClient) keeps what a quit keeps: the open puzzle's board
// and everything since the last save are stored and saved, then the game ends. The handler's work
// in a child over the headless program; the real program under a private X server that is killed
// or that cuts it off.
#include "state/SaveImage.h"
#include "app/ProgramEntry.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "platform/gl/WindowSystemErrors.h"
#include "support/DevRouteTest.h"
#include "support/GameUnderXvfb.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/XServer.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

const Vector2 kBoardCentre{512, 384};

std::string ReadLostDisplayFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LostDisplay : public testsupport::DevRouteTest {
protected:
    std::filesystem::path SettingFile() const { return m_dir.Path() / "data" / "Quenlith" / "Setting"; }

    // In a child: the photo puzzle opened, its loose piece dragged to `to` (core space), then the
    // connection lost as Xlib reports it; its exit status.
    int MoveThenLoseTheDisplay(Vector2 to)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            // Drawn pixels: a piece is picked up where it is opaque.
            auto core = Core::DynamicCast<CPhotoPuzzleCore>(
                StartPuzzle("photopuzzle-devdone-0", [this] { engine->SetDrawPixels(true); }));
            if (!core) std::_Exit(2);
            RunFrames(40);
            const auto loose = core->Pieces().back();
            const Vector2 from = kBoardCentre + loose->component->GetPosition();
            Drag(from, kBoardCentre + to);
            RunFrames(10);
            if (loose->placed || loose->component->GetPosition() != to) std::_Exit(3);
            // As the program hands it to the engine.
            platform::gl::SetDisplayLostWork(OnEngineDisplayLost);
            platform::gl::OnDisplayLost();
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
};

TEST_F(LostDisplay, TheOpenPuzzlesBoardIsSavedAndTheGameEnds)
{
    const Vector2 to{-300, 250}; // on the table, far from the piece's place
    const int status = MoveThenLoseTheDisplay(to);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1) << "2: no puzzle; 3: the piece did not move";
    const SaveImage saved = ReadSaveImage(ReadLostDisplayFile(SettingFile()));
    ASSERT_EQ(saved.read, ProfileListRead::Whole) << "nothing was saved";
    const auto profile = saved.profiles.find(saved.current);
    ASSERT_NE(profile, saved.profiles.end());
    ASSERT_FALSE(profile->second.gameState.photopuzzleLevels.empty());
    const auto& pieces = profile->second.gameState.photopuzzleLevels.front().pieceStates;
    const auto moved =
        std::find_if(pieces.begin(), pieces.end(), [](const PhotoPieceState& piece) { return piece.placed == 0; });
    ASSERT_NE(moved, pieces.end());
    EXPECT_EQ(moved->savedX, static_cast<std::int32_t>(to.x));
    EXPECT_EQ(moved->savedY, static_cast<std::int32_t>(to.y));
}

// ---- the real program ----

bool HaveDisplayTool(const std::string& name) { return testsupport::RunCommand("command -v " + name).status == 0; }

struct DisplayLossCase {
    const char* what;
    const char* cut; // shell lines run once the game's window is up: $X the server, $W the window
};

const DisplayLossCase kDisplayLosses[] = {
    {"the display server ends", "kill -9 $X"},
    {"the game is cut off from it", "xdotool windowkill $W"},
};

// The shell lines that start the game on the X server `server` with a fresh save folder in `data`,
// cut it off once its window has been up for a while, and print "exit=N" with the game's exit status
// ("hung" when it did not end).
std::string LoseDisplayScript(const testsupport::XServer& server, const std::string& data, const std::string& cut)
{
    return "export DISPLAY=" + server.Name() + "; X=" + std::to_string(server.Pid()) +
           "; cd '" QUENLITH_BINARY_DIR "/content' && " + testsupport::kOnXDisplay +
           " SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + data + "' ../quenlith 2>'" + data + "/said' >/dev/null & G=$!; " +
           "for i in $(seq 600); do W=$(xdotool search --name Quenlith 2>/dev/null | head -1); [ -n \"$W\" ] && break; "
           "sleep 0.1; done; sleep 3; " +
           cut + "; for i in $(seq 150); do kill -0 $G 2>/dev/null || break; sleep 0.1; done; " +
           "if kill -0 $G 2>/dev/null; then kill -9 $G; echo hung; fi; wait $G; echo exit=$?";
}

class LostDisplayRun : public testing::TestWithParam<DisplayLossCase> {};

TEST_P(LostDisplayRun, TheGameSavesAndEnds)
{
    SCOPED_TRACE(GetParam().what);
    if (!testsupport::XServer::Available() || !HaveDisplayTool("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool here";
    // A build of the tests alone (the sanitizer's) has no game program to run.
    if (!std::filesystem::exists(QUENLITH_BINARY_DIR "/quenlith")) GTEST_SKIP() << "no game program in this build";
    testsupport::TempDir data;
    testsupport::XServer server;
    ASSERT_TRUE(server.Up()) << server.Problem();
    const testsupport::ToolRun run = testsupport::RunCommand(LoseDisplayScript(server, data.Str(), GetParam().cut));
    const std::string said = ReadLostDisplayFile(data.Path() / "said");
    // Nothing saves at a first start until the game ends: the save file is the lost display's.
    EXPECT_NE(run.out.find("exit=1"), std::string::npos) << run.out << said;
    const SaveImage saved = ReadSaveImage(ReadLostDisplayFile(data.Path() / "Quenlith" / "Setting"));
    EXPECT_EQ(saved.read, ProfileListRead::Whole) << "nothing was saved\n" << said;
    EXPECT_NE(said.find("the display is gone; the game was saved"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Losses, LostDisplayRun, testing::ValuesIn(kDisplayLosses),
                         [](const testing::TestParamInfo<DisplayLossCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace
