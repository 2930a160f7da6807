// On the developer route the end of a puzzle reads plainly: the white "Solved!" stands on a dark
// ground, whichever puzzle ends.
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "blind-play/TubeLockWin.h"
#include "support/BoardLooks.h"
#include "blind-play/ScreenPixels.h"

#include <gtest/gtest.h>

using namespace Minigames;

namespace {

class DevRouteWinReadableTest : public blindplay::TubeLockWinRun {
protected:
    // The alpha of the last drawn frame at one point.
    int OpaqueShare(int x, int y)
    {
        const HTEXTURE back = engine->BackBuffer();
        const int width = engine->Texture_GetWidth(back);
        const std::uint32_t* pixels = engine->Texture_Lock(back, true);
        const int alpha = static_cast<int>(pixels[static_cast<std::size_t>(y) * width + x] >> 24);
        engine->Texture_Unlock(back);
        return alpha;
    }
    // The words' mean brightness against the ground's just round them, in the drawn frame.
    void ExpectReadable(CMiniGameCoreBase& core, const std::string& name)
    {
        ASSERT_TRUE(core.WinBanner());
        Core::THolder<Core::CLabel> label;
        ASSERT_TRUE(core.WinBanner()->GetLabel(label));
        Pointer(20, 740, 2);
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        testsupport::SaveFrameIfAsked(
            *engine, [&] { RunFrames(1); }, "devroute-win-" + name);
        const Core::Rect words = label->GetTextBlock()->GetBounds();
        float brightest = 0;
        for (float x = words.left; x <= words.right; x += 1)
            for (float y = words.top; y <= words.bottom; y += 1)
                brightest = std::max(brightest, pixels.At(static_cast<int>(x), static_cast<int>(y)).Brightness());
        // The ground: a ring a few pixels outside the words' box.
        float ground = 0;
        int points = 0;
        for (float x = words.left - 6; x <= words.right + 6; x += 2) {
            ground += pixels.At(static_cast<int>(x), static_cast<int>(words.top - 6)).Brightness();
            ground += pixels.At(static_cast<int>(x), static_cast<int>(words.bottom + 6)).Brightness();
            points += 2;
        }
        ground /= static_cast<float>(points);
        // A ground left see-through shows as white in a saved picture: it must be opaque.
        EXPECT_EQ(OpaqueShare(static_cast<int>(words.left), static_cast<int>(words.bottom + 6)), 255)
            << name << ": the ground under the words is see-through";
        EXPECT_GT(brightest - ground, 120.0f) << name << ": words " << brightest << " on ground " << ground;
    }
};

TEST_F(DevRouteWinReadableTest, TubeLockEndReads)
{
    const auto core = WinTubeLock();
    ASSERT_TRUE(core);
    ExpectReadable(*core, "tubes");
}

} // namespace
