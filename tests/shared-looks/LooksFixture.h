#pragma once
// The build's demo content on a headless engine: the texture table, the demo fonts and the demo
// text table, as the running program has them.
#include "anims/registry/TextureTable.h"
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/DemoContentTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace shared_looks_test {

using testsupport::kDemoContent;
inline constexpr float kFrame = 1.0f / 60.0f;

// The glyph pictures that a label lays out (its text block holds them line by line).
inline std::size_t GlyphsIn(const Core::CContainer& node)
{
    std::size_t n = 0;
    for (const auto& child : node.GetChildren()) {
        if (Core::DynamicCast<Core::CSprite>(child))
            ++n;
        else if (auto inner = Core::DynamicCast<Core::CContainer>(child))
            n += GlyphsIn(*inner);
    }
    return n;
}
inline std::size_t GlyphsOf(const Core::CLabel& label)
{
    return label.GetTextBlock() ? GlyphsIn(*label.GetTextBlock()) : 0;
}

class LooksTest : public testsupport::DemoContentTest {
protected:
    // Advances the animation frame by frame for about `seconds`.
    static void Run(Core::CAnimation& animation, float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kFrame)
            animation.Update(kFrame);
    }
};

} // namespace shared_looks_test
