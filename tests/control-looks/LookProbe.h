#pragma once
// Small helpers for the control looks: a child's alpha by name, and playing a look to its end.
#include "core2/Animation.h"
#include "core2/Container.h"
#include <string>

namespace controllooks {

inline float AlphaOf(const Core::CContainer& look, const std::wstring& child)
{
    const Core::THolder<Core::CComponent> found = look.FindChild(child);
    return found ? found->GetAlpha() : -1.0f;
}

// Far past any window, so the window stops at its end.
inline void PlayOut(Core::CAnimation& look) { look.Update(5.0f); }

} // namespace controllooks
