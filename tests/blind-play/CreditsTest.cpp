// The credits.
#include "CreditsRun.h"
#include "blind-play/ScreenPixels.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "support/ScreenRunTest.h"

#include <algorithm>
#include <gtest/gtest.h>

// The credits after the game's end show their words all the while they are up: once the last line
// has risen out of sight they end, rather than leaving the player before an empty screen.
namespace {

using Screens::CCreditsScreen;

constexpr int kFramesPerLook = 10;
// The longest stretch with no words in sight a reader may meet: between two lines.
constexpr float kLongestGap = 2.0f;

class CreditsNeverEmptyRunTest : public gamescreentest::ScreenRunTest {
protected:
    void SetUp() override
    {
        ScreenRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // White pixels (the words, over the coloured backdrop) in the band the text rises through.
    int WordPixels()
    {
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int lit = 0;
        for (int y = 90; y < 680; y += 2)
            for (int x = 112; x < 912; x += 2)
                if (const blindplay::Colour c = frame.At(x, y); std::min({c.r, c.g, c.b}) > 220.0f) ++lit;
        return lit;
    }
};

TEST_F(CreditsNeverEmptyRunTest, TheWordsShowUntilTheCreditsEnd)
{
    if (!OpenCutScene("CutScene0607")) GTEST_SKIP() << "no closing cut scene";
    for (int i = 0; i < 20 && !TopAs<CCreditsScreen>(); ++i) {
        Settle();
        ClickAt(kSkipX, kSkipY);
        RunFrames(2);
    }
    const auto credits = RunUntilTop<CCreditsScreen>(100);
    ASSERT_TRUE(credits);
    float unseen = 0, longest = 0, shown = 0;
    while (TopAs<CCreditsScreen>() == credits && !credits->IsLeaving() && shown < 90.0f) {
        unseen = WordPixels() > 20 ? 0.0f : unseen + kFramesPerLook * kFrame;
        longest = std::max(longest, unseen);
        RunFrames(kFramesPerLook - 1);
        shown += kFramesPerLook * kFrame;
    }
    EXPECT_GT(shown, 20.0f) << "the credits ended before their words had risen";
    EXPECT_LE(longest, kLongestGap) << "the credits stood " << longest << " s with no words in sight";
    EXPECT_TRUE(RunUntilTop<Screens::CMainMenuScreen>(200)) << "the credits did not lead back to the main menu";
}

} // namespace

// The credits after the last cut scene are not closed by the clicks the player was still giving to
// the cut scene's page and skip buttons: for a while they take no click where those buttons were;
// a click elsewhere closes them.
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
