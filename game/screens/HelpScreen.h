#pragma once
// The fixed help page: OK answers 2, plays the closing sound and fades out.
#include "game/screens/DialogBase.h"
#include "core2/UI/Button.h"

namespace Screens {

class CHelpScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CHelpScreen";

    void Init() override;
    // Escape is its OK.
    Core::THolder<Core::UI::CControlBase> WayOut() override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);

    Core::THolder<Core::UI::CButton> GetOkButton() const { return GetRole<Core::UI::CButton>(L"OkBtn"); }
};

// The help page pushed over its owner (the game screen or the in-game menu).
Core::THolder<CHelpScreen> PushHelpScreen(const Core::THolder<Core::UI::CScreenBase>& owner);

} // namespace Screens
