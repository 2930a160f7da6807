// Escape presses the main menu's Exit as a click would, wherever the pointer is. Once the question
// is answered No, Exit is lit only while the pointer is on it: not with the pointer away when Escape
// was pressed, nor with the pointer resting on it unlit (a dialog just closed there), nor after the
// window lost the focus and got it back; and never beside the button that the pointer then lights.
#include "blind-play/ScreenPixels.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/EngineKeys.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
            const Core::Rect area = button->GetHitTarget()->GetBounds();
            int lit = 0;
            for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
                for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) {
                    const blindplay::Colour c = shot.At(x, y);
                    if (c.r > 200 && c.g > 190 && c.b < 170) ++lit;
                }
            counts.push_back(lit);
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
