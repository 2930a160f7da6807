// With no display (DISPLAY unset, or naming one where no server runs) the game says so in one line
// and ends with status 1 at once, before it takes its lock: no game runs unseen, and no lock file
// is left to turn a later start away.
#include "support/GameUnderXvfb.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

struct NoDisplayCase {
    const char* name;
    bool unset; // DISPLAY unset; else a display of ours with no server
};

const NoDisplayCase kNoDisplays[] = {{"Unset", true}, {"NoServer", false}};

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, OneLineStatusOneAndNoLock)
{
    if (!std::filesystem::exists(QUENLITH_BINARY_DIR "/quenlith")) GTEST_SKIP() << "no game program in this build";
    testsupport::TempDir data;
    const std::string display = GetParam().unset ? "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY"
                                                 : "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:" +
                                                       std::to_string(testsupport::OwnDisplay(3));
    const testsupport::ToolRun run = testsupport::RunCommand(
        "cd '" QUENLITH_BINARY_DIR "/content' && " + display + " SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + data.Str() +
        "' timeout -s KILL 5 ../quenlith 2>'" + data.Str() + "/said' >/dev/null; echo exit=$?");
    std::ifstream in(data.Path() / "said");
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(run.out.find("exit=1\n"), std::string::npos) << run.out << said;
    EXPECT_NE(said.find("Quenlith: no display (set DISPLAY to a running X server)\n"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Quenlith" / "Quenlith.lock"));
}

INSTANTIATE_TEST_SUITE_P(Starts, NoDisplay, testing::ValuesIn(kNoDisplays),
                         [](const testing::TestParamInfo<NoDisplayCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
