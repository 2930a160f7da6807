#pragma once
// How plainly some words show: the largest world alpha of a visible label under `part` (itself
// too) whose text is exactly `words`, 0 when none shows.
#include "core2/Component.h"
#include "core2/Container.h"
#include "core2/Label.h"

#include <algorithm>
#include <string>

namespace testsupport {

inline float ShownWordsAlpha(const Core::THolder<Core::CComponent>& part, const std::wstring& words)
{
    if (!part || !part->IsVisible()) return 0;
    if (const auto label = Core::DynamicCast<Core::CLabel>(part))
        return label->GetText() == words ? label->GetWorldAlpha() : 0;
    float alpha = 0;
    if (const auto container = Core::DynamicCast<Core::CContainer>(part))
        for (const auto& child : container->GetChildren())
            alpha = std::max(alpha, ShownWordsAlpha(child, words));
    return alpha;
}

} // namespace testsupport
