// The attache case's catch: a press on its bar beside the handle says how the catch moves. Pressed
// again while those words still show, at any point of their showing (read, fading out, all but
// gone), they show anew at once, whole, and stay a while: never left to go on fading as if the
// press had not been heard.
#include "core2/TextTable.h"
#include "support/AttacheCatchRun.h"
#include "support/ScreenRunTest.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AttacheRemarkShownAnewRunTest : public blindplay::AttacheCatchRun<gamescreentest::ScreenRunTest> {
protected:
    float WordsShown() const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()),
                                            Core::GetTextByKey(L"Texts.ins_attache_drag"));
    }
    // The pointer on the bar's left quarter, clear of the handle at its right end.
    void PointBesideTheHandle()
    {
        ISpy::CAttacheSlider::PartHolder bar;
        ASSERT_TRUE(slider->GetBottom(bar));
        const Core::Rect b = bar->GetBounds();
        beside = {b.left + (b.right - b.left) / 4, (b.top + b.bottom) / 2};
        Pointer(beside.x, beside.y, 2);
    }
    // A quick press and release there, both within one frame.
    void PressBesideTheHandle() { Pointer(beside.x, beside.y, 1, true, true); }

    Core::Vector2 beside;
};

struct PressMoment {
    const char* name;
    float below; // pressed again once the words show less than this, after they showed whole
    int after;   // or this many frames after the first press
};

const PressMoment kMoments[] = {{"Read", 2.0f, 40}, {"FadingOut", 0.7f, 0}, {"NearlyGone", 0.2f, 0}};

TEST_F(AttacheRemarkShownAnewRunTest, APressAgainShowsTheWordsAnewWheneverItComes)
{
    ASSERT_NO_FATAL_FAILURE(OpenCatch());
    ASSERT_NO_FATAL_FAILURE(PointBesideTheHandle());
    for (const PressMoment& m : kMoments) {
        SCOPED_TRACE(m.name);
        PressBesideTheHandle();
        ASSERT_TRUE(RunUntil([&] { return WordsShown() >= 0.99f; }, 40)) << "the words never showed whole";
        if (m.after > 0)
            RunFrames(m.after);
        else
            ASSERT_TRUE(RunUntil([&] { return WordsShown() < m.below; }, 200)) << "the words never faded";
        ASSERT_GT(WordsShown(), 0.0f) << "the words went before the press";
        PressBesideTheHandle();
        EXPECT_TRUE(RunUntil([&] { return WordsShown() >= 0.99f; }, 2)) << "the words did not show anew at once";
        RunFrames(30);
        EXPECT_GE(WordsShown(), 0.99f) << "the words shown anew did not stay 1.5 s";
        // Let them go before the next moment.
        RunUntil([&] { return WordsShown() <= 0.0f; }, 200);
    }
}

} // namespace
