/*
 * Starts the whole program against a headless engine inside a temporary folder and checks how it
 * behaves when its surroundings are hostile: a held or unusable lock, an ending signal, cut game
 * data, and links where a crash dump would go. The fixture removes the display settings and
 * silences the save notice, then undoes its profile manager changes after each test. Tests read
 * the outcome from the exit code, from the engine's recorded events and log lines, and from what
 * is on disk. Where the program must die or be signalled, it runs in a child process so the test
 * process survives to inspect the result.
 */
#include "app/CrashDumpGuard.h"
#include "state/GameData.h"
#include "core2/MemoryOutputStream.h"
#include "state/ProfileManager.h"
#include "app/ProgramEntry.h"
#include "platform/CrashHandler.h"
#include "platform/SingleInstance.h"
#include "support/ShellFixture.h"
#include "support/CrashChild.h"
#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace State;

namespace {

class ProgramHardening : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // A refusal is told in a message box; without a display it goes to stderr.
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        CProfileManager::Instance().SetSaveFailureNotice([](const std::string&) {});
    }
    void TearDown() override
    {
        // The profile manager is one shared instance that outlives the test. A run without a lock
        // leaves saving off, so both settings go back here before the next test starts.
        CProfileManager::Instance().SetSaveFailureNotice(nullptr);
        CProfileManager::Instance().SetSavingEnabled(true);
        ShellFixture::TearDown();
    }
    std::filesystem::path SaveFolder() const { return m_dir.Path() / "data" / "Quenlith"; }
    // Keeps only the start-up and state change events, in order. An empty result therefore means
    // the program ended before the game entered its first state.
    std::vector<std::string> StateEvents() const
    {
        std::vector<std::string> states;
        for (const std::string& e : engine->Events())
            if (e.rfind("SetState", 0) == 0 || e == "Initiate") states.push_back(e);
        return states;
    }
    bool Logged(const std::string& part) const
    {
        for (const std::string& line : engine->LogLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ProgramHardening, TheLockLivesBesideTheSaveFile)
{
    ::setenv("XDG_RUNTIME_DIR", (m_dir.Str() + "/elsewhere").c_str(), 1);
    // The lock is held by this object until the test ends, so the program started below meets a
    // lock that is already taken. The runtime folder points elsewhere to show that it does not
    // decide where the lock lives.
    platform::SingleInstanceLock first("Quenlith", SaveFolder().string());
    ASSERT_EQ(first.GetState(), platform::SingleInstanceLock::State::Held);
    EXPECT_NE(RunProgram(), 0);
    EXPECT_TRUE(StateEvents().empty()); // the second copy ended before the engine
}

TEST_F(ProgramHardening, ALockPathThatIsALinkOrAFolderRefusesToStart)
{
    const std::filesystem::path lock = SaveFolder() / "Quenlith.lock";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a link", [&] { std::filesystem::create_symlink(m_dir.Write("target", "keep"), lock); }},
        {"a folder", [&] { std::filesystem::create_directories(lock); }},
    };
    for (const Case& c : cases) {
        // Each case needs an empty folder: what the previous case put at the lock's name would
        // make creating the link fail.
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directories(SaveFolder());
        c.plant();
        // A new engine per case, so the events checked below come from this run alone.
        engine = &platform::InstallHeadlessEngine();
        EXPECT_NE(RunProgram(), 0) << c.what;
        EXPECT_TRUE(StateEvents().empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Setting")) << c.what;
    }
    // Opening the lock through the link would have emptied or overwritten the file it points to.
    EXPECT_EQ(ReadAll(m_dir.Path() / "target"), "keep");
}

TEST_F(ProgramHardening, WhereNoLockCanBeMadeTheGameRunsWithoutSaving)
{
    // A regular file used as a parent folder makes the lock path impossible to create, even for
    // the superuser, whom permissions would not stop.
    const std::filesystem::path file = m_dir.Write("a-file", "x");
    engine->SetFrameLimit(3);
    EXPECT_EQ(RunProgram((file / "lock").string().c_str()), 0);
    EXPECT_EQ(engine->FramesRun(), 3);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Setting"));
    EXPECT_TRUE(Logged("Saving is off"));
}

// The child runs the game until the system asks it to end; the shutdown then saves.
TEST_F(ProgramHardening, TheHangupSignalSavesAndEnds)
{
    for (int sig : {SIGHUP, SIGTERM}) {
        std::filesystem::remove_all(SaveFolder());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::chdir(m_dir.Str().c_str()) != 0) std::_Exit(3);
            // With the limit at 0 the frame count does not end the run, so the child leaves its
            // loop because of the signal.
            engine->SetFrameLimit(0);
            // _Exit ends the child without running static destructors or returning into the test
            // runner it inherited from the fork.
            std::_Exit(RunProgram((m_dir.Str() + "/lock").c_str()));
        }
        // Wait until the child catches the signal (its handler is in place), then send it.
        const std::string status = "/proc/" + std::to_string(child) + "/status";
        bool caught = false;
        // Polls for at most 3000 times 10 ms, about 30 seconds. A signal sent before the handler
        // exists would simply kill the child.
        for (int i = 0; i < 3000 && !caught; ++i) {
            std::ifstream in(status);
            // SigCgt is a hexadecimal mask of caught signals in which signal n has bit n - 1:
            // SIGHUP (1) is bit 0, SIGTERM (15) is bit 14, or 0x4000.
            for (std::string line; std::getline(in, line);)
                if (line.rfind("SigCgt:", 0) == 0) caught = (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
            if (!caught) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(caught);
        ::kill(child, sig);
        int result = 0;
        ::waitpid(child, &result, 0);
        // A child killed by the signal itself fails WIFEXITED, so this passes only if the handler
        // led to an orderly return of 0.
        EXPECT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0) << "signal " << sig;
        EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "Setting")) << "signal " << sig;
    }
}

TEST_F(ProgramHardening, DamagedGameDataIsLoggedWithItsSection)
{
    CGameData data;
    data.scenes["Deck_1"].kind = 1;
    Core::CMemoryOutputStream out;
    WriteGameData(data, out);
    const std::string bytes(out.Bytes().begin(), out.Bytes().end() - 30); // cut inside the scenes
    m_dir.Write("content/gamedata.bin", bytes);
    // Empties the shared game data first, so that nothing from an earlier test stands in for what
    // the damaged file fails to deliver.
    CGameData::Instance() = CGameData{};
    StartApplication();
    EXPECT_TRUE(Logged("gamedata.bin' is damaged in section 'scenes'"));
}

TEST_F(ProgramHardening, ACrashDumpNeverWritesThroughAPlantedLink)
{
    const std::filesystem::path dump = SaveFolder() / "dump";
    const std::filesystem::path target = m_dir.Write("victim/file", "keep");
    std::filesystem::create_directories(dump);
    // Links at every name the next seconds could give.
    const std::time_t now = std::time(nullptr);
    // The report name depends on the second it is made in, so links for now to now + 29 cover a
    // child that crashes up to 29 seconds later.
    for (int s = 0; s < 30; ++s)
        std::filesystem::create_symlink(
            target, dump / std::filesystem::path(platform::CrashReportName("CRASH", now + s)).filename());

    const std::filesystem::path work = m_dir.Path() / "work";
    std::filesystem::create_directories(work);
    std::string said = testsupport::CrashChild((m_dir.Path() / "data").string(), work.string());
    EXPECT_EQ(ReadAll(target), "keep");
    const std::string prefix = "Saved dump file to '" + dump.string() + "/CRASH_";
    ASSERT_EQ(said.rfind(prefix, 0), 0u) << said;
    // The path starts right after the opening quote, at index 20, and runs to the next quote.
    const std::size_t from = std::string("Saved dump file to '").size();
    const std::string name = said.substr(from, said.find('\'', from) - from);
    EXPECT_FALSE(std::filesystem::is_symlink(name));
    // Owner read and write only, mode 0600, since a dump can hold private memory contents.
    EXPECT_EQ((std::filesystem::status(name).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(work / "dump")); // the working folder is not used

    // The folder itself a link: nothing is written through it.
    std::filesystem::remove_all(dump);
    // The link can only take the folder's name once the folder is gone. Removing the folder
    // deletes the links in it, not the file they point to.
    std::filesystem::create_directory_symlink(target.parent_path(), dump);
    said = testsupport::CrashChild((m_dir.Path() / "data").string(), work.string());
    EXPECT_EQ(said.rfind("Failed to create dump file", 0), 0u) << said;
    // The linked folder must still hold just the one file written at the start.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()), {}), 1);
}

} // namespace
