#include "game/screens/InGameStandIns.h"
#include "anims/layouts/Buttons.h"
#include "game/screens/DialogPattern.h"

using namespace Core;

void CJournalStandIn::Init()
{
    Anims::CJournalScreen::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, true);
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"CloseButton"),
                              MakeDelegate(this, &CJournalStandIn::OnCloseButton));
}

void CJournalStandIn::OnCloseButton(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

THolder<UI::CScreenBase> PushJournalScreen(const THolder<UI::CScreenBase>& owner)
{
    return PushDialog<CJournalStandIn>(owner);
}
