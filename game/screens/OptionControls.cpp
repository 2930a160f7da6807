/*
 * Carries option values between the controls, the current profile and the engine's window mode.
 * Load fills the controls, the two Apply methods take a later change back to the profile, and
 * FollowWindowMode catches a mode that changed elsewhere. A lookup that yields no control of the
 * wanted type is passed over. Wide screen can be switched only in full screen, so each path that
 * handles the mode also updates that box.
 */
#include "game/screens/OptionControls.h"
#include "state/EngineState.h"
#include "state/ProfileManager.h"
#include "platform/EngineInterface.h"
#include <array>

using namespace State;

using namespace Core;

namespace Screens {

namespace {

struct VolumeRole {
    const wchar_t* role;
    int type;
};
// The number is the volume type used by ProfileVolume, both conversions and SetVolume alike.
constexpr std::array<VolumeRole, 3> kVolumes{{{L"SoundVolume", 0}, {L"MusicVolume", 1}, {L"AmbientVolume", 2}}};
// Load pairs these with its states array by index, so the two orders must match.
constexpr std::array<const wchar_t*, 4> kSwitches{L"FullScreen", L"CustomCursor", L"WideScreen", L"ShowTutorial"};

// Returns a reference into the profile; a type other than 0 or 1 gives the ambient volume.
float& ProfileVolume(ProfileRecord& profile, int type)
{
    return type == 0 ? profile.soundVolume : type == 1 ? profile.musicVolume : profile.ambientVolume;
}

bool IsRole(const THolder<UI::CControlBase>& control, std::wstring_view role)
{
    return control && control->GetName() == role;
}

} // namespace

// The products are formed wider than float and rounded once, so 100 gives exactly 90.
float OptionControls::ProfileFromSlider(int type, float slider)
{
    if (type == 0) return slider;
    return static_cast<float>(static_cast<long double>(slider) * 9 * static_cast<long double>(0.1f));
}

// Undoes ProfileFromSlider: a stored 90 becomes 900, then about 100.0000007, which rounds to 100
// as a float.
float OptionControls::SliderFromProfile(int type, float volume)
{
    if (type == 0) return volume;
    return static_cast<float>(static_cast<long double>(volume) * 10 * static_cast<long double>(0.11111111f));
}

THolder<UI::CCheckBox> OptionControls::CheckBox(std::wstring_view role) const
{
    return DynamicCast<UI::CCheckBox>(m_role(role));
}

THolder<UI::CSlider> OptionControls::Slider(std::wstring_view role) const
{
    return DynamicCast<UI::CSlider>(m_role(role));
}

void OptionControls::Load(const THolder<ChangeDelegate>& onCheckBox, const THolder<ChangeDelegate>& onSlider)
{
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    // The switch shows the engine's real mode, not the profile's flag, which may lag behind until
    // FollowWindowMode runs.
    const bool fullScreen = !EngineWindowed();
    const std::array<bool, 4> states{fullScreen, profile.customCursor != 0, profile.wideScreen != 0,
                                     profile.showTutorials != 0};
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        if (THolder<UI::CCheckBox> box = CheckBox(kSwitches[i])) {
            // Subscribed before the value is set, so an event raised by SetChecked already reaches
            // the handler; the states were copied beforehand and stay as read.
            box->GetCheckedChangedEvent().Add(onCheckBox);
            box->SetChecked(states[i]);
        }
    EnableWideScreen(fullScreen);
    for (const VolumeRole& volume : kVolumes)
        if (THolder<UI::CSlider> slider = Slider(volume.role)) {
            slider->GetValueChangedEvent().Add(onSlider);
            slider->SetValue(SliderFromProfile(volume.type, ProfileVolume(profile, volume.type)));
        }
}

void OptionControls::ApplyCheckBox(const THolder<UI::CControlBase>& control, bool* cursorGuard)
{
    const THolder<UI::CCheckBox> box = DynamicCast<UI::CCheckBox>(control);
    if (!box) return;
    CProfileManager& profiles = CProfileManager::Instance();
    const bool on = box->IsChecked();
    if (IsRole(control, L"FullScreen")) {
        profiles.SetFullScreen(on);
        EnableWideScreen(on);
    } else if (IsRole(control, L"CustomCursor")) {
        // A cursor change arriving while another is being applied is dropped; the outer call
        // clears the guard when it is done.
        if (cursorGuard && *cursorGuard) return;
        if (cursorGuard) *cursorGuard = true;
        profiles.GetCurrentProfile().customCursorOption = on ? 1 : 0;
        profiles.SetCustomCursor(on);
        if (cursorGuard) *cursorGuard = false;
    } else if (IsRole(control, L"WideScreen")) {
        profiles.SetWideScreen(on);
    } else if (IsRole(control, L"ShowTutorial")) {
        profiles.GetCurrentProfile().showTutorials = on ? 1 : 0;
    }
}

void OptionControls::ApplySlider(const THolder<UI::CControlBase>& control)
{
    const THolder<UI::CSlider> slider = DynamicCast<UI::CSlider>(control);
    if (!slider) return;
    for (const VolumeRole& volume : kVolumes)
        if (IsRole(control, volume.role))
            CProfileManager::Instance().SetVolume(volume.type, ProfileFromSlider(volume.type, slider->GetValue()));
}

bool OptionControls::FollowWindowMode()
{
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const bool fullScreen = !EngineWindowed();
    if ((profile.fullScreen != 0) == fullScreen) return false;
    // With the flag at 1 and the engine windowed, the flag becomes 0, wide screen is disabled and
    // the box is cleared. The flag is written first, so the next call finds both equal and returns
    // false.
    profile.fullScreen = fullScreen ? 1 : 0;
    EnableWideScreen(fullScreen);
    if (THolder<UI::CCheckBox> box = CheckBox(L"FullScreen")) box->SetChecked(fullScreen);
    return true;
}

void OptionControls::EnableWideScreen(bool fullScreen) const
{
    if (THolder<UI::CCheckBox> wide = CheckBox(L"WideScreen")) wide->SetEnabled(fullScreen);
}

} // namespace Screens
