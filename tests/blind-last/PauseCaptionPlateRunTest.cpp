// The pause screen over the title and over a room: the half darkening let the words under it show
// round "Pause", which read as one more of them. The caption stands on a dark plate of its own, so
// that round the word, and along its line, nothing of the screen under it shows.
#include "app/Application.h"
#include "core2/Label.h"
#include "game/screens/PauseScreen.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class PauseCaptionPlateRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The brightest pixel of the band from 3 to 10 pixels round the caption's word.
    void ExpectDarkRoundTheWord(const std::string& name)
    {
        Application::Instance().OnFocusLost();
        const auto pause = TopAs<Screens::CPauseScreen>();
        ASSERT_TRUE(pause);
        Core::THolder<Core::CLabel> caption;
        for (const auto& child : pause->GetChildren())
            if (const auto label = Core::DynamicCast<Core::CLabel>(child); label && label->GetTextBlock())
                caption = label;
        ASSERT_TRUE(caption);
        ASSERT_EQ(caption->GetText(), L"Pause");
        const Core::Rect word = caption->GetTextBlock()->GetBounds();
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "pause-" + name);
        float brightest = 0;
        int atX = 0, atY = 0;
        for (int y = static_cast<int>(word.top) - 10; y < static_cast<int>(word.bottom) + 10; ++y)
            for (int x = static_cast<int>(word.left) - 10; x < static_cast<int>(word.right) + 10; ++x) {
                const bool inBand = x < word.left - 3 || x > word.right + 3 || y < word.top - 3 || y > word.bottom + 3;
                if (!inBand) continue;
                if (const float b = frame.At(x, y).Brightness(); b > brightest) brightest = b, atX = x, atY = y;
            }
        EXPECT_LT(brightest, 40.0f) << "round \"Pause\" the screen under it shows (brightness " << brightest << " at "
                                    << atX << ", " << atY << ")";
        // Along the word's line nothing of the screen under it peeks out at the sides either.
        const int middle = static_cast<int>((word.top + word.bottom) / 2);
        for (int x = 4; x < 1020; x += 4)
            if (x < word.left - 3 || x > word.right + 3)
                ASSERT_LT(frame.At(x, middle).Brightness(), 40.0f) << "beside \"Pause\" at " << x << ", " << middle;
        Application::Instance().OnFocusGained();
        RunFrames(10);
    }
};

TEST_F(PauseCaptionPlateRunTest, OverTheTitle)
{
    StartSeasonedPlayer();
    ExpectDarkRoundTheWord("title");
}

TEST_F(PauseCaptionPlateRunTest, OverARoom)
{
    StartSeasonedPlayer();
    Profile().location = "ProfessorsRoom";
    ASSERT_TRUE(PressPlay());
    ExpectDarkRoundTheWord("room");
}

} // namespace
