/*
 * Checks that log and debug text pass through unchanged, percent signs included, and that a log
 * file starts empty. The log tests write to a temporary folder and read the file back while the
 * engine still runs, so each line must be on disk once System_Log returns.
 */
#include "EngineFixture.h"
#include "platform/DebugOutput.h"
#include "support/TempDir.h"

#include <fstream>
#include <sstream>

namespace {

std::string FileText(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they are on disk, so the comparison sees the exact bytes.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(EngineTest, LogWritesTheTextLiterally)
{
    testsupport::TempDir dir;
    const auto log = dir.Path() / "Game.log";
    engine->System_SetStateString(LogFile, log.string().c_str());
    engine->System_Log("Texture %s not found %d%%");
    engine->System_Log("second line");
    EXPECT_EQ(FileText(log), "Texture %s not found %d%%\nsecond line\n");
    const std::vector<std::string> lines = {"Texture %s not found %d%%", "second line"};
    EXPECT_EQ(engine->LogLines(), lines);
}

TEST_F(EngineTest, SettingTheLogFileStartsItEmpty)
{
    testsupport::TempDir dir;
    const auto log = dir.Write("Game.log", "old run\n");
    engine->System_SetStateString(LogFile, log.string().c_str());
    EXPECT_EQ(FileText(log), "");
}

TEST(DebugOutputTest, SinkCapturesAndRestores)
{
    std::string captured;
    auto previous = platform::SetDebugOutputSink([&](const std::string& text) { captured += text; });
    platform::DebugOutput("ERROR: Texture not found (a.png)\n");
    platform::DebugOutput("100%s\n");
    // Each call returns the sink it replaces. Putting the old one back therefore hands over the
    // capturing one, which must not be empty.
    auto mine = platform::SetDebugOutputSink(previous);
    EXPECT_EQ(captured, "ERROR: Texture not found (a.png)\n100%s\n");
    EXPECT_TRUE(static_cast<bool>(mine));
}

} // namespace
