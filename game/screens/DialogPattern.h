#pragma once
// How every front-end dialog opens over its owner, places and captions itself, and closes. A dialog
// class is the base its generated layout derives from; its Init calls InitDialog (and CaptionButton/BindButton
// per button), its handlers store the result and close with Close or CloseDialogWithFade, and the
// opener learns the answer through the dialog's close event.
#include "anims/registry/Catalogue.h"
#include "core2/Delegate.h"
#include "core2/Scene.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/ScreenManager.h"
#include <string>
#include <type_traits>

namespace Screens {

namespace DialogPattern {

// Layer offsets over the owner (or the layer itself when pushed alone).
inline constexpr std::int32_t kConfirmLayer = 15000;
inline constexpr std::int32_t kDialogLayer = 10000;
inline constexpr std::int32_t kEditorLayer = 1000;

// Appends an already made dialog to the screen manager in the given scene, then Activate and Init.
void Push(const Core::THolder<Core::UI::CScreenBase>& dialog, const Core::THolder<Core::CScene>& scene);

// Init's common steps: the opening sound when asked, the centre of the screen, the layer.
void InitDialog(Core::UI::CScreenBase& dialog, std::int32_t layerOffset, bool openingSound);
// The button look's label (short or long button) gets the "UI" text of the id.
void CaptionButton(const Core::THolder<Core::UI::CControlBase>& button, const wchar_t* textId);

using ClickDelegate =
    Core::IDelegate3<void, Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key>;
void BindButton(const Core::THolder<Core::UI::CControlBase>& button, const Core::THolder<ClickDelegate>& handler);

} // namespace DialogPattern

// A new dialog of class T: made by its layout's name when T is a dialog base that the layout
// derives from, else (a class that derives from a layout itself) by its constructor.
template <class T>
Core::THolder<T> MakeDialog()
{
    if constexpr (std::is_abstract_v<T>)
        return Anims::CreateLayout<T>(T::kLayout);
    else
        return Core::THolder<T>(new T());
}

// Pushed over the owner: the owner's scene, the owner remembered.
template <class T>
Core::THolder<T> PushDialog(const Core::THolder<Core::UI::CScreenBase>& owner)
{
    Core::THolder<T> dialog = MakeDialog<T>();
    dialog->SetSceneOwner(owner);
    DialogPattern::Push(Core::THolder<Core::UI::CScreenBase>(dialog),
                        owner ? owner->GetScene() : Core::CScene::Create());
    return dialog;
}

// Pushed alone: a scene of its own, no owner.
template <class T>
Core::THolder<T> PushDialogWithOwnScene()
{
    return PushDialog<T>(nullptr);
}

// The dialog fades out over 0.3 s ("Popups out"), closes, and its owner comes back enabled.
void CloseDialogWithFade(const Core::THolder<Core::UI::CScreenBase>& dialog);

// The dialog fades in over 0.3 s ("Popups in") while its opener stays drawn beneath it, disabled
// until the dialog's fade-out close.
void ShowDialogWithFade(const Core::THolder<Core::UI::CScreenBase>& opener,
                        const Core::THolder<Core::UI::CScreenBase>& dialog);

// A dialog just pushed over the opener stays invisible for a moment, then fades in ("Popups in")
// while the opener stays visible but disabled until the dialog's fade-out close.
void ShowSubDialog(const Core::THolder<Core::UI::CScreenBase>& opener,
                   const Core::THolder<Core::UI::CScreenBase>& dialog);

} // namespace Screens
