#pragma once
// A skip button's word shows only once the skip has charged: until then the button takes no click,
// and a word to read on it would say otherwise while its recharge bar shrinks. While it charges the
// button keeps its plain plate under the bar, so that the part already charged shows dark beside the
// grey still to run: a bar that shrinks, not a button greyed for good.
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"

namespace Minigames {

inline void ShowSkipCaption(const Core::THolder<Core::UI::CControlBase>& skip, bool shown)
{
    if (!skip) return;
    if (const auto label = skip->FindChild(L"Label")) label->SetVisible(shown);
}

// The skip takes no click while it charges, its plate plain under the bar, its word hidden.
inline void ShowSkipCharging(const Core::THolder<Core::UI::CControlBase>& skip)
{
    if (!skip) return;
    skip->SetEnabled(false);
    skip->SetPlaying(false);
    skip->SetPosition(0.0f);
    ShowSkipCaption(skip, false);
}

} // namespace Minigames
