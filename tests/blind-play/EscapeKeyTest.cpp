// Escape, screen by screen.
#include "blind-play/ScreenPixels.h"
#include "core2/TextTable.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "support/EscapeRun.h"

#include <gtest/gtest.h>

using namespace Screens;

// Escape in the real program, screen by screen, as a player presses it: it does what the screen's
// own way out does (closes a dialog, the book or the wallpapers, resumes from the in-game menu, opens
// that menu in a room, asks before leaving the title), and the ship map, left only by a room, says
// so at its foot.
namespace {

using Core::THolder;

class EscapeKeyRunTest : public gamescreentest::EscapeRunTest {
protected:
    void SetUp() override
    {
        EscapeRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    template <class T>
    THolder<T> Push()
    {
        const THolder<T> dialog = PushDialog<T>(Top());
        ShowDialogWithFade(Top(), THolder<Core::UI::CScreenBase>(dialog));
        return WaitFor<T>();
    }
};

TEST_F(EscapeKeyRunTest, OnTheFrontEndEscapeClosesTheDialogAndOnTheTitleAsksBeforeLeaving)
{
    StartSeasonedPlayer();
    ASSERT_TRUE(TopAs<CMainMenuScreen>());
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    for (const char* dialog : {"bonus", "options", "players"}) {
        SCOPED_TRACE(dialog);
        const std::string name = dialog;
        if (name == "bonus") menu->OnBonus(nullptr, {}, {});
        if (name == "options") menu->OnOptions(nullptr, {}, {});
        if (name == "players") menu->OnProfiles(nullptr, {}, {});
        RunFrames(2);
        Settle();
        ASSERT_NE(Top(), THolder<Core::UI::CScreenBase>(menu)) << "the dialog did not open";
        Escape();
        EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(menu));
        EXPECT_EQ(Open<CBonusScreen>() + Open<COptionsScreen>() + Open<CChangePlayerScreen>(), 0);
    }
    // On the title Escape is Exit: the question comes, and Escape on it answers No.
    Escape();
    ASSERT_TRUE(TopAs<CConfirmScreen>());
    Escape();
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(menu));
    EXPECT_EQ(Open<CConfirmScreen>(), 0);
    EXPECT_TRUE(TopAs<CMainMenuScreen>()) << "the program has ended";
}

TEST_F(EscapeKeyRunTest, InARoomEscapeOpensTheMenuResumesAndClosesTheJournalAndHelp)
{
    StartSeasonedPlayer();
    Profile().journalAvailable = 1;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    ASSERT_TRUE(PressThroughRoomDialogs(*room));
    ASSERT_TRUE(PressThroughHelp());
    Settle();

    Escape();
    ASSERT_TRUE(TopAs<CMenuScreen>()) << "Escape in a room opens the in-game menu";
    Escape();
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(room)) << "Escape on the in-game menu resumes";

    ASSERT_TRUE(Push<CJournalScreen>());
    Escape();
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(room)) << "Escape closes the journal";
    ASSERT_TRUE(Push<CHelpScreen>());
    Escape();
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(room)) << "Escape closes the help page";
}

// The map keeps its one way out, a room: Escape leaves it as it is, and the line at its foot says
// how to leave, whole on the screen and over everything of the map.
TEST_F(EscapeKeyRunTest, TheMapIsLeftByARoomAndSaysSo)
{
    const THolder<CMapScreen> map = OpenShipMap();
    ASSERT_TRUE(map);
    ExpectEscapeKeepsMap(map);
    const THolder<Core::CLabel> hint = map->GetHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetText(), Core::GetText(L"MapHint", L"UI"));
    EXPECT_NE(hint->GetText(), L"UI.MapHint") << "the line has no words";
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_EQ(check.CheckTextInside("the map's line", THolder<Core::CComponent>(hint)), std::vector<std::string>{});
    EXPECT_EQ(check.CheckUncovered("the map's line", THolder<Core::CComponent>(hint)), std::vector<std::string>{});
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "map-hint");
}

// A new player presses Play as soon as the title shows, while it still fades in: the press counts.
TEST_F(EscapeKeyRunTest, PlayPressedWhileTheTitleFadesInStartsTheGame)
{
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return TopAs<CMainMenuScreen>() || TopAs<CEditPlayerScreen>(); }, 2000));
    if (TopAs<CEditPlayerScreen>()) {
        Settle();
        Type(L"Player");
        PressKey(KeyEnter);
        ASSERT_TRUE(RunUntil([] { return bool(TopAs<CMainMenuScreen>()); }));
    }
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->IsEnabled()) << "the title is already shown: the press would not fall in its fade";
    ClickAt(kPlayX, kPlayY);
    EXPECT_TRUE(RunUntil([] { return TopAs<CCutSceneScreen>() || TopAs<CGameScreen>(); }))
        << "the press on Play was lost";
}

} // namespace
