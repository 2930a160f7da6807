// The title and its main menu.
#include "anims/registry/TextureTable.h"
#include "app/DevAttributes.h"
#include "blind-play/AtGameScreenSize.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/TitleNoticeRun.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/IcebergsBase.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "platform/EngineKeys.h"
#include "state/CheatClass.h"
#include "support/CheatMode.h"
#include "support/DevRouteTest.h"
#include "support/GameRunKit.h"
#include "support/ScreenRunTest.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Screens;

namespace {

// The pixels of a menu button's glowing caption (pale yellow) inside `area` of a drawn frame.
int LitCaptionPixels(const blindplay::ScreenPixels& shot, const Core::Rect& area)
{
    int lit = 0;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) {
            const blindplay::Colour c = shot.At(x, y);
            if (c.r > 200 && c.g > 190 && c.b < 170) ++lit;
        }
    return lit;
}

} // namespace
// The title as a new player sees it for minutes on end: over a whole pass of the icebergs, none
// lies behind the greeting, none is drawn over the menu's backdrop and its buttons, and none even
// reaches them.
namespace {

using Core::THolder;

class TitleIcebergsRunTest : public blindplay::AtGameScreenSize<gamescreentest::GameRunTest> {};

bool Overlap(const Core::Rect& a, const Core::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(TitleIcebergsRunTest, NoIcebergLiesBehindTheGreetingOrOverTheMenu)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const THolder<CIcebergsBase> band = menu->GetRole<CIcebergsBase>(L"IceBergs");
    const THolder<Core::CLabel> greeting = menu->GetRole<Core::CLabel>(L"Label");
    ASSERT_TRUE(band && greeting && greeting->GetTextBlock());
    // The menu's backdrop: the picture under its buttons.
    const Core::CTextureResource* backdropTexture =
        Anims::GetTextureEntry(Anims::TextureId::ui_mainmenu_water_splashes1).Get();
    THolder<Core::CSprite> backdrop;
    for (const auto& child : menu->GetChildren())
        if (const auto sprite = Core::DynamicCast<Core::CSprite>(child);
            sprite && sprite->GetResource().Get() == backdropTexture)
            backdrop = sprite;
    ASSERT_TRUE(backdrop);
    const Core::Rect words = greeting->GetTextBlock()->GetBounds();
    int seen = 0;
    for (float t = 0; t < band->GetLength(); t += 4.0f) {
        band->SetTime(t);
        RunFrames(1);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        for (const auto& place : band->GetIcebergPlaces())
            for (const auto& iceberg : Core::DynamicCast<Core::CContainer>(place)->GetChildren()) {
                const Core::Rect box = iceberg->GetBounds();
                if (box.right <= 0 || box.bottom <= 0 || box.left >= 1024 || box.top >= 768) continue;
                ++seen;
                EXPECT_FALSE(Overlap(box, words)) << "at " << t << " s an iceberg lies behind the greeting";
                // Where an iceberg and the backdrop meet, the backdrop shows on top.
                const Core::Rect backdropBox = backdrop->GetBounds();
                if (!Overlap(box, backdropBox)) continue;
                const Core::Vector2 p{
                    (std::max(box.left, backdropBox.left) + std::min(box.right, backdropBox.right)) / 2,
                    (std::max(box.top, backdropBox.top) + std::min(box.bottom, backdropBox.bottom)) / 2};
                EXPECT_FALSE(check.ShowsAt(*iceberg, p))
                    << "at " << t << " s an iceberg is drawn over the menu at " << p.x << "," << p.y;
            }
        if (::testing::Test::HasFailure()) {
            blindplay::SaveForLook(
                *engine, [&] { RunFrames(1); }, "title-iceberg-fault");
            break;
        }
    }
    EXPECT_GT(seen, 50) << "the icebergs never show";
}

// Not even an iceberg's box reaches the menu's panel or its buttons: the sea they cross lies apart.
TEST_F(TitleIcebergsRunTest, NoIcebergBoxMeetsTheMenuPanelOrItsButtons)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const THolder<CIcebergsBase> band = menu->GetRole<CIcebergsBase>(L"IceBergs");
    ASSERT_TRUE(band);
    const Core::CTextureResource* backdropTexture =
        Anims::GetTextureEntry(Anims::TextureId::ui_mainmenu_water_splashes1).Get();
    std::vector<std::pair<std::wstring, Core::Rect>> menuParts;
    for (const auto& child : menu->GetChildren())
        if (const auto sprite = Core::DynamicCast<Core::CSprite>(child);
            sprite && sprite->GetResource().Get() == backdropTexture)
            menuParts.emplace_back(L"the menu's panel", sprite->GetBounds());
    for (const wchar_t* name : {L"ButtonPlay", L"ButtonOption", L"ChangeUserButton", L"ButtonBonus", L"ButtonExit"})
        if (const THolder<Core::CComponent> button = menu->GetRole<Core::CComponent>(name))
            menuParts.emplace_back(name, button->GetBounds());
    ASSERT_EQ(menuParts.size(), 6u);
    int seen = 0;
    for (float t = 0; t < band->GetLength(); t += 2.0f) {
        band->SetTime(t);
        RunFrames(1);
        for (const auto& place : band->GetIcebergPlaces())
            for (const auto& iceberg : Core::DynamicCast<Core::CContainer>(place)->GetChildren()) {
                const Core::Rect box = iceberg->GetBounds();
                if (box.right <= 0 || box.bottom <= 0 || box.left >= 1024 || box.top >= 768) continue;
                ++seen;
                for (const auto& [name, part] : menuParts)
                    EXPECT_FALSE(Overlap(box, part))
                        << "at " << t << " s an iceberg's box (" << box.left << "," << box.top << " - " << box.right
                        << "," << box.bottom << ") meets " << Core::WideToUtf8(name);
            }
        if (::testing::Test::HasFailure()) {
            blindplay::SaveForLook(
                *engine, [&] { RunFrames(1); }, "title-iceberg-box");
            break;
        }
    }
    EXPECT_GT(seen, 25) << "the icebergs never show";
}

} // namespace

// Typing the cheat word on the title tells the player, in a short line at the top, that cheat mode is
// on (and typed again, that it is off); the letters typed are drawn nowhere.
namespace {

using Core::THolder;

class CheatNoticeRunTest : public blindplay::TitleNoticeRun {
protected:
    // Pixels of the notice's near-white glyphs in the band along the top of the screen.
    int WhiteAtTheTop()
    {
        return CountAtTheTop([](const blindplay::Colour& c) { return c.r > 235 && c.g > 235 && c.b > 235; });
    }
    // Any label of the screen whose words hold the text.
    static bool Written(const Core::CContainer& parent, const std::wstring& text)
    {
        for (const auto& child : parent.GetChildren()) {
            if (const auto label = Core::DynamicCast<Core::CLabel>(child);
                label && label->GetText().find(text) != std::wstring::npos)
                return true;
            if (const auto container = Core::DynamicCast<Core::CContainer>(child))
                if (Written(*container, text)) return true;
        }
        return false;
    }
};

TEST_F(CheatNoticeRunTest, TheWordTurnsCheatModeOnAndOffWithANoticeAndIsNeverDrawn)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    ASSERT_FALSE(State::CCheatClass::Instance().IsCheatMode());
    const int before = WhiteAtTheTop();

    Type(L"QUIMBEX");
    ASSERT_TRUE(State::CCheatClass::Instance().IsCheatMode());
    RunFrames(2);
    ASSERT_TRUE(menu->GetCheatNotice());
    EXPECT_TRUE(menu->GetCheatNotice()->IsVisible());
    EXPECT_EQ(menu->GetCheatNotice()->GetText(), Core::GetText(L"CheatModeOn", L"UI"));
    EXPECT_GT(WhiteAtTheTop(), before + 50) << "no notice shows at the top";
    EXPECT_FALSE(Written(*menu, L"QUIMBEX"));
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "title-cheat-notice");

    RunFrames(static_cast<int>(CMainMenuScreen::kCheatNoticeSeconds / kFrame) + 2);
    EXPECT_FALSE(menu->GetCheatNotice()->IsVisible()) << "the notice stays";

    Type(L"QUIMBEX");
    ASSERT_FALSE(State::CCheatClass::Instance().IsCheatMode());
    RunFrames(2);
    EXPECT_TRUE(menu->GetCheatNotice()->IsVisible());
    EXPECT_EQ(menu->GetCheatNotice()->GetText(), Core::GetText(L"CheatModeOff", L"UI"));
}

} // namespace

// Escape presses the main menu's Exit as a click would, wherever the pointer is. Once the question
// is answered No, Exit is lit only while the pointer is on it: not with the pointer away when Escape
// was pressed, nor with the pointer resting on it unlit (a dialog just closed there), nor after the
// window lost the focus and got it back; and never beside the button that the pointer then lights.
namespace {

using Core::THolder;
using Core::UI::CControlBase;
using Screens::CMainMenuScreen;

enum class Start {
    Away,        // the pointer rests off every button
    OnExit,      // the pointer rests on Exit, which it lights
    OnExitUnlit, // the wallpapers closed with the pointer where Exit is: it rests there unlit
};

struct KeyPress {
    const char* name;
    Start start;
    bool focusLost; // the window loses the focus and gets it back before the pointer moves
};

class MenuExitLitAfterKeyRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<KeyPress> {
protected:
    static Core::Vector2 Middle(CControlBase& button)
    {
        const Core::Rect area = button.GetHitTarget()->GetBounds();
        return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    }

    // The glowing caption's pale yellow pixels inside each button's hit box, in one drawn frame.
    std::vector<int> LitPixels(const std::vector<THolder<CControlBase>>& buttons)
    {
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        std::vector<int> counts;
        for (const auto& button : buttons) {
            counts.push_back(LitCaptionPixels(shot, button->GetHitTarget()->GetBounds()));
        }
        return counts;
    }

    void AskAndAnswerNo(const THolder<CMainMenuScreen>& menu)
    {
        PressKey(KeyEscape);
        ASSERT_TRUE(RunUntil([] { return bool(TopAs<Screens::CConfirmScreen>()); })) << "no exit question";
        RunFrames(20);
        PressKey(KeyEscape);
        ASSERT_TRUE(RunUntil([&] { return Top() == THolder<Core::UI::CScreenBase>(menu); })) << "the question stays";
        RunFrames(30);
    }

    // The wallpapers opened from the menu and closed by Escape with the pointer moved where Exit is.
    void CloseWallpapersOver(const THolder<CMainMenuScreen>& menu, const Core::Vector2& at)
    {
        const auto bonus = menu->GetRole<CControlBase>(L"ButtonBonus");
        ASSERT_TRUE(bonus);
        const Core::Vector2 middle = Middle(*bonus);
        Pointer(middle.x, middle.y, 10);
        Pointer(middle.x, middle.y, 1, true);
        Pointer(middle.x, middle.y, 1, false, true);
        ASSERT_TRUE(RunUntil([] { return bool(TopAs<Screens::CBonusScreen>()); })) << "no wallpapers";
        RunFrames(30);
        Pointer(at.x, at.y, 10);
        PressKey(KeyEscape);
        ASSERT_TRUE(RunUntil([&] { return Top() == THolder<Core::UI::CScreenBase>(menu); })) << "the wallpapers stay";
        RunFrames(30);
    }
};

TEST_P(MenuExitLitAfterKeyRunTest, ExitLitOnlyUnderThePointer)
{
    const KeyPress& press = GetParam();
    StartProgram();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const auto exit = menu->GetRole<CControlBase>(L"ButtonExit");
    const auto players = menu->GetRole<CControlBase>(L"ChangeUserButton");
    ASSERT_TRUE(exit && players);
    const Core::Vector2 away{850.0f, 310.0f}; // beside the menu, off every button
    const Core::Vector2 start = press.start == Start::Away ? away : Middle(*exit);
    if (press.start == Start::OnExitUnlit) ASSERT_NO_FATAL_FAILURE(CloseWallpapersOver(menu, start));
    Pointer(start.x, start.y, 20);
    if (press.start == Start::OnExitUnlit) ASSERT_EQ(LitPixels({exit})[0], 0) << "Exit lit as the wallpapers close";

    ASSERT_NO_FATAL_FAILURE(AskAndAnswerNo(menu));
    if (press.focusLost) {
        engine->SimulateFocusLost();
        RunFrames(10);
        engine->SimulateFocusGained();
        RunFrames(30);
    }
    Pointer(away.x + 10.0f, away.y + 10.0f, 30);
    SavePngIfAsked(std::string("menu-exit-after-key-") + press.name);
    EXPECT_EQ(LitPixels({exit})[0], 0) << "Exit stays lit with the pointer away";

    const Core::Vector2 onPlayers = Middle(*players);
    Pointer(onPlayers.x, onPlayers.y, 30);
    const std::vector<int> lit = LitPixels({exit, players});
    EXPECT_EQ(lit[0], 0) << "Exit is lit beside the button pointed at";
    EXPECT_GT(lit[1], 20) << "the button pointed at does not light";
}

INSTANTIATE_TEST_SUITE_P(Ways, MenuExitLitAfterKeyRunTest,
                         testing::Values(KeyPress{"PointerAway", Start::Away, false},
                                         KeyPress{"PointerAwayFocusLostAndBack", Start::Away, true},
                                         KeyPress{"PointerOnExitUnlit", Start::OnExitUnlit, false},
                                         KeyPress{"PointerOnExit", Start::OnExit, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A menu button lit under the pointer that opened a dialog is dark once the dialog closes, though
// the pointer rests where the dialog's OK was (over the player list's OK lies the Players button's
// hit box): a button lights again only once the pointer moves.
namespace {

using Core::THolder;
using Screens::CMainMenuScreen;

struct MenuDialogCase {
    const char* name;
    const wchar_t* button; // the menu button's role
    bool playerList;       // else the options
};

class MenuHoverAfterDialogRunTest : public gamescreentest::ScreenRunTest,
                                    public testing::WithParamInterface<MenuDialogCase> {
protected:
    // Pixels of the lit (pale yellow) caption inside the button's hit box.
    int LitPixels(Core::UI::CControlBase& button)
    {
        const Core::Rect area = button.GetHitTarget()->GetBounds();
        return LitCaptionPixels(blindplay::ScreenPixels(*engine, [&] { RunFrames(1); }), area);
    }
};

TEST_P(MenuHoverAfterDialogRunTest, TheButtonIsDarkWhenTheDialogCloses)
{
    StartProgram();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const auto button = menu->GetRole<Core::UI::CControlBase>(GetParam().button);
    ASSERT_TRUE(button);
    const Core::Rect area = button->GetHitTarget()->GetBounds();
    const Core::Vector2 middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    Pointer(middle.x, middle.y, 20);
    ASSERT_GT(LitPixels(*button), 20) << "the button does not light under the pointer";

    ClickAt(middle);
    const bool up = GetParam().playerList ? bool(WaitFor<Screens::CChangePlayerScreen>())
                                          : bool(WaitFor<Screens::COptionsScreen>());
    ASSERT_TRUE(up);
    ASSERT_TRUE(ClickNamed(L"OkButton"));
    ASSERT_TRUE(RunUntil([&] { return Top() == THolder<Core::UI::CScreenBase>(menu) && menu->IsEnabled(); }));
    RunFrames(20); // the pointer rests where the dialog's OK was
    SavePngIfAsked(std::string("menu-after-") + GetParam().name);
    EXPECT_EQ(LitPixels(*button), 0) << "the button stays lit after the dialog closed";

    Pointer(middle.x, middle.y, 20);
    EXPECT_GT(LitPixels(*button), 20) << "the button does not light again under a moved pointer";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MenuHoverAfterDialogRunTest,
                         testing::Values(MenuDialogCase{"Players", L"ChangeUserButton", true},
                                         MenuDialogCase{"Options", L"ButtonOption", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The main menu's own lines: a number key in cheat mode says on the menu which chapter Play now
// starts, and a player with no name yet (a developer start) is greeted without an empty name.
namespace {

using Core::THolder;
using Screens::CMainMenuScreen;

class MenuChapterKeyRunTest : public blindplay::TitleNoticeRun, public testing::WithParamInterface<wchar_t> {
protected:
    // Pixels of the notice's light glyphs in the band along the top of the screen.
    int LightAtTheTop()
    {
        return CountAtTheTop([](const blindplay::Colour& c) { return c.r > 235 && c.g > 200; });
    }
};

TEST_P(MenuChapterKeyRunTest, TheKeySaysWhichChapterPlayStarts)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    testsupport::SetCheatMode(true);
    RunFrames(static_cast<int>(CMainMenuScreen::kCheatNoticeSeconds / kFrame) + 4); // "cheat mode on" has gone
    ASSERT_FALSE(menu->GetCheatNotice()->IsVisible());
    const int before = LightAtTheTop();

    Type(std::wstring(1, GetParam()));
    RunFrames(2);
    const std::wstring said =
        Core::FormatWithWString(Core::GetText(L"CheatChapterChosen", L"UI"), std::wstring(1, GetParam()));
    EXPECT_GT(testsupport::ShownWordsAlpha(THolder<Core::CComponent>(menu), said), 0.99f);
    EXPECT_GT(LightAtTheTop(), before + 50) << "nothing shows at the top";
    EXPECT_EQ(Profile().chapter, GetParam() - L'0');
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuChapterKeyRunTest, testing::Values(L'1', L'4', L'6'),
                         [](const auto& info) { return "Key" + std::to_string(info.param - L'0'); });

class GreetingWithoutNameTest : public testsupport::DevRouteTest {};

TEST_F(GreetingWithoutNameTest, ADeveloperStartIsGreetedWithoutAnEmptyName)
{
    DevAttributes()["DevMinigame"] = "nothing-devdone-0";
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CMainMenuScreen>()); }, 200));
    RunFrames(40);
    ASSERT_TRUE(State::CProfileManager::Instance().GetCurrentProfile().displayName.empty());
    const THolder<Core::CComponent> menu = Top();
    const std::wstring broken = Core::FormatWithWString(Core::GetText(L"GreatingsText", L"UI"), L"");
    EXPECT_EQ(testsupport::ShownWordsAlpha(menu, broken), 0.0f);
    EXPECT_GT(testsupport::ShownWordsAlpha(menu, Core::GetText(L"GreetingNoName", L"UI")), 0.99f);
}

} // namespace

// A returning player's first press on Play acts, whenever it falls once the button shows: while
// the menu still fades in after the loading bar, or just after.
namespace {

class PlayPressAfterRestartTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<int> {
protected:
    // A first start that names the player, closed, then the program started again up to the frame
    // on which the menu first shows on top (as a player sees the title come).
    bool RestartToTheMenu()
    {
        StartProgram();
        RestartEngine();
        StartApplication();
        return RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }, 2000);
    }
};

TEST_P(PlayPressAfterRestartTest, TheFirstPressOnPlayActs)
{
    ASSERT_TRUE(RestartToTheMenu());
    if (GetParam() > 0) RunFrames(GetParam()); // no frames asked runs without end
    Pointer(kPlayX, kPlayY, 2);
    Pointer(kPlayX, kPlayY, 1, true);
    Pointer(kPlayX, kPlayY, 1, false, true);
    EXPECT_TRUE(RunUntil([] { return TopAs<Screens::CCutSceneScreen>() || TopAs<Screens::CGameScreen>(); }, 200))
        << "the press was lost";
}

INSTANTIATE_TEST_SUITE_P(Frames, PlayPressAfterRestartTest, testing::Values(0, 1, 2, 4, 6, 8, 10, 14, 20, 30),
                         [](const auto& info) { return "After" + std::to_string(info.param) + "Frames"; });

} // namespace
