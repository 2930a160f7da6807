// A letter of the sorting rack chosen by a click looks chosen: a bright outline round it, and the
// letter itself lit, not turned dark; the other letters keep no outline.
#include "ScreenPixels.h"
#include "blind-play/MailRackLetters.h"
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"

#include <vector>

using namespace Minigames;

namespace {

class MailChosenLetterRunTest : public testsupport::DevRouteTest {
protected:
    // The mean brightness along a rectangle `out` pixels outside the bounds.
    static float RingBrightness(const blindplay::ScreenPixels& shot, const Core::Rect& b, float out)
    {
        float sum = 0;
        int n = 0;
        const auto add = [&](float x, float y) {
            sum += shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
            ++n;
        };
        for (float x = b.left; x <= b.right; x += 4)
            add(x, b.top - out), add(x, b.bottom + out);
        for (float y = b.top; y <= b.bottom; y += 4)
            add(b.left - out, y), add(b.right + out, y);
        return sum / static_cast<float>(n);
    }
    // The mean brightness of the letter's middle half.
    static float MiddleBrightness(const blindplay::ScreenPixels& shot, const Core::Rect& b)
    {
        float sum = 0;
        int n = 0;
        for (float x = b.left + b.Width() / 4; x <= b.right - b.Width() / 4; x += 2)
            for (float y = b.top + b.Height() / 4; y <= b.bottom - b.Height() / 4; y += 2, ++n)
                sum += shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
        return sum / static_cast<float>(n);
    }
};

TEST_F(MailChosenLetterRunTest, AChosenLetterIsOutlinedAndLit)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CMailSortingCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-0", 80));
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    // Letters of the middle row and column, the two kinds of neighbours round them.
    for (const std::size_t k : {std::size_t{6}, std::size_t{12}, std::size_t{18}}) {
        const Core::Rect b = letters[k];
        const blindplay::ScreenPixels before(*engine, [&] { RunFrames(1); });
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        RunFrames(2);
        ASSERT_GE(core->FirstPick().x, 0) << "the click chose no letter";
        const blindplay::ScreenPixels after(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "mail-chosen-" + std::to_string(k));
        EXPECT_GT(RingBrightness(after, b, 5), 170.0f) << "letter " << k << ": no bright outline round it";
        EXPECT_GT(RingBrightness(after, b, 5), RingBrightness(before, b, 5) + 60) << "letter " << k;
        EXPECT_GE(MiddleBrightness(after, b), 0.85f * MiddleBrightness(before, b))
            << "letter " << k << ": chosen, it turns dark";
        const Core::Rect other = letters[(k + 12) % letters.size()];
        EXPECT_LT(RingBrightness(after, other, 5), RingBrightness(before, other, 5) + 15)
            << "an unchosen letter is outlined too";
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2); // let go
        RunFrames(2);
        ASSERT_LT(core->FirstPick().x, 0);
        const blindplay::ScreenPixels released(*engine, [&] { RunFrames(1); });
        EXPECT_LT(RingBrightness(released, b, 5), RingBrightness(before, b, 5) + 15)
            << "letter " << k << ": let go, it keeps its outline";
    }
}

} // namespace
