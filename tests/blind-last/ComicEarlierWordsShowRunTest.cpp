// What an earlier page of a comic said stays readable while the later pages come: the next page,
// playing large in the middle and then resting on its place, never covers an earlier caption.
#include "support/ComicRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ComicEarlierWordsShowRunTest : public blindlast::ComicRun {};

// Chapter 3's closing comic: each page's caption, once its page rests, reads whole through every
// later page's coming, playing and resting.
TEST_F(ComicEarlierWordsShowRunTest, EarlierCaptionsStayWholeWhileLaterPagesCome)
{
    const auto screen = OpenCutScene("CutScene0302");
    ASSERT_TRUE(screen);
    const Core::THolder<Core::CComponent> root(screen);
    const std::vector<std::wstring> pages = {L"Comix3_page1", L"Comix3_page2", L"Comix3_page3", L"Comix3_page4"};
    for (size_t i = 0; i + 1 < pages.size(); ++i) {
        Core::THolder<Core::CComponent> next;
        ASSERT_TRUE(RunUntil(
            [&] {
                next = Find(root, pages[i + 1]);
                return next && next->IsVisible() && next->GetWorldAlpha() > 0.02f;
            },
            3000))
            << "page " << i + 2 << " never came";
        const auto caption = CaptionOf(Find(root, pages[i]));
        ASSERT_TRUE(caption) << "page " << i + 1 << " has no caption";
        const int rested = RedInk(caption->GetBounds());
        if (rested <= 80) SavePngIfAsked("comic-caption-unread");
        ASSERT_GT(rested, 80) << "page " << i + 1 << "'s caption does not read once its page rests";
        // Through the later pages' fade, play and slide, while the comic is on show.
        const auto comic = Find(root, L"Comix3");
        ASSERT_TRUE(comic);
        for (int step = 0; step < 60; ++step) {
            RunFrames(4);
            if (!comic->IsVisible() || comic->GetWorldAlpha() < 0.98f) break; // the comic is over
            if (i + 2 < pages.size()) {
                const auto after = Find(root, pages[i + 2]);
                if (after && after->IsVisible() && after->GetWorldAlpha() > 0.02f) break; // the next caption's turn
            }
            const int now = RedInk(caption->GetBounds());
            EXPECT_GE(now * 10, rested * 9) << "page " << i + 1 << "'s caption covered at step " << step << " (" << now
                                            << " of " << rested << " red pixels)";
            if (now * 10 < rested * 9) {
                SavePngIfAsked("comic-earlier-caption-covered");
                return;
            }
        }
    }
}

} // namespace
