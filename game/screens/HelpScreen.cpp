/*
 * Runs the help page as a dialog with a single OK button, which is also its way out. Pressing it
 * plays the closing sound, sets the result to Yes and fades the page away.
 */
#include "game/screens/HelpScreen.h"
#include "core2/SoundByName.h"
#include "game/screens/DialogPattern.h"

using namespace Core;

namespace Screens {

void CHelpScreen::Init()
{
    CDialogBase::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, true);
    DialogPattern::BindButton(GetOkButton(), MakeDelegate(this, &CHelpScreen::OnOk));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"OkBtn"), L"BtnOk");
}

THolder<UI::CControlBase> CHelpScreen::WayOut() { return GetRole<UI::CControlBase>(L"OkBtn"); }

void CHelpScreen::OnOk(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    // Set before the close begins, so a close handler finds the result in place.
    SetResult(UI::DialogResult::Yes);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

THolder<CHelpScreen> PushHelpScreen(const THolder<UI::CScreenBase>& owner) { return PushDialog<CHelpScreen>(owner); }

} // namespace Screens
