// The cut scene's playback over comics made here: the order and cross-fades, the closing pause,
// the skip and next-page buttons, the held left button, the loop of "Comix2" and the one end.
#include "PlaybackKit.h"
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "game/screens/FrontEndGlobals.h"
#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

namespace cutscenetest {
namespace {

using Core::THolder;

// The third comic has no pages, which makes it a chapter title; the other two are strips whose
// pages have anchors.
const std::vector<ComicPlan> kOpening = {
    {"Comix1", {"Comix1_page1", "Comix1_page2"}},
    {"Comix2", {"Comix2_page1"}},
    {"Comix21_outro", {}},
};

// No comic here ends by itself: the test calls End and then looks at the alphas part-way through
// and after each fade.
TEST_F(PlaybackTest, ComicsPlayInMapOrderCrossFadingAndTheGameComesTwoSecondsAfterTheLast)
{
    Play("CutScene0001", kOpening);
    CTestComic& first = Comic("Comix1");
    EXPECT_EQ(cut->GetCurrentComic().Get(), &first);
    EXPECT_EQ(cut->GetPosition().x, 512.0f);
    EXPECT_EQ(cut->GetPosition().y, 384.0f);
    EXPECT_TRUE(first.IsBusy());
    EXPECT_FALSE(Comic("Comix2").IsBusy()) << "a later comic waits";
    // Two frames are 0.125 s, short enough to catch the fade-in half done. The Frames(0.3f) below
    // adds 5 more, since 0.3 × 16 = 4.8 rounds to 5, and by then it must be over.
    Steps(2);
    EXPECT_GT(first.GetAlpha(), 0.0f);
    EXPECT_LT(first.GetAlpha(), 1.0f);
    Steps(Frames(0.3f));
    EXPECT_EQ(first.GetAlpha(), 1.0f);

    const char* order[] = {"Comix1", "Comix2", "Comix21_outro"};
    // Two hand-overs for three comics; the last has no successor, so its end is checked after the
    // loop.
    for (int i = 0; i < 2; ++i) {
        CTestComic& ended = Comic(order[i]);
        CTestComic& next = Comic(order[i + 1]);
        ended.End();
        EXPECT_EQ(cut->GetCurrentComic().Get(), &next) << order[i + 1];
        EXPECT_TRUE(next.IsBusy()) << order[i + 1] << " starts at once, under the fade-out";
        Steps(2);
        EXPECT_GT(ended.GetAlpha(), 0.0f) << order[i];
        EXPECT_LT(ended.GetAlpha(), 1.0f) << order[i];
        EXPECT_EQ(next.GetAlpha(), 0.0f) << order[i + 1] << " fades in after the fade-out";
        Steps(Frames(0.3f));
        EXPECT_EQ(ended.GetAlpha(), 0.0f) << order[i];
        // The fades run one after the other: 7 frames after the end the old comic is gone, and 5
        // frames later the new one must be fully visible.
        Steps(Frames(0.3f));
        EXPECT_EQ(next.GetAlpha(), 1.0f) << order[i + 1];
    }

    Comic("Comix21_outro").End();
    EXPECT_FALSE(cut->GetCurrentComic());
    // Two seconds are 32 frames. After 30 the screen must still be there, and the 3 below pass the
    // mark with one frame to spare.
    Steps(Frames(2.0f) - 2);
    EXPECT_FALSE(Left()) << "the closing pause";
    Steps(3);
    EXPECT_EQ(ScreenChanges(), 1);
    EXPECT_TRUE(cut->IsFinished());
}

TEST_F(PlaybackTest, SkipEndsTheComicAtOnceAndAfterASkipTheLastEndNeedsNoPause)
{
    struct Case {
        const char* what;
        std::vector<ComicPlan> comics;
        bool skipFirst; // else the first ends by itself and the skip comes in the last comic
    };
    const Case cases[] = {
        {"skip on the first of two", {{"Comix3", {"Comix3_page1", "Comix3_page2"}}, {"Comix4_outro", {}}}, true},
        {"skip on the last of two", {{"Comix3", {"Comix3_page1"}}, {"Comix4_outro", {}}}, false},
        {"skip on the only comic", {{"Comix5", {"Comix5_page1"}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each case first undoes what stands and
        // starts afresh; the framework's own TearDown clears up after the last case.
        TearDown();
        SetUp();
        Play("CutScene0302", c.comics);
        Steps(Frames(1.0f));
        if (!c.skipFirst) Comic(c.comics[0].name).End();
        Steps(Frames(1.0f));
        cut->SkipComix();
        // With no comic left to play, the skip itself must queue the screen change. Only the first
        // case goes on below, where a second comic follows the skipped one.
        if (c.comics.size() == 1 || !c.skipFirst) {
            EXPECT_EQ(ScreenChanges(), 1) << "ended at once";
            continue;
        }
        CTestComic& second = Comic(c.comics[1].name);
        EXPECT_EQ(cut->GetCurrentComic().Get(), &second);
        EXPECT_TRUE(second.IsBusy());
        // The cut scene remembers the skip after the next comic has started, and that is why the
        // second comic's own end further down queues the change without the two-second pause.
        EXPECT_TRUE(cut->IsSkipping());
        Steps(Frames(0.3f) + 1);
        EXPECT_EQ(Comic(c.comics[0].name).GetAlpha(), 0.0f);
        Steps(Frames(0.3f) + 1);
        EXPECT_EQ(second.GetAlpha(), 1.0f);
        EXPECT_FALSE(Left());
        second.End();
        EXPECT_EQ(ScreenChanges(), 1) << "no closing pause after a skip";
    }
}

// The skip dropped the pending end: without a fresh one the screen stayed for ever wherever the held
// button does nothing, and the credits never came after the last cut scene.
TEST_F(PlaybackTest, SkipInTheClosingPauseEndsAtOnceInEveryCutScene)
{
    for (const char* name : {"CutScene1", "CutScene0605", "CutScene0606", "CutScene0607"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        Play(name, {{"Comix7", {"Comix7_page1"}}});
        Comic("Comix7").End();
        // One second is 16 of the pause's 32 frames, so the skip falls in the middle of it, when
        // no comic is current any more.
        Steps(Frames(1.0f));
        EXPECT_FALSE(Left());
        cut->SkipComix();
        EXPECT_EQ(ScreenChanges(), 1);
        EXPECT_EQ(CreditsAfterGameEnd(), std::string(name) == "CutScene0607");
    }
}

TEST_F(PlaybackTest, ASkippedComicStopsItsOwnPagesAndCues)
{
    // The twelfth comic's first page calls its sea sound when it has faded in, 2.5 s after its start.
    Play("CutScene0001", {{"Comix12", {"Comix12_page1", "Comix12_page2"}}, {"Comix2_outro", {}}});
    CTestComic& skipped = Comic("Comix12");
    THolder<Core::CAnimation> page = Core::DynamicCastToAnimation(skipped.pages.at("Comix12_page1"));
    Steps(Frames(1.0f));
    cut->SkipComix();
    EXPECT_TRUE(skipped.GetRunningActions().empty());
    // With the second before the skip this makes 5 s, well past the 2.5 s at which the cue would
    // have come had the comic's actions lived on.
    Steps(Frames(4.0f));
    EXPECT_FALSE(SoundPlaying("waves2"));
    EXPECT_TRUE(Core::GetGameSound().GetChannels("waves2").empty()) << "never called";
    EXPECT_EQ(page->GetAlpha(), 0.0f) << "the page never faded in";
    EXPECT_EQ(cut->GetCurrentComic().Get(), &Comic("Comix2_outro"));
}

TEST_F(PlaybackTest, AHeldButtonEndsALastTitleAndThenTheCutSceneOnTheNextFrame)
{
    Play("CutScene1", {{"Comix1_outro", {}}});
    Steps(4);
    Hold(true);
    Step();
    EXPECT_FALSE(cut->GetCurrentComic()) << "the title ended";
    EXPECT_FALSE(Left());
    Step();
    EXPECT_EQ(ScreenChanges(), 1) << "and the cut scene on the next frame";
    // Three seconds outlast the two-second pause, so an end still pending from the title would
    // show up here as a second change.
    Steps(Frames(3.0f));
    EXPECT_EQ(ScreenChanges(), 1) << "the end comes once, though the pause and the button both reach it";
    // Direct calls after the end must add nothing either, whichever way they come in.
    cut->Finish();
    cut->SkipComix();
    EXPECT_EQ(ScreenChanges(), 1);
}

TEST_F(PlaybackTest, AHeldButtonLeavesComicStripsEarlierComicsAndTheLastCutScenesAlone)
{
    struct Case {
        const char* name;
        std::vector<ComicPlan> comics;
    };
    // The last three rows have no pages, so they are titles and the last comic at once, just what
    // a held button ends elsewhere. Only the cut scene's name keeps them playing.
    const Case cases[] = {
        {"CutScene0302", {{"Comix3", {"Comix3_page1"}}}},               // a strip with anchored pages
        {"CutScene0302", {{"Comix3", {"Comix3_page1"}, false}}},        // pages without anchors
        {"CutScene0001", {{"Comix1_outro", {}}, {"Comix2_outro", {}}}}, // a title, but not the last
        {"CutScene0605", {{"Comix7", {}}}},
        {"CutScene0606", {{"Comix84", {}}}},
        {"CutScene0607", {{"Comix12", {}}}},
    };
    for (const Case& c : cases) {
        // The inner brackets matter: they make a std::string first, which the plain character
        // pointer can then be joined to.
        SCOPED_TRACE(c.name + (" " + c.comics[0].name));
        TearDown();
        SetUp();
        Play(c.name, c.comics);
        CTestComic& first = Comic(c.comics[0].name);
        Hold(true);
        Steps(Frames(3.0f));
        EXPECT_EQ(cut->GetCurrentComic().Get(), &first);
        EXPECT_FALSE(Left());
        // The two-comic row is done here: ending its first comic would start the second, not the
        // closing pause that the rest of the loop measures.
        if (c.comics.size() > 1) continue;
        // A strip's closing pause is cut short by the held button, the last cut scenes' never.
        first.End();
        Step();
        if (std::string(c.name) != "CutScene0302") {
            EXPECT_FALSE(Left()) << "the closing pause runs out even with the button held";
            // The step above and these 29 make 30 of the pause's 32 frames; the 3 that follow
            // carry it past the end.
            Steps(Frames(2.0f) - 3);
            EXPECT_FALSE(Left());
            Steps(3);
        }
        EXPECT_EQ(ScreenChanges(), 1);
    }
}

TEST_F(PlaybackTest, TheLoopOfComix2RunsOnlyWhileItPlays)
{
    // Three ways out of Comix2, each of which must silence the loop. The trace prints them as 0, 1
    // and 2 in this order.
    enum class Stop { Ends, Skipped, NextPage };
    for (Stop stop : {Stop::Ends, Stop::Skipped, Stop::NextPage}) {
        SCOPED_TRACE(static_cast<int>(stop));
        TearDown();
        SetUp();
        Play("CutScene0001", kOpening);
        Step();
        EXPECT_FALSE(SoundPlaying("ambient/154")) << "not during Comix1";
        Comic("Comix1").End();
        Step();
        EXPECT_TRUE(SoundPlaying("ambient/154"));
        // The sound must hold for 48 more frames, so a single short play would not pass.
        Steps(Frames(3.0f));
        EXPECT_TRUE(SoundPlaying("ambient/154"));
        if (stop == Stop::Ends)
            Comic("Comix2").End();
        else if (stop == Stop::Skipped)
            cut->SkipComix();
        else
            cut->NextPage();
        // Six frames, 0.375 s, are allowed for the loop to die away, so it need not stop on the
        // very frame the comic is left.
        Steps(Frames(0.25f) + 2);
        EXPECT_FALSE(SoundPlaying("ambient/154"));
    }
}

TEST_F(PlaybackTest, OnlyTheLastCutSceneFinishesTheGame)
{
    // CutScene0607 goes first on purpose of the check: the two after it would still find its
    // credits flag and gameCompleted if these were not reset between the rows.
    for (const char* name : {"CutScene0607", "CutScene0606", "CutScene3"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        Play(name, {{"Comix12", {"Comix12_page1"}}});
        cut->SkipComix();
        EXPECT_EQ(ScreenChanges(), 1);
        const bool last = std::string(name) == "CutScene0607";
        EXPECT_EQ(CreditsAfterGameEnd(), last);
        EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().gameCompleted, last ? 1 : 0);
    }
}

} // namespace
} // namespace cutscenetest
