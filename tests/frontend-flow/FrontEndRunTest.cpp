// Scripted: the whole front end in the real program over the demo content and a fresh per-user
// folder, as a new player meets it. The splash pictures, the loading bar, the name editor of the
// first start, the menu with its options, credits, wallpapers and players, Play through the opening
// cut scene into the game and back by the in-game menu, the cheat keys into the room again by the
// map, the journal, and closing the window. Then a second start over the same folder.
#include "state/CheatClass.h"
#include "core2/GameSound.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/scene/MusicPlayer.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/SplashScreen.h"
#include "platform/SoundLayer.h"
#include "support/MapKit.h"
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <typeinfo>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

class FrontEndRunTest : public shipmaptest::MapRunTest {
protected:
    // Game data and the sound layer as a program starts with them: an earlier run in this process
    // left its players and shut the sound down.
    void SetUp() override
    {
        MapRunTest::SetUp();
        CGameData::Instance() = CGameData{};
        Core::GetGameSound().Restart(platform::CreateMixerSoundLayer());
    }
    void TearDown() override
    {
        MapRunTest::TearDown();
        CurrentCutSceneName().clear();
    }

    // The class of a screen without its namespace, as the trail records it; a layout is recorded as
    // the screen it derives from.
    static std::string ClassOf(const THolder<Core::UI::CScreenBase>& screen)
    {
        if (!screen) return "none";
        // "13CSplashScreen", or "N5Anims23CEditPlayerScreenLayoutE" for a layout over its screen: the
        // last name.
        const Core::UI::CScreenBase& object = *screen;
        const std::string name = typeid(object).name();
        std::string last;
        std::size_t at = name.rfind('N', 0) == 0 ? 1 : 0;
        while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]))) {
            std::size_t digits = 0;
            const std::size_t length = std::stoul(name.substr(at), &digits);
            last = name.substr(at + digits, length);
            at += digits + length;
        }
        const std::string layout = "Layout";
        if (last.size() > layout.size() && last.ends_with(layout)) last.resize(last.size() - layout.size());
        return last;
    }
    // Frames until a screen of that class is on top; each top screen met on the way is added to
    // the trail once.
    template <class T>
    THolder<T> FollowTo(int limit = 2000)
    {
        for (int i = 0; i < limit && !TopAs<T>(); ++i) {
            RunFrames(1);
            const std::string top = ClassOf(Top());
            if (m_trail.empty() || m_trail.back() != top) m_trail.push_back(top);
        }
        return TopAs<T>();
    }
    static bool Playing(const std::string& music)
    {
        for (int channel : Core::GetGameSound().GetChannels(music))
            if (!Core::GetGameSound().IsChannelFinished(channel)) return true;
        return false;
    }
    static std::wstring Greeting(const CMainMenuScreen& menu)
    {
        const auto label = menu.GetRole<Core::CLabel>(L"Label");
        return label ? label->GetText() : L"";
    }
    static std::vector<std::wstring> Rows(const CChangePlayerScreen& list)
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < list.GetListBox()->GetItemCount(); ++i)
            rows.push_back(list.GetListBox()->GetItemText(i));
        return rows;
    }
    std::vector<std::string> TextureErrors() const
    {
        std::vector<std::string> errors;
        for (const auto& line : engine->LogLines())
            if (line.find("ERROR: Texture not found (") != std::string::npos) errors.push_back(line);
        return errors;
    }
    void ClickHud(const CGameScreen& room, const wchar_t* part)
    {
        const auto button = room.HudPart(part);
        ASSERT_TRUE(button && button->IsVisible()) << Core::WideToUtf8(part);
        ClickAt(button->LocalToWorld({0, 0}));
    }
    // The game screen of the Play just pressed, its scene loaded and what a new player is shown
    // first pressed through.
    THolder<CGameScreen> EnterRoom()
    {
        RunUntil([] {
            auto game = TopAs<CGameScreen>();
            return game && game->GetPlayer();
        });
        const THolder<CGameScreen> room = TopAs<CGameScreen>();
        if (!room) return nullptr;
        Settle();
        if (!PressThroughRoomDialogs(*room) || !PressThroughHelp()) return nullptr;
        return room;
    }

    // The per-user folder as a first start leaves it: Ann made and current, then the program started
    // over it and followed to the menu.
    void StartAsAnn(std::int32_t journalNotes = 0)
    {
        CProfileManager::Instance().CreateProfile(L"Ann", false);
        CProfileManager::Instance().SelectProfile(L"Ann", false);
        Profile().journalEntry = journalNotes;
        CProfileManager::Instance().Save();
        CGameData::Instance() = CGameData{};
        StartApplication();
        ASSERT_TRUE(FollowTo<CMainMenuScreen>());
        Settle();
    }

    // Splash (a click skips the first picture), loading, then the name editor of a first start:
    // "Ann", Enter, and the menu greets her to the menu track.
    void FirstStart();
    // Options (the music volume, the credits and back), the wallpapers, then the players: Bob made
    // and deleted again.
    void MenuDialogs();
    // Play: the opening cut scene skipped comic by comic, the game, then the in-game menu's help and
    // its way back to the main menu.
    void PlayAndBack();
    // The cheat word and the key of the first chapter; Play leads straight into the game; the map
    // back into the room, the journal, and the window closed.
    void CheatMapJournalAndClose();

    std::vector<std::string> m_trail;
};

void FrontEndRunTest::FirstStart()
{
    StartApplication();
    const THolder<CSplashScreen> splash = FollowTo<CSplashScreen>(5);
    ASSERT_TRUE(splash);
    ASSERT_EQ(splash->GetEntries().size(), 2u);
    ASSERT_TRUE(splash->GetEntries()[0].skip);
    ASSERT_TRUE(RunUntil([&] { return splash->IsPictureShown(); }, 40));
    EXPECT_EQ(MusicPlayer::Instance().GetCurrentTrack(), "music/KORVANE_1");
    Click(512, 384);
    EXPECT_FALSE(splash->IsPictureShown()) << "the click starts the fade-out";
    // The second picture fades in long before the first one's time would have run out.
    EXPECT_TRUE(RunUntil([&] { return splash->GetCurrentIndex() == 1 && splash->IsPictureShown(); }, 24));

    const THolder<CEditPlayerScreen> editor = FollowTo<CEditPlayerScreen>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(m_trail, (std::vector<std::string>{"CSplashScreen", "CLoadingScreen", "CEditPlayerScreen"}));
    Settle();
    EXPECT_FALSE(editor->GetCancelButton()->IsVisible());
    EXPECT_TRUE(Playing("music/KORVANE_1")) << "the splash's music goes on through the loading";
    Type(L"Ann");
    PressKey(KeyEnter);
    const THolder<CMainMenuScreen> menu = WaitFor<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");
    EXPECT_NE(Greeting(*menu).find(L"Ann"), std::wstring::npos) << Core::WideToUtf8(Greeting(*menu));
    EXPECT_EQ(MusicPlayer::Instance().GetCurrentTrack(), "music/KORVANE_1");
    EXPECT_TRUE(Playing("music/KORVANE_1"));
}

void FrontEndRunTest::MenuDialogs()
{
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ClickNamed(L"ButtonOption"));
    const THolder<COptionsScreen> options = WaitFor<COptionsScreen>();
    ASSERT_TRUE(options);
    const THolder<Core::UI::CSlider> music = options->Options().Slider(L"MusicVolume");
    const float before = music->GetValue();
    const Core::Vector2 thumb = music->GetThumb()->LocalToWorld({0, 0});
    Pointer(thumb.x, thumb.y, 2);
    Pointer(thumb.x, thumb.y, 1, true);
    Pointer(thumb.x - 60, thumb.y, 2);
    Pointer(thumb.x - 60, thumb.y, 2, false, true);
    EXPECT_LT(music->GetValue(), before);
    EXPECT_EQ(Core::GetGameSound().GetGroupVolume(Core::CGameSound::MusicGroup),
              static_cast<int>(Profile().musicVolume));

    ASSERT_TRUE(ClickNamed(L"CreditsButton"));
    ASSERT_TRUE(RunUntilTop<CCreditsScreen>());
    RunFrames(20);
    Click(512, 384);
    ASSERT_TRUE(RunUntil([&] { return Top() == THolder<Core::UI::CScreenBase>(options); }, 40));
    Settle();
    ASSERT_TRUE(ClickNamed(L"OkButton"));
    ASSERT_EQ(WaitFor<CMainMenuScreen>(), menu);

    ASSERT_TRUE(ClickNamed(L"ButtonBonus"));
    const THolder<CBonusScreen> bonus = WaitFor<CBonusScreen>();
    ASSERT_TRUE(bonus);
    ASSERT_TRUE(ClickNamed(L"WalpaperRight"));
    EXPECT_TRUE(RunUntil([&] { return bonus->GetIndex() == 1 && bonus->GetRunningActions().empty(); }, 60));
    ASSERT_TRUE(ClickNamed(L"CloseButton"));
    ASSERT_EQ(WaitFor<CMainMenuScreen>(), menu);
    // The menu's parts that made room for the wallpapers are back.
    EXPECT_TRUE(RunUntil(
        [&] {
            const auto play = menu->GetRole<Core::UI::CControlBase>(L"ButtonPlay");
            return play && play->IsVisible() && play->GetAlpha() == 1.0f;
        },
        20));

    ASSERT_TRUE(ClickNamed(L"ChangeUserButton"));
    const THolder<CChangePlayerScreen> list = WaitFor<CChangePlayerScreen>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(ClickNamed(L"NewButton"));
    ASSERT_TRUE(WaitFor<CEditPlayerScreen>());
    Type(L"Bob");
    ASSERT_TRUE(ClickNamed(L"OkButton"));
    ASSERT_EQ(WaitFor<CChangePlayerScreen>(), list);
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Bob", L"Ann"}));
    EXPECT_EQ(list->GetListBox()->GetSelectedText(), L"Bob");
    ASSERT_TRUE(ClickNamed(L"DeleteButton"));
    ASSERT_TRUE(WaitFor<CConfirmScreen>());
    ASSERT_TRUE(ClickNamed(L"YesButton"));
    ASSERT_EQ(WaitFor<CChangePlayerScreen>(), list);
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Ann"}));
    ASSERT_TRUE(ClickNamed(L"OkButton"));
    ASSERT_EQ(WaitFor<CMainMenuScreen>(), menu);
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");
    EXPECT_NE(Greeting(*menu).find(L"Ann"), std::wstring::npos);
    EXPECT_TRUE(menu->IsEnabled());
}

void FrontEndRunTest::PlayAndBack()
{
    ASSERT_TRUE(ClickNamed(L"ButtonPlay"));
    const THolder<CCutSceneScreen> cut = WaitFor<CCutSceneScreen>();
    ASSERT_TRUE(cut);
    EXPECT_EQ(CurrentCutSceneName(), "CutScene0001");
    for (int skip = 0; skip < 3; ++skip) {
        ASSERT_EQ(Top(), THolder<Core::UI::CScreenBase>(cut)) << skip;
        Settle();
        ClickAt(kSkipX, kSkipY);
    }
    const THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(Profile().location, "ProfessorsRoom");

    ASSERT_NO_FATAL_FAILURE(ClickHud(*room, L"MenuButton"));
    const THolder<CMenuScreen> inGame = WaitFor<CMenuScreen>();
    ASSERT_TRUE(inGame);
    ASSERT_TRUE(ClickNamed(L"HelpButton"));
    ASSERT_TRUE(WaitFor<CHelpScreen>());
    ASSERT_TRUE(ClickNamed(L"OkBtn"));
    ASSERT_EQ(WaitFor<CMenuScreen>(), inGame);
    ASSERT_TRUE(ClickNamed(L"ExitButton"));
    ASSERT_TRUE(WaitFor<CMainMenuScreen>());
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 4);
    EXPECT_TRUE(RunUntil([] { return Playing("music/KORVANE_1"); }, 60));
}

void FrontEndRunTest::CheatMapJournalAndClose()
{
    ASSERT_TRUE(TopAs<CMainMenuScreen>());
    Type(L"QUIMBEX");
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Type(L"0");
    EXPECT_EQ(Profile().location, "ProfessorsRoom");
    EXPECT_EQ(Profile().chapter, 0);
    EXPECT_TRUE(Profile().mapAvailable);
    EXPECT_TRUE(Profile().journalAvailable);

    ASSERT_TRUE(ClickNamed(L"ButtonPlay"));
    m_trail.clear();
    ASSERT_TRUE(FollowTo<CGameScreen>(200));
    EXPECT_EQ(std::count(m_trail.begin(), m_trail.end(), "CCutSceneScreen"), 0) << "the opening was seen";
    THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);

    ASSERT_NO_FATAL_FAILURE(ClickHud(*room, L"MapButton"));
    const THolder<CMapScreen> map = WaitFor<CMapScreen>();
    ASSERT_TRUE(map);
    const THolder<Screens::CMapButton> professors = Room(*map, "ProfessorsRoom");
    ASSERT_TRUE(professors);
    ClickRoom(*professors);
    room = EnterRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(Profile().location, "ProfessorsRoom");

    ASSERT_NO_FATAL_FAILURE(ClickHud(*room, L"JournalButton"));
    const THolder<CJournalScreen> journal = WaitFor<CJournalScreen>();
    ASSERT_TRUE(journal);
    // Only notes beyond the first spread give the arrow a page to turn to.
    const bool more = Profile().journalEntry > 3;
    ASSERT_TRUE(ClickNamed(L"NextButton"));
    RunFrames(20);
    EXPECT_EQ(journal->GetLeftIndex(), more ? 6 : 0);
    ASSERT_TRUE(ClickNamed(L"CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return TopAs<CGameScreen>() && !room->GetJournal(); }));
    Settle();

    EXPECT_FALSE(engine->SimulateExitRequest()) << "closing the window asks first";
    const THolder<CConfirmScreen> question =
        Core::DynamicCast<CConfirmScreen>(Application::Instance().GetExitConfirm());
    ASSERT_TRUE(question);
    RunFrames(2);
    ASSERT_TRUE(ClickNamed(L"YesButton"));
    EXPECT_TRUE(RunUntil([] { return Core::UI::CScreenManager::Instance().IsEmpty(); }, 20));
    EXPECT_EQ(question->GetResult(), Core::UI::DialogResult::Yes);
}

TEST_F(FrontEndRunTest, ASavedPlayerStartsOnTheMenuWithoutTheEditor)
{
    ASSERT_NO_FATAL_FAILURE(StartAsAnn());
    EXPECT_EQ(m_trail, (std::vector<std::string>{"CSplashScreen", "CLoadingScreen", "CMainMenuScreen"}));
    EXPECT_NE(Greeting(*TopAs<CMainMenuScreen>()).find(L"Ann"), std::wstring::npos);
    EXPECT_TRUE(Playing("music/KORVANE_1"));
}

TEST_F(FrontEndRunTest, TheMenusDialogsComeAndGoOverIt)
{
    ASSERT_NO_FATAL_FAILURE(StartAsAnn());
    ASSERT_NO_FATAL_FAILURE(MenuDialogs());
}

TEST_F(FrontEndRunTest, PlayShowsTheOpeningOnceAndTheCheatKeysLeadToTheRoomAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartAsAnn(4));
    ASSERT_NO_FATAL_FAILURE(PlayAndBack());
    ASSERT_NO_FATAL_FAILURE(CheatMapJournalAndClose());
    EXPECT_EQ(TextureErrors(), std::vector<std::string>{});
}

TEST_F(FrontEndRunTest, ANewPlayerGoesThroughTheWholeFrontEndAndComesBackToTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(FirstStart());
    ASSERT_NO_FATAL_FAILURE(MenuDialogs());
    ASSERT_NO_FATAL_FAILURE(PlayAndBack());
    ASSERT_NO_FATAL_FAILURE(CheatMapJournalAndClose());

    // The program ends as the entry point ends it; the save names Ann as the current player.
    Application::Instance().Shutdown();
    m_started = false;
    CGameData::Instance() = CGameData{};
    ASSERT_TRUE(std::filesystem::exists(m_dir.Path() / "data/Quenlith/Setting"));
    CProfileManager::Instance().Load();
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");

    // A second start over the same folder knows her: no editor on the way to the menu.
    CGameData::Instance() = CGameData{};
    Core::GetGameSound().Restart(platform::CreateMixerSoundLayer());
    m_trail.clear();
    StartApplication();
    const THolder<CMainMenuScreen> menu = FollowTo<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(m_trail, (std::vector<std::string>{"CSplashScreen", "CLoadingScreen", "CMainMenuScreen"}));
    Settle();
    EXPECT_NE(Greeting(*menu).find(L"Ann"), std::wstring::npos);
    EXPECT_EQ(TextureErrors(), std::vector<std::string>{});
}

} // namespace
