// The front-end screens as a new player meets them: the splash, the name editor with the typed name,
// the title, the options and their credits, the player list, the exit question, the bonus
// wallpapers, the room's opening dialog, the journal, the pause screen and the in-game menu. Each
// passes the pixel check and matches its reference picture.
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/SplashScreen.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"
#include "support/ReferencePicture.h"
#include "visible-play/ReferenceFolder.h"

#include <gmock/gmock.h>

using namespace Screens;

namespace {

using visibleplay::kReferences;

using namespace gamescreentest;
using Core::THolder;
using testing::IsEmpty;

class FrontEndPixelsRunTest : public GameRunTest {
protected:
    // The pixel check of the top screen, then its reference picture.
    void Look(const std::string& name)
    {
        testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        EXPECT_THAT(check.CheckScreen(Top()), IsEmpty()) << name;
        EXPECT_EQ(testsupport::CompareWithReference(
                      *engine, [&] { RunFrames(1); }, kReferences, name),
                  "");
    }
};

TEST_F(FrontEndPixelsRunTest, TheTitlesScreensAndDialogsShow)
{
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CEditPlayerScreen>()); }, 2000));
    Settle();
    Type(L"Player");
    Look("name-editor");
    PressKey(KeyEnter);
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CMainMenuScreen>()); }));
    Settle();

    ASSERT_TRUE(ClickNamed(L"ButtonOption"));
    ASSERT_TRUE(WaitFor<COptionsScreen>());
    Look("options");
    ASSERT_TRUE(ClickNamed(L"CreditsButton"));
    ASSERT_TRUE(RunUntilTop<CCreditsScreen>());
    RunFrames(20); // scrolling
    Look("credits");
    Click(512, 384);
    RunUntil([] { return !TopAs<CCreditsScreen>(); }, 12);
    ASSERT_TRUE(ClickNamed(L"OkButton"));
    ASSERT_TRUE(WaitFor<CMainMenuScreen>());

    ASSERT_TRUE(ClickNamed(L"ChangeUserButton"));
    ASSERT_TRUE(WaitFor<CChangePlayerScreen>());
    Look("player-list");
}

TEST_F(FrontEndPixelsRunTest, ThePauseAndTheInGameMenuShow)
{
    StartSeasonedPlayer();
    Profile().location = "ProfessorsRoom";
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    ClickAt(room->HudPart(L"MenuButton")->LocalToWorld({0, 0}));
    ASSERT_TRUE(WaitFor<CMenuScreen>());
    Look("game-menu");
    Application::Instance().OnFocusLost();
    ASSERT_TRUE(TopAs<CPauseScreen>());
    RunFrames(10);
    Look("pause");
    Application::Instance().OnFocusGained();
    RunFrames(7);
}

TEST_F(FrontEndPixelsRunTest, TheSplashShows)
{
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CSplashScreen>()); }, 20));
    RunFrames(10); // its fade-in
    Look("splash");
}

TEST_F(FrontEndPixelsRunTest, TheExitQuestionAndTheBonusShow)
{
    StartProgram();
    EXPECT_FALSE(engine->SimulateExitRequest());
    ASSERT_TRUE(RunUntilTop<CConfirmScreen>(20));
    Settle();
    Look("exit-question");
    ASSERT_TRUE(ClickNamed(L"NoButton"));
    ASSERT_TRUE(WaitFor<CMainMenuScreen>());
    ASSERT_TRUE(ClickNamed(L"ButtonBonus"));
    ASSERT_TRUE(WaitFor<CBonusScreen>());
    Look("bonus");
}

TEST_F(FrontEndPixelsRunTest, TheRoomsOpeningDialogAndTheJournalShow)
{
    StartProgram();
    Profile().location = "ProfessorsRoom";
    Profile().journalAvailable = 1;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    Settle();
    RunFrames(20); // the dialog's words
    Look("room-dialog");
    ASSERT_TRUE(PressThroughRoomDialogs(*room));
    ASSERT_TRUE(PressThroughHelp());
    const auto button = room->HudPart(L"JournalButton");
    ASSERT_TRUE(button && button->IsVisible());
    ClickAt(button->LocalToWorld({0, 0}));
    ASSERT_TRUE(RunUntilTop<CJournalScreen>());
    Settle();
    RunFrames(10);
    Look("journal");
}

} // namespace
