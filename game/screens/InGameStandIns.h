#pragma once
// A stand-in for the in-game menu until that screen is built: the menu's layout answers Resume (0)
// and Exit (2, leave for the main menu).
#include "anims/layouts/Dialogs.h"

class CMenuStandIn : public Anims::CMenuScreen {
public:
    void Init() override;

private:
    void OnResume(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnExit(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
};

// Pushed over the owner (the game screen), as the help page is.
Core::THolder<Core::UI::CScreenBase> PushMenuScreen(const Core::THolder<Core::UI::CScreenBase>& owner);
