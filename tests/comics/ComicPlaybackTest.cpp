// The comic base over a comic made here: page timing, the slide onto the anchor, the end signal.
#include "ComicKit.h"
#include "core2/AnimationUpdater.h"
#include "core2/SoundByName.h"
#include <gtest/gtest.h>

using namespace Core;

namespace comictest {
namespace {

// Follows one whole run: page 1 waits 2.0 s, fades in over 0.5 s, plays and slides onto its
// anchor, and each later step is measured from a frame noted on the way, not from the start.
TEST_F(ComicTest, ThreePagesFadeInPlaySlideAndFinishTwoSecondsAfterTheLastRests)
{
    comic = MakeComic(ThreePages());
    auto p1 = comic->Page("Comix7_page1");
    auto p2 = comic->Page("Comix7_page2");
    auto p3 = comic->Page("Comix7_page3");
    comic->Start();
    EXPECT_TRUE(comic->IsBusy());
    EXPECT_EQ(comic->GetCurrentPage(), p1);
    // The current page is raised by 500 above its own layer, here from 10 to 510, and gets its own
    // layer back after its slide.
    EXPECT_EQ(p1->GetLayer(), 510);
    EXPECT_EQ(p2->GetLayer(), 20) << "the next page is prepared only when it comes";

    // With 16 frames a second, 2.0 s is frame 32, still hidden; frame 33 is the first with some
    // alpha, and frame 40 is 2.5 s.
    StepUntil(2.0f);
    EXPECT_EQ(p1->GetAlpha(), 0.0f) << "hidden until 2.0 s";
    Step();
    EXPECT_GT(p1->GetAlpha(), 0.0f);
    StepUntil(2.5f);
    EXPECT_EQ(p1->GetAlpha(), 1.0f) << "opaque at 2.5 s";

    ASSERT_TRUE(StepUntilTrue([&] { return comic->GetCurrentPage() != p1; }));
    const int end1 = frame;
    EXPECT_EQ(comic->GetCurrentPage(), p2);
    EXPECT_FALSE(p1->IsPlaying());
    EXPECT_EQ(p2->GetLayer(), 520) << "prepared at once";
    // The slide: 1.0 s from the page's place at scale 1 to the anchor's place and scale.
    while (frame < end1 + 7)
        Step();
    // The step that ends the page already moves the slide once, so end1 + 7 is the 8th of 16
    // frames, half way: x from 0 to -256 gives -128, scale from 1 to 0.5 gives 0.75.
    EXPECT_FLOAT_EQ(p1->GetPosition().x, -128.0f);
    EXPECT_FLOAT_EQ(p1->GetPosition().y, -64.0f);
    EXPECT_FLOAT_EQ(p1->GetScale().x, 0.75f);
    while (frame < end1 + 15)
        Step();
    EXPECT_EQ(p1->GetPosition().x, -256.0f);
    EXPECT_EQ(p1->GetPosition().y, -128.0f);
    EXPECT_EQ(p1->GetScale().x, 0.5f);
    EXPECT_EQ(p1->GetScale().y, 0.5f);
    // On the arrival frame the page is still raised; the layer goes back one frame later.
    EXPECT_EQ(p1->GetLayer(), 510);
    const int rest1 = frame;
    Step();
    EXPECT_EQ(p1->GetLayer(), 10) << "order restored on arrival";
    EXPECT_EQ(p1->GetAnimPosition(), 1.0f);

    // Page 2 fades in 1.0 s after page 1 rests.
    while (frame < rest1 + 16)
        Step();
    // Sixteen frames after the rest is exactly 1.0 s, the last hidden frame.
    EXPECT_EQ(p2->GetAlpha(), 0.0f);
    Step();
    EXPECT_GT(p2->GetAlpha(), 0.0f);
    EXPECT_TRUE(finishedFrames.empty());

    ASSERT_TRUE(StepUntilTrue([&] { return comic->GetCurrentPage() == nullptr; }));
    EXPECT_FALSE(comic->IsBusy()) << "after the last page";
    // Page 3's anchor has x 0, where the page already stands, so y is the coordinate that shows
    // the arrival. It lands on the exact value, so == is enough.
    ASSERT_TRUE(StepUntilTrue([&] { return p3->GetPosition().y == 192.0f; }));
    const int rest3 = frame;
    EXPECT_EQ(p3->GetScale().x, 0.25f);
    EXPECT_EQ(p2->GetPosition().x, 256.0f);
    EXPECT_EQ(p2->GetLayer(), 20);
    StepUntil(Now() + 5.0f);
    ASSERT_EQ(finishedFrames.size(), 1u) << "raised once";
    // 2.0 s is 32 frames; one more is allowed for the frame on which the wait begins.
    EXPECT_GE(finishedFrames[0] - rest3, 32);
    EXPECT_LE(finishedFrames[0] - rest3, 33) << "2.0 s after page 3 rests";
}

TEST_F(ComicTest, APageWithoutAnchorRestsWhereItPlayedAndTheUnslidPageKeepsItsOrder)
{
    // Two ways to stay in place: Comix1_page3 has an anchor and still does not slide, while
    // Comix7_page9 has no anchor at all.
    for (const char* name : {"Comix1_page3", "Comix7_page9"}) {
        const bool anchored = std::string(name) == "Comix1_page3";
        // Now is derived from this counter, so each case starts again at time zero.
        frame = 0;
        finishedFrames.clear();
        comic = MakeComic(
            {{name, 1.0f, 30, anchored ? std::optional<Anchor>(Anchor{100.0f, 100.0f, 0.5f}) : std::nullopt}});
        auto page = comic->Page(name);
        comic->Start();
        ASSERT_TRUE(StepUntilTrue([&] { return comic->GetCurrentPage() == nullptr; })) << name;
        const int end = frame;
        StepUntil(Now() + 4.0f);
        EXPECT_EQ(page->GetPosition().x, 0.0f) << name;
        EXPECT_EQ(page->GetScale().x, 1.0f) << name;
        // The layer is restored at the end of a slide; without one the page keeps its raised
        // layer, 30 + 500.
        EXPECT_EQ(page->GetLayer(), 530) << name;
        EXPECT_EQ(comic->places.size(), anchored ? 1u : 0u) << "the lookup inserts nothing";
        ASSERT_EQ(finishedFrames.size(), 1u) << name;
        // With no slide, the closing 2.0 s count from the page's end.
        EXPECT_GE(finishedFrames[0] - end, 32) << name;
        EXPECT_LE(finishedFrames[0] - end, 33) << name;
        RemoveRoots();
        AnimationUpdater::Clear();
    }
}

// What the player sees of the three pages, frame by frame.
struct Look {
    float alpha[3];
    float x[3];
    std::int32_t layer[3];
    // Compares all elements of the arrays, the floats exactly, so two runs are equal only if no
    // page differs in any recorded value.
    bool operator==(const Look&) const = default;
};

// Records a run frame by frame so that runs with different skips can be compared whole. The comic
// stays a root after Run, and a test can go on stepping it.
class ComicSkipTest : public ComicTest {
protected:
    // Plays the three-page comic for the given seconds, skipping once at skipFrame (0: never);
    // a looping cue starts with the skip so that the skip's own stop is heard.
    std::vector<Look> Run(int skipFrame, float seconds)
    {
        RemoveRoots();
        AnimationUpdater::Clear();
        frame = 0;
        finishedFrames.clear();
        comic = MakeComic(ThreePages());
        comic->Start();
        std::vector<Look> looks;
        while (Now() < seconds) {
            const bool skipping = frame == skipFrame;
            if (skipping) {
                PlaySoundByName("waves", true, 0.0f);
                comic->NextPage();
            }
            Step();
            if (skipping) cueStoppedAtSkip = !SoundPlaying("waves");
            Look look{};
            int i = 0;
            for (const char* name : {"Comix7_page1", "Comix7_page2", "Comix7_page3"}) {
                auto page = comic->Page(name);
                look.alpha[i] = page->GetAlpha();
                look.x[i] = page->GetPosition().x;
                look.layer[i] = page->GetLayer();
                ++i;
            }
            looks.push_back(look);
        }
        return looks;
    }

    // Written on the step right after a skip, so it tells about the latest skip.
    bool cueStoppedAtSkip = false;
};

TEST_F(ComicSkipTest, DuringAWaitAFadeOrASlideOnlyTheCuesStop)
{
    const std::vector<Look> plain = Run(0, 14.0f);
    // Frames at which page 1 ends and page 2 fades, from the plain run.
    int slideFrame = 0;
    // Entry f was recorded after step f + 1, so f + 4 is three frames after page 1 was first seen
    // to move, well inside the 16-frame slide. Zero means not found, which the assertions below
    // catch.
    for (std::size_t f = 0; f < plain.size() && !slideFrame; ++f)
        if (plain[f].x[0] != 0.0f) slideFrame = static_cast<int>(f) + 4;
    int fade2Frame = 0;
    // Here f + 2 is one frame after page 2 first shows, while its alpha is still rising.
    for (std::size_t f = 0; f < plain.size() && !fade2Frame; ++f)
        if (plain[f].alpha[1] > 0.0f) fade2Frame = static_cast<int>(f) + 2;
    ASSERT_GT(slideFrame, 0);
    ASSERT_GT(fade2Frame, slideFrame);
    struct Case {
        const char* phase;
        int frame;
    };
    // The fixed frames follow from page 1's timing: 16 is 1.0 s, inside the 2.0 s wait, and 36 is
    // 2.25 s, half way through the fade.
    for (const Case& c :
         {Case{"first wait", 16}, Case{"first fade", 36}, Case{"slide", slideFrame}, Case{"later fade", fade2Frame}}) {
        const std::vector<Look> skipped = Run(c.frame, 14.0f);
        EXPECT_TRUE(skipped == plain) << c.phase;
        EXPECT_TRUE(cueStoppedAtSkip) << c.phase;
        EXPECT_EQ(finishedFrames.size(), 1u) << c.phase;
    }
}

TEST_F(ComicSkipTest, WhileAPagePlaysItJumpsToItsLastFrameAndSlides)
{
    Run(0, 3.0f);
    auto p1 = comic->Page("Comix7_page1");
    // A quarter of a second into the page's one second, so the skip falls in the middle of its
    // playing.
    ASSERT_TRUE(StepUntilTrue([&] { return p1->IsPlaying() && p1->GetTime() >= 0.25f; }));
    comic->NextPage();
    // Checked before any step: NextPage itself stops the page, moves it to its end and makes page
    // 2 current.
    EXPECT_FALSE(p1->IsPlaying());
    EXPECT_EQ(p1->GetAnimPosition(), 1.0f);
    EXPECT_TRUE(comic->IsBusy());
    EXPECT_EQ(comic->GetCurrentPage(), comic->Page("Comix7_page2"));
    EXPECT_TRUE(p1->GetFinishedEvent().IsEmpty());
    const int skip = frame;
    // All 16 frames are needed here, against 15 after a natural end, because the skip comes
    // between steps and has not moved the slide yet.
    while (frame < skip + 16)
        Step();
    EXPECT_EQ(p1->GetPosition().x, -256.0f) << "slid onto its anchor in 1.0 s";
    comic->NextPage(); // busy again: page 2 waits, so nothing more happens
    EXPECT_EQ(comic->GetCurrentPage(), comic->Page("Comix7_page2"));
}

TEST_F(ComicSkipTest, AfterTheLastPageItFinishesAtOnceLeavingTheSlideStanding)
{
    struct Case {
        const char* phase;
        int framesAfterEnd;
    };
    // The slide takes 16 frames, so 5 falls inside it, and 24 falls after it but within the 2.0 s
    // closing wait.
    for (const Case& c : {Case{"last slide", 5}, Case{"closing wait", 24}}) {
        // With zero seconds the loop in Run never turns; this just builds and starts a fresh comic
        // at frame 0.
        Run(0, 0.0f);
        auto p3 = comic->Page("Comix7_page3");
        ASSERT_TRUE(StepUntilTrue([&] { return comic->GetCurrentPage() == nullptr; }));
        const int end = frame;
        while (frame < end + c.framesAfterEnd)
            Step();
        const float y = p3->GetPosition().y;
        const std::int32_t layer = p3->GetLayer();
        comic->NextPage();
        // The signal is raised inside NextPage, so it carries the current frame without another
        // step.
        EXPECT_EQ(finishedFrames, std::vector<int>{frame}) << c.phase;
        // Four seconds are 64 frames, more than the slide and the closing wait had left, so a
        // second signal or a further move would show.
        StepUntil(Now() + 4.0f);
        EXPECT_EQ(finishedFrames.size(), 1u) << c.phase << ": never again";
        if (c.framesAfterEnd < 15) {
            EXPECT_NE(y, 192.0f) << c.phase << ": the slide had not ended";
        }
        EXPECT_EQ(p3->GetPosition().y, y) << c.phase;
        EXPECT_EQ(p3->GetLayer(), layer) << c.phase;
    }
}

TEST_F(ComicTest, WithoutPagesItPlaysItsOwnTimelineAndFinishesAfterFiveSecondsOrAtTheSkip)
{
    // The frame count is never negative, so -1 means no skip; 32 skips at 2.0 s.
    for (int skipFrame : {-1, 32}) {
        frame = 0;
        finishedFrames.clear();
        comic = MakeComic({});
        // With no pages the comic's own timeline sets the time: 5.0 s is 80 frames.
        comic->SetLength(5.0f);
        comic->SetEnd(5.0f);
        comic->Start();
        EXPECT_TRUE(comic->IsPlaying());
        while (Now() < 8.0f) {
            if (frame == skipFrame) comic->NextPage();
            Step();
        }
        ASSERT_EQ(finishedFrames.size(), 1u) << "skip at " << skipFrame;
        if (skipFrame > 0) {
            EXPECT_EQ(finishedFrames[0], skipFrame);
        } else {
            EXPECT_GE(finishedFrames[0], 80);
            EXPECT_LE(finishedFrames[0], 81);
        }
        // Unlike a comic with pages, which is no longer busy after its last one, this one stays
        // busy even after its end signal.
        EXPECT_TRUE(comic->IsBusy());
        RemoveRoots();
        AnimationUpdater::Clear();
    }
}

} // namespace
} // namespace comictest
