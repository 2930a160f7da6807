// The comic base's work on a page: the player's name in its labels, its sound cue, and what a
// halted or closed comic leaves subscribed.
#include "ComicKit.h"
#include "state/GameData.h"
#include "core2/AnimationUpdater.h"
#include "core2/FontCache.h"
#include <gtest/gtest.h>

using namespace State;

using namespace Core;

namespace comictest {
namespace {

// The parent holds the label as a child, and the returned handle lets the test read its text
// later.
THolder<CLabel> AddLabel(CContainer& parent, const std::wstring& text)
{
    THolder<CLabel> label =
        CLabel::Create(GetFont("fonts/none.bin"), text, 1, 6, 0xFFFFFFFF, 2, 2, 512.0f, false, false);
    parent.AddChild(THolder<CComponent>(label));
    return label;
}

TEST_F(ComicTest, DirectChildLabelsShowThePlayersNameFromTheirPagesIntroduction)
{
    struct Case {
        std::wstring player;
        std::wstring twice;
    };
    // The second name contains the mark itself. One pass turns "{0}, {0}!" into "{0}x, {0}x!";
    // replacing again inside the result would make it grow.
    for (const Case& c : {Case{L"Ann", L"Ann, Ann!"}, Case{L"{0}x", L"{0}x, {0}x!"}}) {
        // Set before Start, because page 1 is introduced there and its labels take the name at
        // that moment.
        CGameData::Instance().currentProfileName = c.player;
        comic = MakeComic(ThreePages());
        auto p1 = comic->Page("Comix7_page1");
        auto p2 = comic->Page("Comix7_page2");
        THolder<CLabel> direct = AddLabel(*p1, L"{0}, {0}!");
        THolder<CLabel> plain = AddLabel(*p1, L"Ahoy");
        // The group puts a container between page and label, so the nested label is not a direct
        // child of the page.
        THolder<CContainer> group = CContainer::Create();
        p1->AddChild(THolder<CComponent>(group));
        THolder<CLabel> nested = AddLabel(*group, L"{0}?");
        THolder<CLabel> later = AddLabel(*p2, L"Bye {0}");

        comic->Start();
        EXPECT_EQ(direct->GetText(), c.twice) << "the name replaces every mark, once";
        EXPECT_EQ(plain->GetText(), L"Ahoy");
        EXPECT_EQ(nested->GetText(), L"{0}?") << "a nested label keeps the mark";
        EXPECT_EQ(later->GetText(), L"Bye {0}") << "page 2 is not introduced yet";
        // Page 2 becomes current and is introduced in the same step, so its label can be read as
        // soon as the wait ends.
        ASSERT_TRUE(StepUntilTrue([&] { return comic->GetCurrentPage() == p2; }));
        EXPECT_EQ(later->GetText(), L"Bye " + c.player);
        // The updater is shared by all comics, so the old one is removed from the roots and from
        // the updater before the next case builds its own.
        RemoveRoots();
        AnimationUpdater::Clear();
    }
}

// Each cue that a case below expects is listed here, so a page is checked for its own sound and
// also for the silence of all the others.
const char* const kCueSounds[] = {"Cut_alarm",        "cut_iceberg",    "shuddering", "Cut_shot_4sec", "Cut_shot_3sec",
                                  "Cut_oar_hit_3sec", "Cut_water_7sec", "waves2",     "waves2a",       "waves"};

TEST_F(ComicTest, EachCuedPageSoundsItsCueWhileItPlaysAndStopsIt)
{
    struct Case {
        const char* page;
        const char* cue; // null: no cue
    };
    // The last two rows expect silence: one page has no cue, and the other differs from the first
    // row only in its small c, so page names are matched with their case.
    const Case cases[] = {
        {"Comix5_page1", "Cut_alarm"},       {"Comix5_page2", "cut_iceberg"},    {"Comix9_page1", "shuddering"},
        {"Comix9_page2", "Cut_shot_4sec"},   {"Comix10_page3", "Cut_shot_3sec"}, {"Comix10_page5", "Cut_oar_hit_3sec"},
        {"Comix11_page1", "Cut_water_7sec"}, {"Comix12_page1", "waves2"},        {"Comix12_page2", "waves2a"},
        {"Comix12_page3", "waves"},          {"Comix12_page4", "waves"},         {"Comix12_page5", "waves"},
        {"Comix7_page1", nullptr},           {"comix5_page1", nullptr},
    };
    for (const Case& c : cases) {
        // The page is the comic's only one, so its end is also the comic's end. That is why even
        // the alarm, which outlasts its page when another follows, must be silent afterwards.
        comic = MakeComic({{c.page, 1.0f, 10, Anchor{0.0f, 0.0f, 0.5f}}});
        auto page = comic->Page(c.page);
        comic->Start();
        ASSERT_TRUE(StepUntilTrue([&] { return page->IsPlaying(); })) << c.page;
        Step();
        // The null test comes first because a string must not be compared with a null pointer; for
        // a page without a cue it makes every expectation false.
        for (const char* sound : kCueSounds)
            EXPECT_EQ(SoundPlaying(sound), c.cue && std::string(sound) == c.cue) << c.page << " " << sound;
        ASSERT_TRUE(StepUntilTrue([&] { return !page->IsPlaying(); })) << c.page;
        Step();
        Step();
        for (const char* sound : kCueSounds)
            EXPECT_FALSE(SoundPlaying(sound)) << c.page << " " << sound << " after the page";
        RemoveRoots();
        AnimationUpdater::Clear();
    }
}

TEST_F(ComicTest, TheAlarmSoundsOnIntoTheNextPageUntilTheEndOrASkipOfItsOwnPage)
{
    const std::vector<PageLayout> fifth = {{"Comix5_page1", 1.0f, 10, Anchor{-100.0f, 0.0f, 0.5f}},
                                           {"Comix5_page2", 1.0f, 20, Anchor{100.0f, 0.0f, 0.5f}}};
    comic = MakeComic(fifth);
    auto p1 = comic->Page("Comix5_page1");
    auto p2 = comic->Page("Comix5_page2");
    comic->Start();
    ASSERT_TRUE(StepUntilTrue([&] { return p1->IsPlaying(); }));
    // Page 2 is current from the end of page 1, well before it plays, so the alarm is first
    // checked during page 2's wait.
    ASSERT_TRUE(StepUntilTrue([&] { return comic->GetCurrentPage() == p2; }));
    Step();
    Step();
    EXPECT_TRUE(SoundPlaying("Cut_alarm")) << "the end of its page does not stop it";
    ASSERT_TRUE(StepUntilTrue([&] { return p2->IsPlaying(); }));
    Step();
    EXPECT_TRUE(SoundPlaying("Cut_alarm"));
    EXPECT_TRUE(SoundPlaying("cut_iceberg"));
    ASSERT_TRUE(StepUntilTrue([&] { return comic->GetCurrentPage() == nullptr; }));
    Step();
    Step();
    EXPECT_FALSE(SoundPlaying("Cut_alarm")) << "the comic's end stops it";
    EXPECT_FALSE(SoundPlaying("cut_iceberg"));
    RemoveRoots();
    AnimationUpdater::Clear();

    comic = MakeComic(fifth);
    // Fetched again, since the old handle still points at a page of the first comic.
    p1 = comic->Page("Comix5_page1");
    comic->Start();
    ASSERT_TRUE(StepUntilTrue([&] { return p1->IsPlaying(); }));
    Step();
    ASSERT_TRUE(SoundPlaying("Cut_alarm"));
    // The skip comes while page 1 plays, so it ends that page early. Unlike a natural end, this
    // must silence the alarm.
    comic->NextPage();
    Step();
    EXPECT_FALSE(SoundPlaying("Cut_alarm")) << "a skip while its page is current stops it";
}

TEST_F(ComicTest, AfterHaltAPagesEndDoesNothing)
{
    comic = MakeComic(ThreePages());
    auto p1 = comic->Page("Comix7_page1");
    comic->Start();
    ASSERT_TRUE(StepUntilTrue([&] { return p1->IsPlaying(); }));
    comic->Halt();
    // Halt leaves the page itself running. With no subscriber on its end and no action queued,
    // that end has nothing left to set off.
    EXPECT_TRUE(p1->GetFinishedEvent().IsEmpty());
    EXPECT_TRUE(comic->GetRunningActions().empty());
    ASSERT_TRUE(StepUntilTrue([&] { return !p1->IsPlaying(); }));
    // Five seconds outlast the 1.0 s slide and the 1.0 s wait before page 2 fades in, so either
    // would have shown by now.
    StepUntil(Now() + 5.0f);
    EXPECT_EQ(comic->GetCurrentPage(), p1);
    EXPECT_EQ(p1->GetPosition().x, 0.0f) << "no slide";
    EXPECT_EQ(comic->Page("Comix7_page2")->GetAlpha(), 0.0f);
    EXPECT_TRUE(finishedFrames.empty());
}

TEST_F(ComicTest, AfterCloseNothingIsSubscribedEitherWay)
{
    struct Case {
        const char* moment;
        bool pastFirstPage;
    };
    // The two moments differ in what the comic is waiting for: in the first the current page is
    // playing, in the second page 1 has ended and page 2 is already current.
    for (const Case& c : {Case{"page 1 plays", false}, Case{"page 1 slides", true}}) {
        comic = MakeComic(ThreePages());
        auto p1 = comic->Page("Comix7_page1");
        comic->Start();
        ASSERT_TRUE(StepUntilTrue([&] { return p1->IsPlaying(); })) << c.moment;
        if (c.pastFirstPage) {
            ASSERT_TRUE(StepUntilTrue([&] { return !p1->IsPlaying(); })) << c.moment;
        }
        // Shows that the fixture's own subscription is there before the close, so the empty event
        // afterwards is the work of OnClose.
        EXPECT_FALSE(comic->ComicFinished.IsEmpty());
        comic->OnClose();
        // All pages are checked, not just the current one, because a subscription could be left on
        // a page already passed.
        for (const auto& [name, page] : comic->pages)
            EXPECT_TRUE(DynamicCastToAnimation(page)->GetFinishedEvent().IsEmpty()) << c.moment << " " << name;
        EXPECT_TRUE(comic->ComicFinished.IsEmpty()) << c.moment;
        RemoveRoots();
        AnimationUpdater::Clear();
    }
}

} // namespace
} // namespace comictest
