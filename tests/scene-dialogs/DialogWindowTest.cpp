/*
 * Drives the dialog window with view, scroll and portrait doubles and checks paging, fades,
 * portraits, intros and skipping. A test stores its lines under an upper-case id, opens the
 * dialog, then alternates clicks with small update steps and reads the doubles. Time moves only
 * through those steps, so delays are checked by stopping just before and just after them. The
 * profile, dialog lines, cheat mode and text table are reached through shared instances, so what a
 * test changes there can reach the next one.
 */
#include "DialogDoubles.h"
#include "state/CheatClass.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/TextTable.h"
#include "support/scene/SceneHarness.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

using namespace testsupport::scene;
using namespace dialogtest;
using Core::THolder;

namespace {

constexpr float kStep = 0.01f; // small, so that the frame each queued step waits for hardly counts

class DialogWindowTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // The portraits are registered before any dialog opens, and the display name is what the
        // placeholder {0} in a reply turns into.
        RegisterPortraits({"PLAYER", "PROFESSORKELLGARD"});
        CProfileManager::Instance().GetCurrentProfile().displayName = L"Tester";
        MakeView();
    }
    void TearDown() override
    {
        // The view leaves its parent and is released before the base class takes the scene down.
        view->Remove(false);
        view = nullptr;
        SceneTest::TearDown();
    }
    void MakeView()
    {
        // A test may call this again for a fresh window; the earlier view is taken out first so
        // that two never stand in the scene together.
        if (view) view->Remove(false);
        view = ViewDouble::Create();
        big = ScrollDouble::Create();
        small = ScrollDouble::Create();
        view->SetBigScroll(big);
        view->SetSmallScroll(small);
    }
    // Typing the word switches cheat mode over, so a second call turns it off again.
    void TypeInCheatWord()
    {
        for (wchar_t c : std::wstring(L"QUIMBEX"))
            CCheatClass::Instance().OnChar(c);
    }

    // Replaces the whole list for the id, and must come before Open, which builds the replies from
    // it.
    void Lines(std::vector<DialogLine> lines) { CGameData::Instance().GetDialogLines(L"TALK") = std::move(lines); }
    void Run(float seconds)
    {
        // The small margin absorbs float rounding: for 0.1 s, ten steps of 0.01 may add up to
        // slightly less than 0.1, and without the margin an eleventh step would run.
        for (float t = 0; t < seconds - 1e-4f; t += kStep)
            view->OnUpdate(kStep);
    }
    // Steps until the window is no longer busy; the seconds it took.
    float UntilIdle()
    {
        // The limit of 10 s makes a window that stays busy fail its test instead of looping for
        // good.
        float t = 0;
        for (; view->Busy && t < 10; t += kStep)
            view->OnUpdate(kStep);
        return t;
    }
    void Click() { view->OnClick({0, 0}, Core::Input::Key{}); }
    THolder<CDlgCharacter> Portrait(const wchar_t* id) { return view->Portraits[id]; }
    // Looks only at the parent: a portrait counts as shown while it hangs directly in the view,
    // even if it is still fading. The id must belong to a speaker of the opened dialog, because
    // the portrait is dereferenced.
    bool Shown(const wchar_t* id) { return Core::ParentContainerOf(*Portrait(id)).Get() == view.Get(); }

    THolder<ViewDouble> view;
    THolder<ScrollDouble> big, small;
};

// The id "talk" and the speaker "player" are given in lower case on purpose: the window finds the
// lines under "TALK" and reports "PLAYER".
TEST_F(DialogWindowTest, OpenSetsUpScrollsPortraitsAndTheHiddenSkipButton)
{
    Lines({{L"player", L"Hello.", L"POS:L"}, {L"PROFESSORKELLGARD", L"Hi.", L"POS:R"}});
    // Not opened yet: handing the scroll to the view is enough to make it transparent and move it
    // up to y = -100.
    EXPECT_EQ(small->GetAlpha(), 0);
    EXPECT_EQ(small->GetPosition().y, -100);
    view->Open(L"talk");
    EXPECT_EQ(view->DialogId, L"TALK");
    EXPECT_EQ(view->Replies.size(), 2u);
    EXPECT_EQ(view->GetCurrentSpeaker(), L"PLAYER");
    ASSERT_TRUE(view->skipLabel);
    EXPECT_EQ(view->skipLabel->GetText(), L"Skip");
    EXPECT_FALSE(view->skip->IsVisible());
    EXPECT_EQ(Portrait(L"PLAYER")->Side, CharacterPosition::Left);
    EXPECT_LT(Portrait(L"PLAYER")->GetScale().x, 0); // mirrored to stand on the left
    EXPECT_EQ(Portrait(L"PROFESSORKELLGARD")->Side, CharacterPosition::Right);
    EXPECT_TRUE(Portrait(L"PROFESSORKELLGARD")->Hidden);
}

TEST_F(DialogWindowTest, ClicksPageThroughWithSpeakerChangesTimed)
{
    Lines({{L"PLAYER", L"Hello.", L"POS:L"},
           {L"PROFESSORKELLGARD", L"Good day.", L"POS:L"},
           {L"PROFESSORKELLGARD", L"Indeed.", L""}});
    view->Open(L"TALK");
    // First page: portrait in at once (0.25 s wait), then the scroll's fade of 0.25 s.
    Run(0.1f);
    EXPECT_TRUE(view->Busy);
    Click(); // during the fade-in: nothing
    EXPECT_EQ(view->GetCurrentSpeaker(), L"PLAYER");
    UntilIdle();
    EXPECT_TRUE(Shown(L"PLAYER"));
    EXPECT_EQ(Portrait(L"PLAYER")->GetPosition().x, 100);
    EXPECT_FLOAT_EQ(small->GetAlpha(), 1);
    EXPECT_EQ(small->text->GetText(), L"Hello.");
    EXPECT_GT(small->GetScale().x, 0); // left side: not mirrored

    // Another speaker on the same side: old scroll and portrait out, new portrait, new scroll.
    Click();
    EXPECT_EQ(view->GetCurrentSpeaker(), L"PROFESSORKELLGARD");
    const float changed = UntilIdle();
    // Twice the 0.5 s of the same-speaker page further down, because the portraits have to change
    // as well as the scrolls. The tolerance of 0.1 s is ten steps, room for the frames that queued
    // steps wait.
    EXPECT_NEAR(changed, 1.0f, 0.1f);
    EXPECT_FALSE(Shown(L"PLAYER"));
    EXPECT_TRUE(Shown(L"PROFESSORKELLGARD"));
    EXPECT_EQ(small->text->GetText(), L"Good day.");

    // The same speaker and side: only the scroll is replaced; no POS keeps the first reply's side.
    EXPECT_EQ(view->Replies[2]->Side, CharacterPosition::Left);
    Click();
    const float same = UntilIdle();
    EXPECT_NEAR(same, 0.5f, 0.1f);
    EXPECT_TRUE(Shown(L"PROFESSORKELLGARD"));
    EXPECT_EQ(small->text->GetText(), L"Indeed.");

    Click(); // after the last page: everything fades out, finished 0.25 s later
    // The two runs bracket the 0.25 s delay: 0.2 s is too early, 0.3 s in total is past it.
    Run(0.2f);
    EXPECT_FALSE(view->Finished);
    Run(0.1f);
    EXPECT_TRUE(view->Finished);
    EXPECT_FALSE(Shown(L"PROFESSORKELLGARD"));
    EXPECT_EQ(view->GetCurrentSpeaker(), L"");
}

TEST_F(DialogWindowTest, ASideChangeMirrorsThePortraitAfterItsFadeOut)
{
    Lines({{L"PLAYER", L"Here.", L"POS:L"}, {L"PLAYER", L"There.", L"POS:R"}});
    view->Open(L"TALK");
    UntilIdle();
    const float before = Portrait(L"PLAYER")->GetScale().x;
    Click();
    // After 0.2 s the old portrait is still fading, so its scale must not have changed; by 0.3 s
    // the 0.25 s fade is over and the sign has flipped. Flipping earlier would show the figure
    // turning round on screen.
    Run(0.2f);
    EXPECT_EQ(Portrait(L"PLAYER")->GetScale().x, before);
    Run(0.1f);
    EXPECT_EQ(Portrait(L"PLAYER")->GetScale().x, -before);
    UntilIdle();
    EXPECT_EQ(Portrait(L"PLAYER")->GetPosition().x, 900);
    EXPECT_LT(small->GetScale().x, 0);       // right side: the scroll is mirrored...
    EXPECT_LT(small->text->GetScale().x, 0); // ...and its text mirrored back
    // The text label starts at x = 0 in the double; 50 is the x of its RightPos node.
    EXPECT_EQ(small->text->GetPosition().x, 50);
}

TEST_F(DialogWindowTest, NextBringsTheFollowingSpeakerAndLeaveTakesThePortraitAway)
{
    Lines({{L"PLAYER", L"Look.", L"POS:L;ACT:next"},
           {L"PROFESSORKELLGARD", L"I see.", L"POS:R;ACT:leave"},
           {L"PLAYER", L"Gone.", L""}});
    view->Open(L"TALK");
    EXPECT_TRUE(Shown(L"PROFESSORKELLGARD")); // at once, beside the first speaker
    UntilIdle();
    EXPECT_TRUE(Shown(L"PLAYER"));
    Click();
    UntilIdle();
    EXPECT_TRUE(Shown(L"PLAYER")); // the other side stays
    Click();
    // Hidden is set by the click itself, while the portrait stays in the view until its fade-out
    // has run, which is why Shown is checked only after UntilIdle.
    EXPECT_TRUE(Portrait(L"PROFESSORKELLGARD")->Hidden);
    UntilIdle();
    EXPECT_FALSE(Shown(L"PROFESSORKELLGARD"));
    EXPECT_EQ(small->text->GetText(), L"Gone.");
}

TEST_F(DialogWindowTest, LongPagesTakeTheBigScroll)
{
    // The two lengths sit on either side of the boundary: 120 characters still fit the small
    // scroll, 121 need the big one. Each pass makes a new view, so both scrolls start transparent
    // and the unused one must still be at 0.
    for (const auto& [length, useBig] : std::vector<std::pair<int, bool>>{{120, false}, {121, true}}) {
        MakeView();
        Lines({{L"PLAYER", std::wstring(length, L'a'), L"POS:L"}});
        view->Open(L"TALK");
        UntilIdle();
        EXPECT_FLOAT_EQ(big->GetAlpha(), useBig ? 1 : 0) << length;
        EXPECT_FLOAT_EQ(small->GetAlpha(), useBig ? 0 : 1) << length;
    }
}

TEST_F(DialogWindowTest, AnIntroShowsTheNameFromTheNextReplyOn)
{
    Lines({{L"PROFESSORKELLGARD", L"I am {0}'s host.", L"POS:R;ACT:intro"},
           {L"PROFESSORKELLGARD", L"Welcome.", L""},
           {L"PLAYER", L"Thanks.", L"POS:L"}});
    view->Open(L"TALK");
    UntilIdle();
    EXPECT_EQ(small->text->GetText(), L"I am Tester's host.");
    EXPECT_EQ(small->name->GetText(), L"");
    // Showing the intro does not yet mark the professor as known, so his name stays blank on this
    // page.
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().knownCharacters[L"PROFESSORKELLGARD"], 0);
    Click();
    UntilIdle();
    EXPECT_EQ(small->name->GetText(), L"Characters.PROFESSORKELLGARD"); // no name text in this test
    // The second reply names no side and keeps the first one's right side, so the name stands at
    // the x of RightPos.
    EXPECT_EQ(small->name->GetPosition().x, 50);
}

TEST_F(DialogWindowTest, SkipMarksTheRemainingIntrosAndFinishesAQuarterSecondLater)
{
    Lines({{L"PLAYER", L"One.", L"POS:L"}, {L"PROFESSORKELLGARD", L"Two.", L"POS:R;ACT:intro"}});
    view->Open(L"TALK");
    UntilIdle();
    view->Skip();
    EXPECT_TRUE(view->Busy);
    // The intro counts as seen at once, although its reply was never shown; otherwise a skipped
    // dialog would leave the speaker nameless later.
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().knownCharacters[L"PROFESSORKELLGARD"], 1);
    Run(0.2f);
    EXPECT_FALSE(view->Finished);
    Run(0.1f);
    EXPECT_TRUE(view->Finished);
}

TEST_F(DialogWindowTest, TypedSkipNeedsCheatMode)
{
    Lines({{L"PLAYER", L"One.", L"POS:L"}, {L"PLAYER", L"Two.", L""}});
    view->Open(L"TALK");
    UntilIdle();
    ASSERT_FALSE(CCheatClass::Instance().IsCheatMode());
    // Frame supplies the typed key and the following update reads it. Both letter cases are
    // covered, 's' here and 'S' below.
    Frame({0, 0, false, false, 0, 's'});
    view->OnUpdate(kStep);
    // One second is well past the quarter second a skip takes, so an accepted key would show as
    // Finished.
    Run(1);
    EXPECT_FALSE(view->Finished);
    EXPECT_FALSE(view->Busy);

    TypeInCheatWord();
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Frame({0, 0, false, false, 0, 'S'});
    view->OnUpdate(kStep);
    // Cheat mode can go off already, since the update above has taken the key and started the
    // skip.
    TypeInCheatWord(); // back off for the other tests
    EXPECT_TRUE(view->Busy);
    Run(0.3f);
    EXPECT_TRUE(view->Finished);
}

TEST_F(DialogWindowTest, AnEmptyDialogFinishesAQuarterSecondAfterOpen)
{
    // No lines are stored under this id, so the window closes without a click, after the same
    // delay as at the end of a normal dialog.
    view->Open(L"NOSUCHDIALOG");
    Run(0.2f);
    EXPECT_FALSE(view->Finished);
    Run(0.1f);
    EXPECT_TRUE(view->Finished);
}

TEST_F(DialogWindowTest, ASpeakerWithoutPortraitStillShowsItsText)
{
    Lines({{L"NOBODY", L"Who am I?", L""}});
    view->Open(L"TALK");
    UntilIdle();
    EXPECT_FALSE(view->Busy);
    EXPECT_EQ(small->text->GetText(), L"Who am I?");
    // A portrait entry exists even for an unregistered speaker: invisible, but placed like a real
    // one.
    EXPECT_FALSE(Portrait(L"NOBODY")->IsVisible());
    EXPECT_EQ(Portrait(L"NOBODY")->GetPosition().x, 900); // the right place when no side is given
}

// The demo content's dialog, read as the game reads it, played in the window.
TEST_F(DialogWindowTest, TheDemoDialogPlaysThrough)
{
    ASSERT_TRUE(UseDemoContent());
    // Set again once the demo content is in, because the last page is expected to end in this
    // name.
    CProfileManager::Instance().GetCurrentProfile().displayName = L"Tester";
    // A new game knows the professor already; forget him to watch the dialog's intro.
    CProfileManager::Instance().GetCurrentProfile().knownCharacters[L"PROFESSORKELLGARD"] = 0;
    Core::LoadTextTable("");
    LoadDialogsXml();
    ASSERT_TRUE(CGameData::Instance().dialogEndEvents.contains("ch0_professorsroom_entry"));
    EXPECT_EQ(CGameData::Instance().dialogEndEvents.find("ch0_professorsroom_entry")->second.event, "intro_done");

    view->Open(L"ch0_professorsroom_entry");
    Run(0.1f);
    Click(); // during the fade-in: nothing
    EXPECT_EQ(view->GetCurrentSpeaker(), L"PLAYER");
    std::vector<std::wstring> pages;
    std::vector<std::wstring> names;
    int bigPages = 0;
    // Each round waits for a page, records it and clicks on. The bound of ten clicks ends the loop
    // if the dialog never finishes, and the page count below then reports it.
    for (int clicks = 0; !view->Finished && clicks < 10; ++clicks) {
        UntilIdle();
        if (view->Finished) break;
        // During a page one scroll is opaque and the other transparent, so the big one's alpha
        // tells which holds the text.
        const bool isBig = big->GetAlpha() > 0.99f;
        bigPages += isBig;
        pages.push_back((isBig ? big : small)->text->GetText());
        names.push_back((isBig ? big : small)->name->GetText());
        Click();
        // Runs past the 0.25 s closing delay, so after the last page's click the loop condition
        // already sees Finished and records nothing twice.
        Run(0.3f);
    }
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[0], L"Hello Mr. Kellgard. May I come in?");
    // 130 characters are more than the small scroll's 120, so this is the one page counted in
    // bigPages.
    EXPECT_EQ(pages[3].size(), 130u);
    EXPECT_EQ(bigPages, 1);
    EXPECT_EQ(pages[4], L"Welcome aboard, Tester.");
    EXPECT_EQ(names[3], L"");                   // introduced by this reply...
    EXPECT_EQ(names[4], L"Professor Kellgard"); // ...named from the next one on
    EXPECT_TRUE(view->Finished);
    // The table is shared; the intro test above relies on finding no name text and getting the key
    // back instead.
    Core::GetTextTable().Clear();
}

} // namespace
