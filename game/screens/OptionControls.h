#pragma once
// The three volume sliders and four switches shared by the options dialog and the in-game menu:
// read from the current profile and the engine's window mode, and applied through the profile
// manager as soon as a control changes. The layouts order their members differently, so the
// controls are reached by role name.
#include "core2/Delegate.h"
#include "core2/UI/CheckBox.h"
#include "core2/UI/Slider.h"
#include <functional>
#include <string_view>

namespace Screens {

class OptionControls {
public:
    using RoleLookup = std::function<Core::THolder<Core::CComponent>(std::wstring_view)>;
    using ChangeDelegate = Core::IDelegate1<void, Core::THolder<Core::UI::CControlBase>>;

    // Sound keeps the slider's value; music and ambience reach nine tenths of it.
    static float ProfileFromSlider(int type, float slider);
    static float SliderFromProfile(int type, float volume);

    explicit OptionControls(RoleLookup role) : m_role(std::move(role)) {}

    // Subscribes the handlers and sets every control from the profile, switches first.
    void Load(const Core::THolder<ChangeDelegate>& onCheckBox, const Core::THolder<ChangeDelegate>& onSlider);
    // A guard (the options dialog's) keeps a cursor change from re-entering while it is applied.
    void ApplyCheckBox(const Core::THolder<Core::UI::CControlBase>& control, bool* cursorGuard);
    void ApplySlider(const Core::THolder<Core::UI::CControlBase>& control);
    // Follows a window-mode change made elsewhere; true when the profile flag changed.
    bool FollowWindowMode();

    Core::THolder<Core::UI::CCheckBox> CheckBox(std::wstring_view role) const;
    Core::THolder<Core::UI::CSlider> Slider(std::wstring_view role) const;

private:
    void EnableWideScreen(bool fullScreen) const;

    RoleLookup m_role;
};

} // namespace Screens
