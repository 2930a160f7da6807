#pragma once
// The main menu over its layout: greets the player and leads to the game, the options, the
// player list, the wallpapers and the exit request.
#include "anims/layouts/FrontEndScreens.h"
#include "anims/layouts/MainMenu.h"
#include "core2/Label.h"
#include "core2/UI/ScreenBase.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/PauseScreen.h"

// The title: the main-menu layout built at once, greeting the player; Play starts the game, through
// the scene's opening cut scene the first time (at first start it opens the name editor instead,
// which leads back here), the players button opens the player list, Options the options dialog and
// Bonus the wallpapers over it, Exit asks to end the game as closing the window does.
class CMainMenuScreen : public Anims::CMainMenuScreen {
public:
    static Core::THolder<CMainMenuScreen> Create();
    // Built one child per frame through the warm-up queue; only the loading screen makes one.
    static Core::THolder<CMainMenuScreen> CreateStepwise();
    void Activate() override;
    void Remove(bool unloadTextures) override;
    void OnDialogClosed(Core::THolder<Core::UI::CControlBase> dialog) override;

    CMainMenuScreen() = default;
    explicit CMainMenuScreen(bool stepwise) : Anims::CMainMenuScreen(stepwise) {}

private:
    void UpdateGreeting();
    void OpenFirstNameEditor();
    void OnProfiles(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnOptions(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnPlay(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnExit(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnBonus(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    Core::THolder<CChangePlayerScreen> m_playerDialog;
    Core::THolder<COptionsScreen> m_optionsDialog;
    Core::THolder<CBonusScreen> m_bonusDialog;
    bool m_bound = false;
    bool m_leaving = false;
};
