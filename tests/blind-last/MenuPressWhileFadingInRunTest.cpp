// After a restart the menu fades in from black; a button pressed while the menu shows but is not
// yet enabled acts once the menu is, whichever button it was: a press on Options or Players there
// was lost, while one on Play was kept.
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Core::THolder;

struct EarlyPress {
    const wchar_t* button;
    const char* opens;
    bool options; // else the player list
};

class MenuPressWhileFadingInRunTest : public gamescreentest::ScreenRunTest,
                                      public ::testing::WithParamInterface<EarlyPress> {};

TEST_P(MenuPressWhileFadingInRunTest, TheButtonActsOnceTheMenuIsUp)
{
    const EarlyPress& press = GetParam();
    StartProgram(); // makes the player
    RestartEngine();
    StartApplication();
    THolder<Screens::CMainMenuScreen> menu;
    ASSERT_TRUE(RunUntil(
        [&] {
            menu = TopAs<Screens::CMainMenuScreen>();
            return menu && menu->GetWorldAlpha() > 0.0f;
        },
        3000));
    ASSERT_FALSE(menu->IsEnabled()) << "the menu came up already enabled: no fade to press into";
    const auto button = Find(THolder<Core::CComponent>(menu), press.button);
    ASSERT_TRUE(button);
    const Core::Rect bounds = button->GetBounds();
    ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    ASSERT_FALSE(menu->IsEnabled()) << "the press came after the fade: it proves nothing";
    EXPECT_TRUE(RunUntil(
        [&] {
            return press.options ? bool(TopAs<Screens::COptionsScreen>()) : bool(TopAs<Screens::CChangePlayerScreen>());
        },
        200))
        << "a press on " << Core::WideToUtf8(press.button) << " while the menu faded in was lost: no " << press.opens;
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuPressWhileFadingInRunTest,
                         ::testing::Values(EarlyPress{L"ButtonOption", "options dialog", true},
                                           EarlyPress{L"ChangeUserButton", "player list", false}),
                         [](const ::testing::TestParamInfo<EarlyPress>& info) {
                             return std::string(info.param.options ? "Options" : "Players");
                         });

} // namespace
