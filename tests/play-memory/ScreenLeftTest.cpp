// A screen or room the player leaves lets go of its pictures: once it has gone (and the next
// frame's sweep has run), the live textures and the loaded pictures are back at the count they had
// before it was entered. A picture kept past its screen would add to every later screen's memory.
#include "core2/LoadedSheets.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/MapScreen.h"
#include "LivePictures.h"
#include "support/GameRunKit.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

using Core::THolder;
using namespace Screens;
using playmemory::Live;

class ScreenLeftTest : public gamescreentest::GameRunTest {
protected:
    Live Now() const { return playmemory::LiveNow(*engine); }

    // Frames until the screens have changed and the sweep after the change has run.
    void SettleAfterChange()
    {
        Settle();
        RunFrames(10);
    }

    // The screen on top changed to the next one the factory makes, as the game changes screens.
    template <class T>
    THolder<T> ChangeTo(THolder<Core::IContainerR> factory)
    {
        ChangeScreen(Top(), std::move(factory), CreateFadeEffect(), true);
        const THolder<T> screen = RunUntilTop<T>();
        SettleAfterChange();
        return screen;
    }

    // The room on top left for the room at that location of the chapter, as the map's travel does;
    // the new room once it plays its scene, or empty.
    THolder<CGameScreen> TravelTo(const std::string& location)
    {
        const THolder<Core::UI::CScreenBase> old = Top();
        Profile().location = location;
        ChangeScreen(old, GameScreenFactory(), CreateFadeEffect(), true);
        RunUntil([&] {
            const auto room = TopAs<CGameScreen>();
            return room && room != old && room->GetPlayer();
        });
        SettleAfterChange();
        const THolder<CGameScreen> room = TopAs<CGameScreen>();
        return room != old ? room : nullptr;
    }

    // A seasoned player's room (the professor's, the prologue), entered from the title.
    THolder<CGameScreen> Room()
    {
        THolder<CGameScreen> room = PlayRoom("ProfessorsRoom", 0);
        if (!PressThroughHelp()) return nullptr;
        SettleAfterChange();
        return room;
    }
};

TEST_F(ScreenLeftTest, TheRoomLeftForTheTitleLetsGoOfItsPictures)
{
    StartSeasonedPlayer();
    SettleAfterChange();
    // A picture loads when it first shows: the Play button's glow, under the pointer, shows here.
    Pointer(kPlayX, kPlayY, 20);
    const Live title = Now();
    ASSERT_TRUE(PressPlay());
    PressThroughRoomDialogs(*TopAs<CGameScreen>());
    ASSERT_TRUE(PressThroughHelp());
    SettleAfterChange();
    EXPECT_GT(Now().textures, title.textures) << "the room shows pictures of its own";
    ASSERT_TRUE(ChangeTo<CMainMenuScreen>(MainMenuScreenFactory()));
    EXPECT_EQ(Now(), title);
}

TEST_F(ScreenLeftTest, TheMapLeftForTheRoomLetsGoOfItsPictures)
{
    ASSERT_TRUE(Room());
    // The first visit of the map loads what stays for the run (the map's standing pictures, its
    // font); the second is measured.
    ASSERT_TRUE(ChangeTo<CMapScreen>(MapScreenFactory()));
    ASSERT_TRUE(ChangeTo<CGameScreen>(GameScreenFactory()));
    const Live room = Now();
    ASSERT_TRUE(ChangeTo<CMapScreen>(MapScreenFactory()));
    EXPECT_NE(Now(), room) << "the map shows pictures of its own";
    ASSERT_TRUE(ChangeTo<CGameScreen>(GameScreenFactory()));
    EXPECT_EQ(Now(), room);
}

// From a chapter's first room to another of the chapter's rooms and back: the other room's
// pictures do not stay on top of the first's.
TEST_F(ScreenLeftTest, AnotherRoomLeftLetsGoOfItsPictures)
{
    ASSERT_TRUE(PlayRoom("ControlRoom", 1));
    ASSERT_TRUE(PressThroughHelp());
    // The first visits leave what the run keeps (the greeting and help page gone, the HUD's
    // standing pictures); the second round is measured.
    ASSERT_TRUE(TravelTo("TurbineEngineRoom"));
    ASSERT_TRUE(TravelTo("ControlRoom"));
    const Live first = Now();
    {
        const THolder<CGameScreen> other = TravelTo("TurbineEngineRoom");
        ASSERT_TRUE(other && other->GetPlayer());
        EXPECT_EQ(other->GetPlayer()->GetSceneName(), "TurbineEngineRoom_1");
        EXPECT_NE(Now(), first) << "the other room shows pictures of its own";
    }
    ASSERT_TRUE(TravelTo("ControlRoom"));
    EXPECT_EQ(Now(), first);
}

TEST_F(ScreenLeftTest, TheWallpapersClosedLetGoOfTheirPictures)
{
    StartSeasonedPlayer();
    SettleAfterChange();
    const Live title = Now();
    {
        const THolder<CBonusScreen> bonus = PushDialogWithOwnScene<CBonusScreen>();
        SettleAfterChange();
        for (std::size_t page = 1; page < bonus->GetPictures().size(); ++page) {
            bonus->ShowNext(nullptr, Core::Vector2{}, Core::Input::Key{});
            RunFrames(30);
        }
        EXPECT_GT(Now().textures, title.textures) << "the wallpapers show pictures of their own";
        bonus->Close(false);
    }
    SettleAfterChange();
    EXPECT_EQ(Now(), title);
}

} // namespace
