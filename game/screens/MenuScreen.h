#pragma once
// The in-game menu over the game screen: the same option controls as the options dialog (without
// its cursor guard), Resume (0), Help over the menu, and Exit to the main menu (2).
#include "game/screens/DialogBase.h"
#include "game/screens/OptionControls.h"

namespace Screens {

class CMenuScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CMenuScreen";

    CMenuScreen();
    ~CMenuScreen() override;
    void Init() override;
    // Escape is its Resume.
    Core::THolder<Core::UI::CControlBase> WayOut() override;

    void OnResume(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnHelp(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnExit(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnCheckBoxChanged(Core::THolder<Core::UI::CControlBase> control);
    void OnSliderChanged(Core::THolder<Core::UI::CControlBase> control);

    OptionControls& Options() { return m_options; }

private:
    OptionControls m_options;
};

// Pushed over the owner (the game screen), sharing its scene.
Core::THolder<Core::UI::CScreenBase> PushMenuScreen(const Core::THolder<Core::UI::CScreenBase>& owner);

} // namespace Screens
