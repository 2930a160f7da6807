/*
 * Wires up a two-button question dialog. Both click handlers lead into Answer, which plays the
 * closing sound, stores the result and closes the dialog. SetMode shows or hides the optional
 * check box together with its label, and Init starts with both hidden.
 */
#include "game/screens/ConfirmScreen.h"
#include "core2/SoundByName.h"
#include "game/screens/DialogPattern.h"

using namespace Core;

namespace Screens {

void CConfirmScreen::Init()
{
    CDialogBase::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kConfirmLayer, true);
    DialogPattern::BindButton(GetYesButton(), MakeDelegate(this, &CConfirmScreen::OnYes));
    DialogPattern::BindButton(GetNoButton(), MakeDelegate(this, &CConfirmScreen::OnNo));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"YesButton"), L"BtnYes");
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"NoButton"), L"BtnNo");
    SetMode(false);
}

THolder<UI::CControlBase> CConfirmScreen::WayOut() { return GetRole<UI::CControlBase>(L"NoButton"); }

void CConfirmScreen::SetMode(bool mode)
{
    m_mode = mode;
    if (THolder<CComponent> label = GetRole(L"DontShowLabel")) label->SetVisible(mode);
    if (THolder<UI::CCheckBox> box = GetCheckBox()) {
        box->SetVisible(mode);
        // Turning the mode on clears the box, so a tick from an earlier question does not carry
        // over.
        if (mode) box->SetChecked(false);
    }
}

void CConfirmScreen::OnYes(THolder<UI::CControlBase>, const Vector2&, Input::Key) { Answer(UI::DialogResult::Yes); }

void CConfirmScreen::OnNo(THolder<UI::CControlBase>, const Vector2&, Input::Key) { Answer(UI::DialogResult::No); }

void CConfirmScreen::Answer(UI::DialogResult result)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    // The result is stored before the close begins, so code run by the closing can already read
    // it.
    SetResult(result);
    Close(false);
}

} // namespace Screens
