#pragma once
// What the comic tests share: a cut scene's parts found by name, a page's caption, and the caption's
// red letters counted in a drawn frame.
#include "core2/Container.h"
#include "core2/Label.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <string>

namespace blindlast {

class ComicRun : public gamescreentest::ScreenRunTest {
protected:
    // The part of that name anywhere in the tree, or null.
    static Core::THolder<Core::CComponent> Find(const Core::THolder<Core::CComponent>& part, const std::wstring& name)
    {
        if (!part) return nullptr;
        if (part->GetName() == name) return part;
        const auto container = Core::DynamicCast<Core::CContainer>(part);
        if (!container) return nullptr;
        for (const auto& child : container->GetChildren())
            if (const auto found = Find(child, name)) return found;
        return nullptr;
    }
    // A page's first label: its caption.
    static Core::THolder<Core::CLabel> CaptionOf(const Core::THolder<Core::CComponent>& page)
    {
        const auto container = Core::DynamicCast<Core::CContainer>(page);
        if (!container) return nullptr;
        for (const auto& child : container->GetChildren())
            if (const auto label = Core::DynamicCast<Core::CLabel>(child)) return label;
        return nullptr;
    }
    // The red letters drawn inside the box in the next frame.
    int RedInk(const Core::Rect& box)
    {
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int ink = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const blindplay::Colour c = frame.At(x, y);
                ink += c.r > 140 && c.g < 100 && c.b < 100 ? 1 : 0;
            }
        return ink;
    }
};

} // namespace blindlast
