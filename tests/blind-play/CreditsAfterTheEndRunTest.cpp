// The credits after the last cut scene are not closed by the clicks the player was still giving to
// the cut scene's page and skip buttons: for a while they take no click where those buttons were;
// a click elsewhere closes them.
#include "CreditsRun.h"

#include <gtest/gtest.h>

namespace {

using Screens::CCreditsScreen;

class CreditsAfterTheEndRunTest : public blindplay::CreditsRun {
protected:
    // The last cut scene skipped comic after comic until the credits are on top.
    Core::THolder<CCreditsScreen> CreditsAfterTheLastCutScene()
    {
        if (!OpenCutScene("CutScene0607")) return nullptr;
        return SkipToTheCredits();
    }
};

TEST_F(CreditsAfterTheEndRunTest, ClicksCarriedFromTheCutSceneDoNotCloseThem)
{
    const auto credits = CreditsAfterTheLastCutScene();
    ASSERT_TRUE(credits);
    Settle();
    for (int i = 0; i < 3; ++i) {     // six clicks of five frames each: inside the pause
        ClickAt(kSkipX - 36, kSkipY); // the page button
        ClickAt(kSkipX, kSkipY);
        RunFrames(1);
    }
    EXPECT_EQ(TopAs<CCreditsScreen>(), credits);
    EXPECT_FALSE(credits->IsLeaving()) << "a click meant for the cut scene's buttons closed the credits";

    ClickAt(512, 384);
    EXPECT_TRUE(credits->IsLeaving()) << "a click on the credits does not close them";
}

} // namespace
