#pragma once
// The screens the shell opens itself: stand-ins for the title and the pause screen over their
// layouts (the front-end screens replace them).
#include "anims/layouts/FrontEndScreens.h"
#include "anims/layouts/MainMenu.h"
#include "core2/Label.h"
#include "core2/UI/ScreenBase.h"
#include "game/screens/ChangePlayerScreen.h"

// The title: the main-menu layout built at once, greeting the player; Play starts the game (at first
// start it opens the name editor instead, which leads back here), the players button opens the
// player list over it, Exit asks to end the game as closing the window does, the other buttons
// only animate.
class CSplashScreen : public Anims::CMainMenuScreen {
public:
    static Core::THolder<CSplashScreen> Create();
    void Activate() override;
    void Remove(bool unloadTextures) override;
    void OnDialogClosed(Core::THolder<Core::UI::CControlBase> dialog) override;

private:
    void UpdateGreeting();
    void OpenFirstNameEditor();
    void OnProfiles(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnPlay(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnExit(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    Core::THolder<CChangePlayerScreen> m_playerDialog;
    bool m_bound = false;
    bool m_leaving = false;
};

class CPauseScreen : public Anims::CPauseScreen {
public:
    CPauseScreen();
    void Activate() override;
    void Hide() override;

private:
    void CloseSelf();
};
