#pragma once
// The three screens the shell opens itself: stand-ins for the title and the pause screen over their
// layouts (the front-end screens replace them) and the exit confirmation over its dialog layout.
#include "anims/layouts/Dialogs.h"
#include "anims/layouts/FrontEndScreens.h"
#include "anims/layouts/MainMenu.h"
#include "core2/Label.h"
#include "core2/UI/CheckBox.h"
#include "core2/UI/DialogScreen.h"
#include "core2/UI/ScreenBase.h"

// The title: the main-menu layout built at once, greeting the player; Exit asks to end the game as
// closing the window does, the other buttons only animate.
class CSplashScreen : public Anims::CMainMenuScreen {
public:
    static Core::THolder<CSplashScreen> Create();
    void Activate() override;

private:
    void OnExit(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    bool m_bound = false;
};

class CPauseScreen : public Anims::CPauseScreen {
public:
    CPauseScreen();
    void Activate() override;
    void Hide() override;

private:
    void CloseSelf();
};

// The exit confirmation over its generated layout: the caller writes the question into "Text" and,
// after the close, reads "DontShowCheckBox".
class CConfirmScreen : public Anims::CConfirmScreenEx {
public:
    CConfirmScreen();
    void Init() override;
    void SetMode(bool mode);

    Core::THolder<Core::CLabel> GetMessageLabel() const { return GetRole<Core::CLabel>(L"Text"); }
    Core::THolder<Core::UI::CCheckBox> GetCheckBox() const { return GetRole<Core::UI::CCheckBox>(L"DontShowCheckBox"); }
    Core::THolder<Core::UI::CButton> GetYesButton() const { return GetRole<Core::UI::CButton>(L"YesButton"); }
    Core::THolder<Core::UI::CButton> GetNoButton() const { return GetRole<Core::UI::CButton>(L"NoButton"); }

private:
    void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void Answer(Core::UI::DialogResult result);

    bool m_mode = false;
};
