/*
 * Carries a dialog from its push over an owner to its fade-out. Push drives the opening, and the
 * dialog's own Init calls back into InitDialog, CaptionButton and BindButton. The fades are queued
 * as screen changes between the dialog and its owner, so closing relies on the scene owner set
 * before the push.
 */
#include "game/screens/DialogPattern.h"
#include "anims/controls/Buttons.h"
#include "core2/ExecuteAction1.h"
#include "core2/Label.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/WaitAction.h"
#include <utility>

using namespace Core;

namespace Screens {

namespace {

constexpr float kDialogFadeSeconds = 0.3f;
constexpr float kSubDialogWait = 0.001f;

using ScreenPair = std::pair<THolder<UI::CScreenBase>, THolder<UI::CScreenBase>>;

// The delayed half of ShowSubDialog; stateless, so one object serves every call.
struct SubDialogStep {
    void Run(ScreenPair screens) { ShowDialogWithFade(screens.first, screens.second); }
};

SubDialogStep& Step()
{
    // Static because the delegate keeps this object's address and runs after ShowSubDialog has
    // returned.
    static SubDialogStep step;
    return step;
}

} // namespace

namespace DialogPattern {

// The scene is set before the manager gets the dialog, and Init runs last, on a dialog that is
// already pushed and active.
void Push(const THolder<UI::CScreenBase>& dialog, const THolder<CScene>& scene)
{
    dialog->SetScene(scene);
    UI::CScreenManager::Instance().PushScreen(dialog);
    dialog->Activate();
    dialog->Init();
}

void InitDialog(UI::CScreenBase& dialog, std::int32_t layerOffset, bool openingSound)
{
    if (openingSound) PlaySoundByName("Dialog window appears", false, 0.0f);
    dialog.SetPositionXY(512.0f, 384.0f);
    const THolder<UI::CScreenBase> owner = dialog.GetSceneOwner();
    // The offset adds to the owner's layer: a confirm dialog (15000) over an owner on layer 10000
    // lands on 25000.
    dialog.SetLayer(owner ? owner->GetLayer() + layerOffset : layerOffset);
}

void CaptionButton(const THolder<UI::CControlBase>& button, const wchar_t* textId)
{
    // Stays empty when the button is null or of neither kind, and then no caption is set.
    THolder<CLabel> label;
    if (const THolder<Anims::CButtonBase> shortButton = DynamicCast<Anims::CButtonBase>(button))
        shortButton->GetLabel(label);
    else if (const THolder<Anims::CLongButtonBase> longButton = DynamicCast<Anims::CLongButtonBase>(button))
        longButton->GetLabel(label);
    if (label) label->SetText(GetText(textId, L"UI"));
}

void BindButton(const THolder<UI::CControlBase>& button, const THolder<ClickDelegate>& handler)
{
    if (button) button->GetClickEvent().Add(handler);
}

} // namespace DialogPattern

void CloseDialogWithFade(const THolder<UI::CScreenBase>& dialog)
{
    if (!dialog) return;
    QueueScreenChange(dialog, dialog->GetSceneOwner(), CreateHideEffect(true, false, kDialogFadeSeconds, true), true,
                      false);
}

void ShowDialogWithFade(const THolder<UI::CScreenBase>& opener, const THolder<UI::CScreenBase>& dialog)
{
    if (opener && dialog)
        QueueScreenChange(opener, dialog, CreateHideEffect(false, true, kDialogFadeSeconds, true), false, false);
}

void ShowSubDialog(const THolder<UI::CScreenBase>& opener, const THolder<UI::CScreenBase>& dialog)
{
    if (!opener || !dialog) return;
    // Made transparent at once, since the dialog is already pushed and would otherwise be drawn
    // before its fade begins.
    dialog->SetAlpha(0.0f);
    opener->QueueAction(CWaitAction::Create(kSubDialogWait));
    opener->QueueAction(
        CExecuteAction1<ScreenPair>::Create(MakeDelegate(&Step(), &SubDialogStep::Run), ScreenPair(opener, dialog)));
}

} // namespace Screens
