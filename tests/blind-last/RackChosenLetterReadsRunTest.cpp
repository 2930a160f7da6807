// A letter of the sorting rack chosen by a click keeps its words readable: the chosen letter turns
// half see-through, and its own words fade with it, so they are written again over it, dark on a
// pale plate, and go when it is let go.
#include "support/MailRackLetters.h"
#include "support/ScreenPixels.h"
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Minigames;

namespace {

class RackChosenLetterReadsRunTest : public testsupport::DevRouteTest {
protected:
    struct Ink {
        int dark = 0, pale = 0;
    };
    // Dark and pale pixels in the letter's middle, where its words stand.
    static Ink InkOf(const blindplay::ScreenPixels& shot, const Core::Rect& b)
    {
        Ink ink;
        const float cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        for (float y = cy - 16; y <= cy + 16; y += 1)
            for (float x = cx - 30; x <= cx + 30; x += 1) {
                const float v = shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
                if (v < 90) ++ink.dark;
                if (v > 190) ++ink.pale;
            }
        return ink;
    }
};

TEST_F(RackChosenLetterReadsRunTest, AChosenLettersWordsStayDarkOnPale)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CMailSortingCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-0", 80));
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    for (const std::size_t k : {std::size_t{0}, std::size_t{6}, std::size_t{12}, std::size_t{18}}) {
        const Core::Rect b = letters[k];
        Pointer(20, 740, 3);
        const Ink before = InkOf(blindplay::ScreenPixels(*engine, [&] { RunFrames(1); }), b);
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        RunFrames(2);
        ASSERT_GE(core->FirstPick().x, 0) << "the click chose no letter";
        Pointer(20, 740, 3); // the pointer off the words
        const blindplay::ScreenPixels chosen(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "rack-chosen-" + std::to_string(k));
        const Ink ink = InkOf(chosen, b);
        EXPECT_GT(ink.dark, 25) << "letter " << k << ": chosen, its words fade (" << ink.dark << " dark pixels)";
        EXPECT_GT(ink.pale, 300) << "letter " << k << ": its words stand on nothing pale";
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2); // let go
        RunFrames(2);
        ASSERT_LT(core->FirstPick().x, 0);
        Pointer(20, 740, 3);
        const Ink released = InkOf(blindplay::ScreenPixels(*engine, [&] { RunFrames(1); }), b);
        EXPECT_LE(released.pale, before.pale + 20) << "letter " << k << ": let go, its words stay written over it";
    }
}

} // namespace
