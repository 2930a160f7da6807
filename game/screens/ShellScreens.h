#pragma once
// Plain stand-ins for the three screens the shell opens itself (title, pause, exit confirmation),
// behind the factories and operations the shell uses. The front-end screens replace this file.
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

class CConfirmScreen : public Core::UI::CDialogScreen<Core::UI::DialogResult> {
public:
    CConfirmScreen();
    void Init() override;
    void SetMode(bool mode);

    Core::THolder<Core::CLabel> GetMessageLabel() const { return m_message; }
    Core::THolder<Core::UI::CCheckBox> GetCheckBox() const { return m_checkBox; }
    Core::THolder<Core::UI::CButton> GetYesButton() const { return m_yes; }
    Core::THolder<Core::UI::CButton> GetNoButton() const { return m_no; }

private:
    void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void Answer(Core::UI::DialogResult result);

    Core::THolder<Core::CLabel> m_message;
    Core::THolder<Core::UI::CButton> m_yes;
    Core::THolder<Core::UI::CButton> m_no;
    Core::THolder<Core::UI::CCheckBox> m_checkBox;
    Core::THolder<Core::CLabel> m_checkLabel;
    bool m_mode = false;
};

namespace Anims {
// The confirmation dialog's message label and its "do not ask again" check box, as the shell
// reaches them.
Core::THolder<Core::CLabel> CommonGetPart636(Core::CComponent* owner);
Core::THolder<Core::UI::CCheckBox> CommonGetChild644(Core::CComponent* owner);
} // namespace Anims
