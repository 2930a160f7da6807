// Escape on the developer route into one puzzle does what the puzzle's Exit does, as it does on
// every other screen with a way out: the puzzle closes unsolved and the title screen follows.
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DevRouteEscapeTest : public testsupport::DevRouteTest, public testing::WithParamInterface<std::string> {};

TEST_P(DevRouteEscapeTest, EscapeLeavesThePuzzleAsItsExitDoes)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 200));
    ASSERT_TRUE(core->ExitButton());
    PressKey(KeyEscape);
    EXPECT_TRUE(RunUntil([] { return !DevScreen(); }, 200)) << "Escape does not leave " << GetParam();
    EXPECT_FALSE(core->IsSolved());
    EXPECT_FALSE(Logged("minigame finished: devdone"));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, DevRouteEscapeTest,
                         testing::Values("doorhandle-devdone-0", "tubepuzzle-devdone-0", "dividewine-devdone-0"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('-'));
                         });

} // namespace
