#pragma once
// A stand-in for the journal until that screen is built: the journal's layout only closes.
#include "anims/layouts/Dialogs.h"
#include "game/screens/MenuScreen.h"

class CJournalStandIn : public Anims::CJournalScreen {
public:
    void Init() override;

private:
    void OnCloseButton(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
};

// Pushed over the owner (the game screen), as the help page is.
Core::THolder<Core::UI::CScreenBase> PushJournalScreen(const Core::THolder<Core::UI::CScreenBase>& owner);
