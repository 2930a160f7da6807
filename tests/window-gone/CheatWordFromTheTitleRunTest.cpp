// The cheat word counts only once the title is up: typed while the splash shows (its characters come
// in one a frame, some of them after the splash), it leaves the title as a player meets it.
#include "game/screens/SplashScreen.h"
#include "state/CheatClass.h"
#include "support/CheatMode.h"
#include "support/GameRunKit.h"

#include <gtest/gtest.h>

namespace {

class CheatWordFromTheTitleRunTest : public gamescreentest::GameRunTest {
protected:
    void TearDown() override
    {
        testsupport::SetCheatMode(false);
        GameRunTest::TearDown();
    }
    static bool CheatOn() { return State::CCheatClass::Instance().IsCheatMode(); }
};

TEST_F(CheatWordFromTheTitleRunTest, TypedOnTheSplashCountsNothing)
{
    ASSERT_FALSE(CheatOn());
    StartApplication();
    RunFrames(3);
    ASSERT_TRUE(TopAs<Screens::CSplashScreen>());
    Type(L"quimbex");
    ASSERT_TRUE(TopAs<Screens::CSplashScreen>()) << "the word was not typed on the splash";
    ASSERT_TRUE(
        RunUntil([] { return TopAs<Screens::CMainMenuScreen>() || TopAs<Screens::CEditPlayerScreen>(); }, 2000));
    EXPECT_FALSE(CheatOn()) << "the splash's typing counted on the title";
}

TEST_F(CheatWordFromTheTitleRunTest, TypedOnTheTitleCounts)
{
    StartProgram();
    ASSERT_TRUE(TopAs<Screens::CMainMenuScreen>());
    Type(L"quimbex");
    EXPECT_TRUE(CheatOn());
    Type(L"quimbex");
    EXPECT_FALSE(CheatOn());
}

} // namespace
