#pragma once
// The dialog window's looks: the small and the big speech scroll and the view. Factories only and
// in no name folder: the dialog strategy makes one of each when it opens a dialog.
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "anims/looks/DialogLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Label.h"
#include "game/scene/DialogBubbleBase.h"
#include "game/scene/DialogContainer.h"

// Each accessor finds its child by name, whatever the order in which the scroll made them.
#define QUENLITH_DIALOG_SCROLL_BODY \
    Core::THolder<Core::CLabel> GetNameLabel() override { return GetRole<Core::CLabel>(L"Name"); } \
    Core::THolder<Core::CLabel> GetTextLabel() override { return GetRole<Core::CLabel>(L"Text"); } \
    Core::THolder<Core::CComponent> GetBack() override { return GetRole(L"Back"); } \
    Core::THolder<Core::CComponent> GetLeftPos() override { return GetRole(L"LeftPos"); } \
    Core::THolder<Core::CComponent> GetRightPos() override { return GetRole(L"RightPos"); }

#define QUENLITH_DIALOG_VIEW_BODY \
    Core::THolder<CButtonBase> GetSkipButton() override { return GetRole<CButtonBase>(L"SkipButton"); } \
    Core::THolder<Core::CComponent> GetSpeakerPlaceLeft() override { return GetRole(L"SpeakerPlaceLeft"); } \
    Core::THolder<Core::CComponent> GetSpeakerPlaceRight() override { return GetRole(L"SpeakerPlaceRight"); }

#define QUENLITH_DIALOG_CLASSES(Y) \
    Y(CDialogScrollSmall, ISpy::CDialogBubbleBase, kDialogScrollSmallLook, QUENLITH_DIALOG_SCROLL_BODY) \
    Y(CDialogScrollBig, ISpy::CDialogBubbleBase, kDialogScrollBigLook, QUENLITH_DIALOG_SCROLL_BODY) \
    Y(CDialogView, ISpy::CDialogContainer, kDialogViewLook, QUENLITH_DIALOG_VIEW_BODY)

namespace Anims {

QUENLITH_DIALOG_CLASSES(QUENLITH_DECLARE_FACTORY_ONLY)

} // namespace Anims
