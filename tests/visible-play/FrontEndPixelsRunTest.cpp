// The front-end screens as a new player meets them: the name editor with the typed name, the title,
// the options and their credits, the player list, the pause screen and the in-game menu. Each passes
// the pixel check and matches its reference picture.
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/PauseScreen.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"
#include "support/ReferencePicture.h"

#include <gmock/gmock.h>

namespace {

const std::string kReferences = std::string(QUENLITH_SOURCE_DIR) + "/tests/visible-play/reference";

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
        EXPECT_EQ(testsupport::CompareWithReference(*engine, [&] { RunFrames(1); },
                                                    kReferences, name),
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

} // namespace
