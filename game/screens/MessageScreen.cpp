/*
 * A dialog with a single button, which Escape shares, that records its answer and then fades out.
 */
#include "game/screens/MessageScreen.h"
#include "game/screens/DialogPattern.h"

using namespace Core;

namespace Screens {

void CMessageScreen::Init()
{
    CDialogBase::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, false);
    DialogPattern::BindButton(GetOkButton(), MakeDelegate(this, &CMessageScreen::OnOk));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"OkButton"), L"BtnOk");
}

THolder<UI::CControlBase> CMessageScreen::WayOut() { return GetRole<UI::CControlBase>(L"OkButton"); }

// The result is stored before the close begins: ShownNotice::OnClosed gives its text back to the
// profile manager unless it reads Yes.
void CMessageScreen::OnOk(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    // The fade's own "Popups out" is the only sound here.
    SetResult(UI::DialogResult::Yes);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

} // namespace Screens
