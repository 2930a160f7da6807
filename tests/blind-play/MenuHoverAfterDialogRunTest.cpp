// A menu button lit under the pointer that opened a dialog is dark once the dialog closes, though
// the pointer rests where the dialog's OK was (over the player list's OK lies the Players button's
// hit box): a button lights again only once the pointer moves.
#include "blind-play/ScreenPixels.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>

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
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        int lit = 0;
        for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
            for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) {
                const blindplay::Colour c = shot.At(x, y);
                if (c.r > 200 && c.g > 190 && c.b < 170) ++lit;
            }
        return lit;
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
