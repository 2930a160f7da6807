// The main menu over the demo content with a named player: the greeting, the icebergs, Play's
// three ways, the options, the bonus fades, the cheat keys, the player list closing without a
// named player, and the loading screen's never-shown copy going away.
#include "families/layouts/MainMenu.h"
#include "state/CheatClass.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/GameRunKit.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/scene/MusicPlayer.h"
#include "game/screens/NextScreens.h"
#include <algorithm>
#include <cstdlib>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

// The iceberg draws a test scripts, in order.
std::vector<int>& ScriptedDraws()
{
    // The list lives for the whole test program and is shared by the tests, so whoever scripts
    // draws replaces its contents outright instead of adding to them.
    static std::vector<int> draws;
    return draws;
}
// A plain function, because SetRandomFunction is given its address and a pointer has nowhere to
// keep a list; the draws therefore sit in ScriptedDraws. Each call takes the front value off. Once
// the list is used up it returns 0, so a pass that draws more often than the script expects goes
// on with zeros and fails in the comparison instead of reading past the end.
int NextScriptedDraw()
{
    std::vector<int>& draws = ScriptedDraws();
    const int draw = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.erase(draws.begin());
    return draw;
}

class MainMenuScreenTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        // These flags are static and outlive a menu object, so without the reset a logo read in
        // one test would still count as read in the next.
        CMainMenuScreen::logoFileRead = false; // each test is a run of its own
        CMainMenuScreen::showProfessorLogo = false;
    }
    void TearDown() override
    {
        // The draw hook is static too. Left in place, NextScriptedDraw would go on serving later
        // tests, which with an empty list would get 0 for every iceberg.
        CMainMenuScreen::SetRandomFunction(nullptr);
        SetCheatMode(false);
        GameRunTest::TearDown();
    }

    // The program up to a settled main menu greeting Ann, a new player: the first menu may come
    // before the name, so the test changes to a fresh one.
    THolder<CMainMenuScreen> OpenMenu()
    {
        // The order matters: the application runs first, then Ann is created and selected, and
        // only the second menu is certain to be built with her name. The result is null when no
        // menu comes up, so each test that uses the menu asserts it first.
        StartApplication();
        CProfileManager::Instance().CreateProfile(L"Ann", false);
        CProfileManager::Instance().SelectProfile(L"Ann", false);
        const THolder<CMainMenuScreen> first = RunUntilTop<CMainMenuScreen>();
        Settle();
        if (!first) return nullptr;
        ChangeScreen(THolder<Core::UI::CScreenBase>(first), MainMenuScreenFactory(), CreateNothingEffect(), true);
        // Waiting for just any main menu would end at once, since the first one is still on top
        // when the change is requested. The comparison with the first holds out for the new
        // object.
        RunUntil([&] { return TopAs<CMainMenuScreen>() && TopAs<CMainMenuScreen>() != first; });
        Settle();
        return TopAs<CMainMenuScreen>();
    }
    static void SetCheatMode(bool on)
    {
        // The same word is typed for switching on and for switching off, so it must go in only
        // when the present state differs from the wanted one. Calling this twice with the same
        // value types nothing the second time.
        if (CCheatClass::Instance().IsCheatMode() != on)
            for (wchar_t c : std::wstring(L"QUIMBEX"))
                CCheatClass::Instance().OnChar(c);
    }
    static THolder<Core::CComponent> Part(const THolder<CMainMenuScreen>& menu, const std::wstring& name)
    {
        return menu->GetRole<Core::CComponent>(name);
    }
    static std::vector<THolder<Core::CComponent>> Places(const THolder<CMainMenuScreen>& menu)
    {
        return menu->GetRole<Anims::CIceBergs>(L"IceBergs")->GetIcebergPlaces();
    }
    // Per place: the index of its iceberg picture, or -1 when empty.
    static std::vector<int> Icebergs(const THolder<CMainMenuScreen>& menu)
    {
        // Reads the band back from what is really in the places, not from the draws: each place is
        // a container holding no child or one sprite. The check for at most one child also catches
        // a pass that adds new sprites without clearing the old.
        std::vector<int> shown;
        const auto& textures = menu->GetIcebergTextures();
        for (const THolder<Core::CComponent>& place : Places(menu)) {
            const auto& children = Core::DynamicCast<Core::CContainer>(place)->GetChildren();
            EXPECT_LE(children.size(), 1u);
            if (children.empty()) {
                shown.push_back(-1);
                continue;
            }
            const THolder<Core::CSprite> sprite = Core::DynamicCast<Core::CSprite>(children.front());
            // The picture is recognised by its texture being the same object as one in the menu's
            // list. A texture that is not in the list gives the list's size, 3 with the demo
            // content, and not -1, so it can't be mistaken for an empty place.
            const auto at = std::find(textures.begin(), textures.end(), sprite->GetResource());
            shown.push_back(static_cast<int>(at - textures.begin()));
            // The sprite's scale is its size in pixels, so it has to follow the texture it was
            // given; a scale kept from another iceberg would stretch the picture.
            EXPECT_EQ(sprite->GetScale().x, static_cast<float>(sprite->GetResource()->GetWidth()));
            EXPECT_EQ(sprite->GetScale().y, static_cast<float>(sprite->GetResource()->GetHeight()));
        }
        return shown;
    }
    static bool IsOpen(const THolder<Core::UI::CScreenBase>& screen)
    {
        // Searches the whole screen stack and not just its top, so a menu lying under a dialog
        // still counts as open.
        const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
        return std::find(screens.begin(), screens.end(), screen) != screens.end();
    }
};

TEST_F(MainMenuScreenTest, GreetsThePlayerAndStandsAtTheCentreWithItsButtonsBound)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetRole<Core::CLabel>(L"Label")->GetText(), L"Welcome aboard, Ann!");
    EXPECT_EQ(menu->GetPosition().x, 512.0f);
    EXPECT_EQ(menu->GetPosition().y, 384.0f);
    EXPECT_TRUE(menu->GetForceRemoveFlag());
    EXPECT_EQ(menu->GetIcebergTextures().size(), 3u);
    THolder<Core::CSprite> professor;
    ASSERT_TRUE(Core::DynamicCast<Anims::CMainMenuScreenLayout>(menu)->GetProfessorLogo(professor));
    EXPECT_TRUE(professor->IsVisible()) << "the demo's Logo.xml shows it";
    EXPECT_FALSE(Logged("Texture not found ("));
    // Exactly one handler per button: none would leave the button dead, and two would run its
    // action twice for one click.
    for (const wchar_t* button : {L"ButtonPlay", L"ButtonOption", L"ChangeUserButton", L"ButtonExit", L"ButtonBonus"})
        EXPECT_EQ(menu->GetRole<Core::UI::CControlBase>(button)->GetClickEvent().Size(), 1u) << button;
    // The splash asked for the menu track; the menu asks for nothing.
    EXPECT_EQ(MusicPlayer::Instance().GetCurrentTrack(), "music/KORVANE_1");
}

TEST_F(MainMenuScreenTest, AnIcebergThatRepeatsItsNeighbourLeavesItsPlaceEmpty)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Installed only after the menu has opened and settled, so the passes made on the way there
    // don't use up scripted draws.
    CMainMenuScreen::SetRandomFunction(&NextScriptedDraw);
    struct Case {
        std::vector<int> draws, shown;
    };
    // A draw is taken modulo the three textures and dropped when it equals the last picture
    // placed. In the second row 4, 1, 5, 3, 0, 6, 2, 8 become 1, 1, 2, 0, 0, 0, 2, 2, which leaves
    // 1, empty, 2, 0, empty, empty, 2, empty. An empty place doesn't reset the comparison: in the
    // third row all the twos after the first stay out.
    const std::vector<Case> cases = {
        {{0, 0, 1, 2, 2, 2, 1, 0}, {0, -1, 1, 2, -1, -1, 1, 0}},
        {{4, 1, 5, 3, 0, 6, 2, 8}, {1, -1, 2, 0, -1, -1, 2, -1}},
        {{2, 2, 2, 2, 2, 2, 2, 2}, {2, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        ScriptedDraws() = c.draws;
        menu->OnIcebergsLoop(nullptr);
        EXPECT_EQ(Icebergs(menu), c.shown) << ::testing::PrintToString(c.draws);
    }
}

TEST_F(MainMenuScreenTest, NeighbouringIcebergsDifferOnEveryPassOfTheBand)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        // Goes through the band's own finished event instead of calling OnIcebergsLoop, so it also
        // proves that the menu is bound to that event.
        menu->GetRole<Anims::CIceBergs>(L"IceBergs")->GetFinishedEvent().Invoke(nullptr);
        const std::vector<int> shown = Icebergs(menu);
        ASSERT_EQ(shown.size(), 8u);
        // No shown index is -1, so the first iceberg has nothing to collide with.
        int previous = -1;
        for (int index : shown) {
            // Empty places are skipped without touching previous, so pictures are compared across
            // a gap as well: 2, empty, 2 would fail.
            if (index < 0) continue;
            EXPECT_NE(index, previous) << "seed " << seed;
            previous = index;
        }
        EXPECT_GE(shown.front(), 0) << "the first place always gets one";
    }
}

TEST_F(MainMenuScreenTest, PlayAfterAFinishedGameOpensThePlayerListAndStartsNothing)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    Profile().gameCompleted = 1;
    // Counted before the click, because starting a game would add a state for its scene; an equal
    // count afterwards shows that Play started none.
    const std::size_t states = Profile().scenes.size();
    ASSERT_TRUE(ClickNamed(L"ButtonPlay"));
    const THolder<CChangePlayerScreen> list = RunUntilTop<CChangePlayerScreen>();
    ASSERT_TRUE(list);
    Settle();
    EXPECT_EQ(menu->GetPlayerDialog(), list);
    // The list has the menu as its owner, and the menu stays in the stack beneath it, disabled,
    // instead of being replaced as it is when a game starts.
    EXPECT_EQ(list->GetSceneOwner(), THolder<Core::UI::CScreenBase>(menu));
    EXPECT_TRUE(IsOpen(menu));
    EXPECT_FALSE(menu->IsEnabled());
    EXPECT_EQ(Profile().scenes.size(), states);
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 4);
}

TEST_F(MainMenuScreenTest, TheOpeningCutSceneComesOnceAndOnlyTheGameAddsTheLocation)
{
    THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(Profile().location, "ProfessorsRoom");
    // Without its state the room counts as never visited, which is what makes Play show the
    // opening cut scene. The name is cleared as well, so that the value checked below can only
    // come from this click.
    Profile().scenes.erase("ProfessorsRoom_0");
    CurrentCutSceneName().clear();

    Profile().pendingDialogId.clear();
    ASSERT_TRUE(ClickNamed(L"ButtonPlay"));
    THolder<Core::UI::CScreenBase> leaving = RunUntilTop<CCutSceneScreen>();
    ASSERT_TRUE(leaving);
    EXPECT_EQ(CurrentCutSceneName(), "CutScene0001");
    // The visit is already recorded while the cut scene is still running, so the later passes find
    // it and go straight to the game.
    EXPECT_EQ(Profile().scenes.at("ProfessorsRoom_0").visited, 1);
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 2);
    // Noted while it plays, until it has played to its end; the room only once the game has it.
    EXPECT_EQ(Profile().visitedLocations, (std::vector<std::string>{"MainMenu", "CutScene0001"}));
    EXPECT_FALSE(IsOpen(menu));
    SkipCutScenes();
    leaving = RunUntilTop<CGameScreen>();
    ASSERT_TRUE(leaving);
    // The cut scene's name has left the list again and the room has taken its place.
    EXPECT_EQ(Profile().visitedLocations, (std::vector<std::string>{"MainMenu", "ProfessorsRoom"}));

    // Returns to the menu and presses Play twice more. Neither pass may show the cut scene or add
    // a second "ProfessorsRoom" to the visited locations.
    for (int pass = 0; pass < 2; ++pass) {
        Settle();
        ChangeScreen(leaving, MainMenuScreenFactory(), CreateNothingEffect(), true);
        menu = RunUntilTop<CMainMenuScreen>();
        ASSERT_TRUE(menu);
        Settle();
        // The name survives the cut scene it belonged to, so it has to be emptied here for the
        // check after the click to mean that Play chose none.
        CurrentCutSceneName().clear();
        ASSERT_TRUE(ClickNamed(L"ButtonPlay"));
        leaving = RunUntilTop<CGameScreen>();
        ASSERT_TRUE(leaving) << pass;
        EXPECT_TRUE(CurrentCutSceneName().empty());
        EXPECT_EQ(Profile().visitedLocations, (std::vector<std::string>{"MainMenu", "ProfessorsRoom"})) << pass;
    }
}

TEST_F(MainMenuScreenTest, AKeyTheSceneTableLacksIsNotAddedToItButToTheProfile)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Location and chapter are joined to the key "Nowhere_9", which has no scene definition.
    // Looking it up must not insert an empty definition, as indexing a map would, while the
    // player's profile does gain a state under that key.
    Profile().location = "Nowhere";
    Profile().chapter = 9;
    const std::size_t defs = CGameData::Instance().scenes.size();
    menu->OnPlay(nullptr, {}, Core::Input::KeyNone);
    ClearScreenTransitions(); // the game screen itself is not this test's business
    EXPECT_EQ(CGameData::Instance().scenes.size(), defs);
    EXPECT_TRUE(Profile().scenes.contains("Nowhere_9"));
    EXPECT_EQ(Profile().visitedLocations, (std::vector<std::string>{"MainMenu", "Nowhere"}));
}

TEST_F(MainMenuScreenTest, OptionsOpenOverTheMenuWithoutAHolderAndLeaveItEnabled)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ClickNamed(L"ButtonOption"));
    const THolder<COptionsScreen> options = RunUntilTop<COptionsScreen>();
    ASSERT_TRUE(options);
    Settle();
    EXPECT_EQ(options->GetSceneOwner(), THolder<Core::UI::CScreenBase>(menu));
    EXPECT_EQ(options->GetScene(), menu->GetScene());
    // The dialog has no close handler, so the menu's return to the enabled state, checked below,
    // doesn't depend on one. While the options are open the menu is disabled.
    EXPECT_EQ(options->GetCloseEvent().Size(), 0u);
    EXPECT_FALSE(menu->IsEnabled());
    CloseDialogWithFade(THolder<Core::UI::CScreenBase>(options));
    // The same menu object must come back to the top, not a newly built one.
    ASSERT_EQ(RunUntilTop<CMainMenuScreen>(), menu);
    Settle();
    EXPECT_TRUE(menu->IsEnabled());
}

TEST_F(MainMenuScreenTest, ExitAsksAsClosingTheWindowDoes)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    // A precondition: the test is about a profile that has the question before leaving switched
    // on.
    ASSERT_EQ(Profile().confirmExit, 1);
    ASSERT_TRUE(ClickNamed(L"ButtonExit"));
    ASSERT_TRUE(RunUntilTop<CConfirmScreen>(40));
    EXPECT_TRUE(IsOpen(menu));
}

TEST_F(MainMenuScreenTest, TheBonusScreenHidesSevenPartsThatComeBackOverAFifthOfASecond)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ClickNamed(L"ButtonBonus"));
    const THolder<CBonusScreen> bonus = RunUntilTop<CBonusScreen>();
    ASSERT_TRUE(bonus);
    EXPECT_EQ(menu->GetBonusDialog(), bonus);
    EXPECT_FALSE(menu->IsEnabled());
    // Caught in the middle of the fade: the parts are still visible, with an alpha strictly
    // between 0 and 1. This also shows that their fades keep running although the menu itself is
    // disabled.
    for (const std::wstring& name : CMainMenuScreen::BonusHiddenParts()) {
        EXPECT_TRUE(Part(menu, name)->IsVisible()) << name;
        EXPECT_LT(Part(menu, name)->GetAlpha(), 1.0f) << name << " fading while the menu is disabled";
        EXPECT_GT(Part(menu, name)->GetAlpha(), 0.0f) << name;
    }
    RunFrames(8); // past the 0.3 s fade
    for (const std::wstring& name : CMainMenuScreen::BonusHiddenParts())
        EXPECT_FALSE(Part(menu, name)->IsVisible()) << name;
    // The icebergs are not among the hidden parts and stay visible behind the bonus screen.
    EXPECT_TRUE(Part(menu, L"IceBergs")->IsVisible());

    CloseDialogWithFade(THolder<Core::UI::CScreenBase>(bonus));
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(bonus); }));
    EXPECT_FALSE(menu->GetBonusDialog());
    // As soon as the bonus screen has gone the parts are visible again, but near the start of
    // their fade. The bound of 0.3 leaves room for the frame in which the screen closed.
    for (const std::wstring& name : CMainMenuScreen::BonusHiddenParts()) {
        EXPECT_TRUE(Part(menu, name)->IsVisible()) << name;
        EXPECT_LT(Part(menu, name)->GetAlpha(), 0.3f) << name;
    }
    RunFrames(2);
    for (const std::wstring& name : CMainMenuScreen::BonusHiddenParts()) {
        EXPECT_GT(Part(menu, name)->GetAlpha(), 0.0f) << name;
        EXPECT_LT(Part(menu, name)->GetAlpha(), 1.0f) << name;
    }
    // Six frames after the close, counting the two above, the fade must have ended at exactly 1.
    RunFrames(4);
    for (const std::wstring& name : CMainMenuScreen::BonusHiddenParts())
        EXPECT_EQ(Part(menu, name)->GetAlpha(), 1.0f) << name;
}

TEST_F(MainMenuScreenTest, CheatKeysMoveThePlayerToAChapterStartAndOpenMapAndJournal)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    SetCheatMode(true);
    struct Case {
        wchar_t key;
        const char* location;
        int chapter;
    };
    // The digits 0 to 6 lead to the chapter of the same number, and D in either case to "Dialogs"
    // with chapter 0. The last two rows are keys that move nobody; their location and chapter are
    // merely the values the loop puts in beforehand.
    const std::vector<Case> cases = {
        {L'0', "ProfessorsRoom", 0},
        {L'1', "ControlRoom", 1},
        {L'2', "ThirdClassGeneralRoom", 2},
        {L'3', "FirstClassStaircase", 3},
        {L'4', "ForecastleWellDeck", 4},
        {L'5', "FirstClassParlorSuite", 5},
        {L'6', "SmokeRoom", 6},
        {L'D', "Dialogs", 0},
        {L'd', "Dialogs", 0},
        {L'x', "Dialogs", 0},
        {L'7', "Dialogs", 0},
    };
    for (const Case& c : cases) {
        // Values that no row expects, so a key that ought to move the player can't pass by leaving
        // the profile as it was.
        Profile().location = "Elsewhere";
        Profile().chapter = 42;
        if (c.key == L'x' || c.key == L'7') { // no row: nothing moves
            Profile().location = c.location;
            Profile().chapter = c.chapter;
        }
        // Cleared for every key, since in cheat mode even x and 7, which move nobody, have to make
        // the map and the journal available.
        Profile().mapAvailable = Profile().journalAvailable = 0;
        menu->OnChar(c.key);
        EXPECT_EQ(Profile().location, c.location) << char(c.key);
        EXPECT_EQ(Profile().chapter, c.chapter) << char(c.key);
        EXPECT_EQ(Profile().mapAvailable, 1) << char(c.key);
        EXPECT_EQ(Profile().journalAvailable, 1) << char(c.key);
    }
    // T flips the setting and so does t, so two presses end where they began whatever the starting
    // value: from 0 it goes to 1 and back to 0.
    const std::uint8_t limit = Profile().itemListUnlimited;
    menu->OnChar(L'T');
    EXPECT_EQ(Profile().itemListUnlimited, limit ? 0 : 1);
    menu->OnChar(L't');
    EXPECT_EQ(Profile().itemListUnlimited, limit);
}

TEST_F(MainMenuScreenTest, CheatKeysAreIgnoredOutsideCheatModeAndUnderADialog)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Covers the three things the typed keys would change: 3 moves the player and opens the map, T
    // flips the item list.
    const auto unchanged = [&](const char* when) {
        EXPECT_EQ(Profile().location, "ProfessorsRoom") << when;
        EXPECT_EQ(Profile().mapAvailable, 0) << when;
        EXPECT_EQ(Profile().itemListUnlimited, 0) << when;
    };
    Profile().itemListUnlimited = 0;
    Type(L"3T");
    unchanged("no cheat mode");

    SetCheatMode(true);
    ASSERT_TRUE(ClickNamed(L"ChangeUserButton"));
    ASSERT_TRUE(RunUntilTop<CChangePlayerScreen>());
    Settle();
    ASSERT_FALSE(menu->IsEnabled());
    Type(L"3T");
    // Typed keys might simply not reach a menu that lies under a dialog. Calling the handler
    // directly shows that the menu itself refuses them while it is disabled.
    menu->OnChar(L'4');
    unchanged("under the player list");
}

TEST_F(MainMenuScreenTest, ThePlayerListClosingWithoutANamedPlayerStillGivesTheMenuBack)
{
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Remembered before the list opens, so that the checks at the end show the music to be the
    // same after opening and closing it.
    const std::string track = MusicPlayer::Instance().GetCurrentTrack();
    const std::int32_t mode = MusicPlayer::Instance().GetMode();
    ASSERT_TRUE(ClickNamed(L"ChangeUserButton"));
    const THolder<CChangePlayerScreen> list = RunUntilTop<CChangePlayerScreen>();
    ASSERT_TRUE(list);
    Settle();
    CGameData::Instance().currentProfileName.clear(); // as if no player were chosen
    CloseDialogWithFade(THolder<Core::UI::CScreenBase>(list));
    ASSERT_EQ(RunUntilTop<CMainMenuScreen>(), menu);
    Settle();
    EXPECT_TRUE(menu->IsEnabled());
    EXPECT_FALSE(menu->GetPlayerDialog());
    EXPECT_EQ(menu->GetRole<Core::CLabel>(L"Label")->GetText(),
              Core::GetText(L"GreetingNoName", L"UI")); // no empty name
    EXPECT_EQ(MusicPlayer::Instance().GetCurrentTrack(), track);
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), mode);
    EXPECT_FALSE(Logged("Ingame4Final"));
    EXPECT_FALSE(Logged("Main_Final"));
}

TEST_F(MainMenuScreenTest, TheLoadingScreensCopyGoesAwayUnshownBuiltOrNot)
{
    OpenMenu();
    const std::size_t screens = Core::UI::CScreenManager::Instance().GetScreens().size();
    WarmUpQueue& queue = WarmUpQueue::Instance();
    // No build step done, some of them done, and a number meant to be large enough to finish; the
    // inner loop stops early once the queue is empty.
    for (int built : {0, 5, 1000}) {
        // The test's own holder keeps the copy alive past its removal, so its members can still be
        // examined afterwards.
        THolder<CMainMenuScreen> copy = CMainMenuScreen::CreateStepwise();
        for (int step = 0; step < built && !queue.IsEmpty(); ++step)
            queue.ProcessOne();
        // Unlike the opened menu, where this flag is set, the copy must not carry it at any stage
        // of its building.
        EXPECT_FALSE(copy->GetForceRemoveFlag()) << built;
        copy->Remove(false);
        copy->Close(false); // a second close finds nothing left to do
        // Steps still waiting when the copy was removed now run. They must neither put it among
        // the screens nor fill its textures again.
        while (!queue.IsEmpty())
            queue.ProcessOne();
        EXPECT_EQ(Core::UI::CScreenManager::Instance().GetScreens().size(), screens) << built;
        EXPECT_TRUE(copy->GetIcebergTextures().empty());
        EXPECT_FALSE(copy->GetPlayerDialog());
    }
    // Gives anything put off to a later frame the chance to appear before the real menu is checked
    // to be still on top.
    RunFrames(2);
    EXPECT_TRUE(TopAs<CMainMenuScreen>());
}

} // namespace
