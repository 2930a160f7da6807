// A program the game runs and waits for (the desktop's settings tool) holds the game for a few
// seconds at most: its wait ends when the tool exits, and a tool that lingers is killed and told
// as a failure.
#include "platform/OsServices.h"
#include "support/WallpaperFixture.h"
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// True once the process is gone or only waits to be reaped.
bool Ended(const std::string& pid)
{
    for (int i = 0; i < 200; ++i) {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return true;
        const std::size_t paren = line.rfind(')');
        if (paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class LingeringToolTest : public WallpaperFixture {
protected:
    void SetUp() override
    {
        WallpaperFixture::SetUp();
        m_pictures = m_dir.Path() / "pictures";
        std::filesystem::create_directories(m_pictures);
        WriteFile(m_pictures / "3.jpg", "picture three");
        m_env.Set("XDG_PICTURES_DIR", m_pictures.string());
        m_env.Set("PATH", (m_dir.Path() / "bin").string());
        m_env.Set("TOOL_DIR", m_dir.Str());
    }

    // Installs a stand-in program of the given shell text under that name on the search path.
    void InstallTool(const std::string& name, const std::string& body)
    {
        const auto tool = m_dir.Path() / "bin" / name;
        // The search path holds only the stand-ins: the tool's own commands are found in the system's.
        WriteFile(tool, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + body);
        ::chmod(tool.c_str(), 0755);
    }

    // A settings tool that keeps what "set picture-uri" gives and says it back on "get"; `on` picks
    // the call (its first and third arguments, "set picture-uri-dark" or "get picture-uri") at
    // which it runs `extra` first.
    void InstallSettingsTool(const std::string& on, const std::string& extra)
    {
        InstallTool("gsettings", "echo \"$1 $3\" >> \"$TOOL_DIR/calls\"\n"
                                 "[ \"$1 $3\" = '" +
                                     on + "' ] && {\n" + extra +
                                     "\n}\n"
                                     "[ \"$1 $3\" = 'set picture-uri' ] && printf '%s' \"$4\" > \"$TOOL_DIR/kept\"\n"
                                     "[ \"$1\" = get ] && printf \"'%s'\\n\" \"$(cat \"$TOOL_DIR/kept\")\"\n"
                                     "exit 0\n");
    }
    std::string Calls() const { return ReadFile(m_dir.Path() / "calls"); }

    std::filesystem::path m_pictures;
};

TEST_F(LingeringToolTest, TheWaitEndsWhenTheProgramExitsOrAtTheLimit)
{
    using std::chrono::milliseconds;
    struct Case {
        const char* what;
        const char* body;
        int code;         // what RunProgram gives
        const char* said; // the output kept
        double atLeast, atMost;
    };
    // Each case with its output read, and the failing ones without.
    const Case cases[] = {
        {"answers and exits", "printf answer\nexit 3\n", 3, "answer", 0, 0.4},
        {"exits, leaving a child that holds the output open", "sleep 3 2>/dev/null &\nprintf answer\nexit 0\n", 0,
         "answer", 0, 0.4},
        {"never exits", "printf partial\nexec sleep 8\n", -1, "partial", 0.5, 1.0},
        {"never exits, nor does its child", "sleep 8 &\necho $! > \"$TOOL_DIR/child\"\nwait\n", -1, "", 0.5, 1.0},
        {"writes more than is kept", "head -c 200000 /dev/zero\nexit 0\n", 0, nullptr, 0, 0.4},
    };
    for (const Case& c : cases) {
        InstallTool("tool", c.body);
        std::filesystem::remove(m_dir.Path() / "child");
        std::string output;
        auto start = Clock::now();
        EXPECT_EQ(platform::RunProgram({"tool"}, output, milliseconds(500)), c.code) << c.what;
        const double took = SecondsSince(start);
        EXPECT_GE(took, c.atLeast) << c.what;
        EXPECT_LE(took, c.atMost) << c.what;
        if (c.said)
            EXPECT_EQ(output, c.said) << c.what;
        else
            EXPECT_EQ(output, std::string(64 * 1024, '\0')) << c.what;
        // A tool killed at the limit is killed with what it started.
        if (std::filesystem::exists(m_dir.Path() / "child"))
            EXPECT_TRUE(Ended(std::to_string(std::stoi(ReadFile(m_dir.Path() / "child"))))) << c.what;

        // Without a pipe the tool's output, and its child's, would go to the test's.
        if (!c.said || c.code == 0) continue;
        start = Clock::now();
        EXPECT_EQ(platform::RunProgram({"tool"}, milliseconds(500)), c.code) << c.what << " (no output kept)";
        EXPECT_LE(SecondsSince(start), c.atMost) << c.what << " (no output kept)";
    }
}

TEST_F(LingeringToolTest, ASettingsToolThatDoesNotAnswerLeavesTheWallpaperNotSet)
{
    struct Case {
        const char* on;
        const char* calls; // the calls made, one a line
    };
    const Case cases[] = {
        {"set picture-uri", "set picture-uri\n"},
        {"set picture-uri-dark", "set picture-uri\nset picture-uri-dark\n"},
        {"get picture-uri", "set picture-uri\nset picture-uri-dark\nset picture-options\nget picture-uri\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_dir.Path() / "calls");
        InstallSettingsTool(c.on, "exec sleep 10");
        const auto start = Clock::now();
        EXPECT_FALSE(Manager().SetWallpaper(L"3.jpg", L"")) << c.on;
        const double took = SecondsSince(start);
        EXPECT_GE(took, std::chrono::duration<double>(platform::kProgramTimeLimit).count()) << c.on;
        EXPECT_LT(took, std::chrono::duration<double>(platform::kProgramTimeLimit).count() + 1.0) << c.on;
        EXPECT_EQ(Calls(), c.calls) << c.on;
    }
}

TEST_F(LingeringToolTest, AToolWhoseHelperKeepsItsOutputOpenStillSetsTheWallpaperAtOnce)
{
    // As a settings tool that starts its settings service does: the service outlives the call.
    InstallSettingsTool("get picture-uri", "sleep 3 2>/dev/null &");
    const auto start = Clock::now();
    EXPECT_TRUE(Manager().SetWallpaper(L"3.jpg", L""));
    EXPECT_LT(SecondsSince(start), 1.0);
}

} // namespace
