// A close-up left open when the window closed comes back open on the next Play, and says again what
// it said as the player opened it: the wardrobe's dial lock came back without the line that gives
// its combination, which showed only once the player had shut it and opened it again.
#include "support/WordsRun.h"
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CloseUpBackAfterRestartSaysItsLineRunTest : public blindlast::RemarkRun {};

TEST_F(CloseUpBackAfterRestartSaysItsLineRunTest, TheWardrobeDialComesBackWithItsCombination)
{
    const std::wstring combination = L"left to 35, right to 29, left to 35";
    StartSeasonedPlayer();
    Profile().location = "SmokeRoom";
    Profile().chapter = 6;
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    RunFrames(120);
    ClickObject(*room, "it_wardrobe");
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100)) << "the wardrobe's lock did not open";
    ASSERT_NE(WaitForRemark(*room, combination).find(combination), std::wstring::npos)
        << "opened by a click, the lock does not give its combination";
    RunFrames(200);

    RestartEngine(); // the window closed: the profiles are saved as on any close
    StartProgram();
    const auto again = PressPlay();
    ASSERT_TRUE(again && again->GetPlayer());
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*again)); }, 200)) << "the lock did not come back open";
    const std::wstring said = WaitForRemark(*again, combination, 300);
    SavePngIfAsked("wardrobe-lock-after-restart");
    EXPECT_NE(said.find(combination), std::wstring::npos)
        << "back after a restart, the lock says: \"" << Core::WideToUtf8(said) << "\"";
}

} // namespace
