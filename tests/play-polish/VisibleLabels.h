#pragma once
// The labels shown under a part of the screen, each once (a label's own glyphs are not searched).
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Label.h"

#include <vector>

namespace playpolish {

inline void CollectLabels(const Core::THolder<Core::CComponent>& part, std::vector<Core::THolder<Core::CLabel>>& out)
{
    auto container = Core::DynamicCast<Core::CContainer>(part);
    if (!container || !container->IsVisible()) return;
    if (auto label = Core::DynamicCast<Core::CLabel>(part)) {
        out.push_back(label);
        return;
    }
    for (const auto& child : container->GetChildren())
        CollectLabels(child, out);
}

} // namespace playpolish
