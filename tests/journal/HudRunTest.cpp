// The scripted run: the game screen's journal button opens the book over the demo room, the
// arrows turn it and it reopens on the spread where it was closed.
#include "support/JournalKit.h"
#include "game/screens/HelpScreen.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace journaltest {
namespace {

using Core::THolder;

TEST_F(JournalRunTest, TheHudButtonOpensTheDemoNotesAndTheArrowsTurnThem)
{
    StartWith(4, 0);
    // The profile must name the room and have the journal available before Play is pressed,
    // because the game screen is built from it.
    Profile().location = "ProfessorsRoom";
    Profile().journalAvailable = 1;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    ASSERT_TRUE(PressThroughRoomDialogs(*room));
    // So is the help page that a new player sees first.
    for (int i = 0; i < 5 && !TopAs<CGameScreen>(); ++i) {
        // Not every pass finds the help page on top, so the loop only clicks when it does, and it
        // gives up after five rounds instead of hanging.
        if (TopAs<CHelpScreen>()) ClickNamed(L"OkBtn");
        Settle();
        RunFrames(10);
    }
    ASSERT_TRUE(TopAs<CGameScreen>());

    const auto button = room->HudPart(L"JournalButton");
    ASSERT_TRUE(button && button->IsVisible());
    // The button's own origin turned into screen coordinates, so the click follows the HUD layout.
    ClickAt(button->LocalToWorld({0, 0}));
    THolder<CJournalScreen> journal = RunUntilTop<CJournalScreen>();
    ASSERT_TRUE(journal);
    Settle();
    RunFrames(10);
    // The room holds the open book; the wait after closing relies on this holder becoming empty.
    EXPECT_EQ(room->GetJournal(), THolder<Core::UI::CScreenBase>(journal));
    EXPECT_EQ(TextOf(journal->GetLeftPage()->GetJournalText()), L"Keep a journal");
    EXPECT_EQ(TextOf(journal->GetLeftPage()->GetText1()), Record(0));
    EXPECT_EQ(TextOf(journal->GetRightPage()->GetText1()), Record(1));

    ASSERT_TRUE(ClickNamed(L"NextButton"));
    RunFrames(20);
    // One press moves the left index from 0 to 6, where record 4 stands alone. The second press
    // has no further spread and must leave the index unchanged.
    EXPECT_EQ(journal->GetLeftIndex(), 6);
    EXPECT_EQ(TextOf(journal->GetLeftPage()->GetText1()), Record(4));
    EXPECT_EQ(TextOf(journal->GetLeftPage()->GetText2()), L"");
    ASSERT_TRUE(ClickNamed(L"NextButton"));
    RunFrames(20);
    EXPECT_EQ(journal->GetLeftIndex(), 6);

    ASSERT_TRUE(ClickNamed(L"CloseButton"));
    EXPECT_TRUE(RunUntil([&] { return TopAs<CGameScreen>() && !room->GetJournal(); }));
    // The place is kept in the profile, which is how the next, newly made book can open at 6.
    EXPECT_EQ(Profile().journalPage, 6);
    Settle();

    ClickAt(button->LocalToWorld({0, 0}));
    journal = RunUntilTop<CJournalScreen>();
    ASSERT_TRUE(journal);
    RunFrames(10);
    EXPECT_EQ(journal->GetLeftIndex(), 6);
    EXPECT_EQ(TextOf(journal->GetLeftPage()->GetText1()), Record(4));
    ASSERT_TRUE(ClickNamed(L"PrevButton"));
    RunFrames(20);
    EXPECT_EQ(journal->GetLeftIndex(), 0);
    // The whole run must also leave the error list empty.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace journaltest
