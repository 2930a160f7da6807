// The state screens hand on: no cut scene named and no finished game at start, one object each.
#include "game/screens/FrontEndGlobals.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace {

TEST(FrontEndGlobalsTest, StartEmptyAndKeepWhatIsSet)
{
    EXPECT_TRUE(CurrentCutSceneName().empty());
    EXPECT_FALSE(CreditsAfterGameEnd());
    CurrentCutSceneName() = "CutScene0302";
    CreditsAfterGameEnd() = true;
    EXPECT_EQ(CurrentCutSceneName(), "CutScene0302");
    EXPECT_TRUE(CreditsAfterGameEnd());
    EXPECT_EQ(&CurrentCutSceneName(), &CurrentCutSceneName());
    CurrentCutSceneName().clear();
    CreditsAfterGameEnd() = false;
}

} // namespace
