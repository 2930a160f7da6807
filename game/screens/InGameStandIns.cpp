/*
 * Binds the Resume and Exit buttons of the menu layout to handlers that each set a dialog result
 * and then close the dialog with a fade, and pushes that dialog over its owner.
 */
#include "game/screens/InGameStandIns.h"
#include "anims/layouts/Buttons.h"
#include "game/screens/DialogPattern.h"

using namespace Core;

void CMenuStandIn::Init()
{
    Anims::CMenuScreen::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, true);
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"ResumeButton"), MakeDelegate(this, &CMenuStandIn::OnResume));
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"ExitButton"), MakeDelegate(this, &CMenuStandIn::OnExit));
}

void CMenuStandIn::OnResume(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    // Set before the closing starts, so the answer is already in place while the fade runs.
    SetResult(UI::DialogResult::Ok);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

void CMenuStandIn::OnExit(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    SetResult(UI::DialogResult::Yes);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

THolder<UI::CScreenBase> PushMenuScreen(const THolder<UI::CScreenBase>& owner)
{
    return PushDialog<CMenuStandIn>(owner);
}
