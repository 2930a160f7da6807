#pragma once
// A skip button's word shows only once the skip has charged: until then the button takes no click,
// and a word to read on it would say otherwise while its recharge bar shrinks.
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"

namespace Minigames {

inline void ShowSkipCaption(const Core::THolder<Core::UI::CControlBase>& skip, bool shown)
{
    if (!skip) return;
    if (const auto label = skip->FindChild(L"Label")) label->SetVisible(shown);
}

} // namespace Minigames
