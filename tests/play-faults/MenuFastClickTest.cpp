// Fast clicks on the main menu, in the real program: a click that a dialog covered before it
// arrived starts nothing, neither then nor when the dialog's OK or Close brings the menu back.
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "core2/StringUtils.h"
#include "support/GameRunKit.h"

using namespace Screens;

namespace {

using Core::THolder;

class MenuFastClickTest : public gamescreentest::GameRunTest {
protected:
    // Frames until no transition runs and nothing else is about to change the top screen.
    void Quiet()
    {
        Settle();
        RunFrames(10);
        Settle();
    }
    // The pointer over the menu's control for a frame, pressed for one, released in the next.
    void QuickClick(const std::wstring& name)
    {
        const auto menu = TopAs<CMainMenuScreen>();
        ASSERT_TRUE(menu);
        const auto part = menu->GetRole<Core::CComponent>(name);
        ASSERT_TRUE(part) << Core::WideToUtf8(name);
        const Core::Rect b = part->GetBounds();
        const float x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        Pointer(x, y, 1);
        Pointer(x, y, 1, true);
        Pointer(x, y, 1, false, true);
    }
    // Two clicks in frames of 0.02 s: the second release comes 0.06 s after the first, before the
    // first button answers.
    void FastClicks(const std::wstring& first, const std::wstring& second)
    {
        engine->QueueDeltas(std::vector<float>(6, 0.02f));
        QuickClick(first);
        QuickClick(second);
    }
    // Any screen that Play leads to.
    static bool PlayStarted() { return TopAs<CCutSceneScreen>() || TopAs<CGameScreen>(); }
};

TEST_F(MenuFastClickTest, AClickThatADialogCoveredStartsNothingWhenTheDialogCloses)
{
    struct Case {
        const wchar_t* first;  // opens a dialog over the menu
        const wchar_t* second; // pressed before the first one's dialog came
        const wchar_t* close;  // the dialog's button that brings the menu back
    };
    const Case cases[] = {
        {L"ChangeUserButton", L"ButtonPlay", L"OkButton"},
        {L"ChangeUserButton", L"ButtonBonus", L"OkButton"},
        {L"ButtonBonus", L"ButtonPlay", L"CloseButton"},
        {L"ButtonBonus", L"ChangeUserButton", L"CloseButton"},
    };
    StartProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::WideToUtf8(std::wstring(c.first) + L" then " + c.second));
        const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
        ASSERT_TRUE(menu);
        FastClicks(c.first, c.second);
        Quiet();
        const THolder<Core::UI::CScreenBase> dialog = Top();
        ASSERT_NE(dialog, THolder<Core::UI::CScreenBase>(menu));
        EXPECT_TRUE(TopAs<CChangePlayerScreen>() || TopAs<CBonusScreen>());
        EXPECT_FALSE(PlayStarted());
        ASSERT_TRUE(ClickNamed(c.close));
        Quiet();
        RunFrames(20);
        EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(menu)) << "the covered click arrived after the dialog";
        EXPECT_TRUE(menu->IsEnabled());
        EXPECT_FALSE(menu->GetPlayerDialog() || menu->GetBonusDialog());
    }
    // Play alone still starts the game.
    ASSERT_TRUE(ClickNamed(L"ButtonPlay"));
    EXPECT_TRUE(RunUntil(PlayStarted));
}

TEST_F(MenuFastClickTest, PlayThenPlayersStartsTheGameAndOpensNoDialog)
{
    StartProgram();
    FastClicks(L"ButtonPlay", L"ChangeUserButton");
    ASSERT_TRUE(RunUntil(PlayStarted));
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    EXPECT_FALSE(menu);
    RunFrames(20);
    EXPECT_FALSE(TopAs<CChangePlayerScreen>());
}

} // namespace
