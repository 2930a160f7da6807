// A quit the system asks for (SIGTERM) keeps what the player did in an open puzzle, as the puzzle's
// exit button followed by a quit keeps it; a save that fails then is told on stderr, never in a box
// that would hold the quit.
#include "state/SaveImage.h"
#include "app/Application.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "platform/QuitSignals.h"
#include "support/DevRouteTest.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;
using Clock = std::chrono::steady_clock;

const Vector2 kCentre{512, 384};

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Waits for the child to end, at most `limit`; its wait status, or nothing (then it is killed).
std::optional<int> WaitFor(pid_t child, std::chrono::milliseconds limit)
{
    const auto until = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < until) {
        if (::waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return std::nullopt;
}

bool WaitForFile(const std::filesystem::path& path, const std::string& part, std::chrono::seconds limit)
{
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (ReadAll(path).find(part) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class QuitBySignal : public testsupport::DevRouteTest {
protected:
    std::filesystem::path SettingFile() const { return m_dir.Path() / "data" / "Quenlith" / "Setting"; }

    // In a child: the photo puzzle opened, its loose piece dragged to `to` (core space), then, with
    // `exitFirst`, the puzzle's exit button; then the program's loop runs until the system asks it
    // to end, and it shuts down as the entry point does. The parent sends SIGTERM once the child
    // says it is ready; the photo level the save file holds afterwards.
    std::optional<PhotoLevelState> BoardAfterSigterm(Vector2 to, bool exitFirst)
    {
        std::filesystem::remove_all(m_dir.Path() / "data");
        const std::filesystem::path ready = m_dir.Path() / "ready";
        std::filesystem::remove(ready);
        const pid_t child = ::fork();
        if (child == 0) std::_Exit(PlayThenWait(to, exitFirst, ready));
        if (!WaitForFile(ready, "ready", std::chrono::seconds(60))) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ADD_FAILURE() << "the child did not get ready";
            return std::nullopt;
        }
        ::kill(child, SIGTERM);
        const std::optional<int> status = WaitFor(child, std::chrono::seconds(10));
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        const SaveImage saved = ReadSaveImage(ReadAll(SettingFile()));
        EXPECT_EQ(saved.read, ProfileListRead::Whole);
        const auto profile = saved.profiles.find(saved.current);
        if (profile == saved.profiles.end() || profile->second.gameState.photopuzzleLevels.empty()) return std::nullopt;
        return profile->second.gameState.photopuzzleLevels.front();
    }

    int PlayThenWait(Vector2 to, bool exitFirst, const std::filesystem::path& ready)
    {
        platform::InstallQuitSignals();
        auto core = Core::DynamicCast<CPhotoPuzzleCore>(
            StartPuzzle("photopuzzle-devdone-0", [this] { engine->SetDrawPixels(true); }));
        if (!core) return 2;
        RunFrames(40);
        const auto loose = core->Pieces().back();
        const Vector2 from = kCentre + loose->component->GetPosition();
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i) {
            const Vector2 at = from + (kCentre + to - from) * (static_cast<float>(i) / 4);
            Pointer(at.x, at.y, 1);
        }
        Pointer(kCentre.x + to.x, kCentre.y + to.y, 1, false, true);
        RunFrames(10);
        if (loose->placed || loose->component->GetPosition() != to) return 3;
        if (exitFirst) {
            Click(512 + 186, 384 - 342);
            RunFrames(40);
            if (!core->IsClosed()) return 4;
        }
        std::ofstream(ready) << "ready";
        engine->SetFrameLimit(0); // as the program runs: until the system asks it to end
        engine->System_Start();
        Application::Instance().Shutdown();
        return 0;
    }
};

TEST_F(QuitBySignal, SigtermInAPuzzleKeepsTheMovedBoardAsItsExitButtonWould)
{
    const Vector2 to{-300, 250}; // on the table, far from the piece's place
    const std::optional<PhotoLevelState> quit = BoardAfterSigterm(to, false);
    const std::optional<PhotoLevelState> exited = BoardAfterSigterm(to, true);
    ASSERT_TRUE(quit);
    ASSERT_TRUE(exited);
    // The demo's level has one loose piece, the one moved.
    const auto moved = std::find_if(quit->pieceStates.begin(), quit->pieceStates.end(),
                                    [](const PhotoPieceState& piece) { return piece.placed == 0; });
    ASSERT_NE(moved, quit->pieceStates.end());
    EXPECT_EQ(moved->savedX, static_cast<std::int32_t>(to.x));
    EXPECT_EQ(moved->savedY, static_cast<std::int32_t>(to.y));
    EXPECT_TRUE(*quit == *exited);
}

// The real program, in a window on the display there is (else SDL's offscreen driver), with a
// save that cannot be written (a file-size limit, as a full disk): SIGTERM ends it within a
// second, with a line on stderr, and no box waits for an answer.
TEST_F(QuitBySignal, AFailedSaveAtSigtermIsALineOnStderrAndTheProgramEndsAtOnce)
{
    const std::string program = std::string(QUENLITH_BINARY_DIR) + "/quenlith";
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "no game executable in this build folder (the sanitizer build makes test programs only)";
    const std::filesystem::path work = m_dir.Path() / "work";
    std::filesystem::create_directories(work);
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::kDemoContent))
        std::filesystem::create_symlink(entry.path(), work / entry.path().filename());
    // stderr through a pipe: the size limit below holds for files only.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(work.c_str()) != 0) std::_Exit(3);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::setenv("HOME", m_dir.Str().c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_dir.Str() + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (m_dir.Str() + "/run").c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("QUENLITH_STARTUP_TRACE", "1", 1);
        if (!std::getenv("DISPLAY"))
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG, as on a full disk
        const rlimit limit{200, 200};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::_Exit(4);
    }
    ::close(pipeEnds[1]);
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    std::string said;
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
    };
    const auto started = Clock::now();
    while (said.find("frame: drawn") == std::string::npos && Clock::now() - started < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        drain();
    }
    if (said.find("frame: drawn") == std::string::npos) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipeEnds[0]);
        FAIL() << "no first frame\n" << said;
    }
    const auto sent = Clock::now();
    ::kill(child, SIGTERM);
    const std::optional<int> status = WaitFor(child, std::chrono::seconds(5));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    drain();
    ::close(pipeEnds[0]);
    ASSERT_TRUE(status) << "still running 5 s after SIGTERM (a box?)\n" << said;
    EXPECT_TRUE(WIFEXITED(*status)) << *status;
    // About 350 ms on an idle machine; the bound leaves room for a loaded CI runner, where a box
    // would hold the process for good.
    EXPECT_LT(took.count(), 3000);
    EXPECT_NE(said.find("Quenlith: the game could not be saved"), std::string::npos) << said;
}

} // namespace
