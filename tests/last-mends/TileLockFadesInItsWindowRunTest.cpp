// The well deck's tile locks fade away once they open: while they fade, their front plate lets the
// room show through it, and no tile may show outside the lock's window then (a tile that slid out
// below the window once showed there, under the fading plate).
#include "core2/Sprite.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/NauticalLock.h"
#include "support/PixelCheck.h"
#include "support/TileLockRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

namespace {

struct TileLockCase {
    const char* item;
    const char* clicks; // the columns that open it, in order
};

class TileLockFadesInItsWindowRunTest : public testsupport::TileLockRun,
                                        public ::testing::WithParamInterface<TileLockCase> {
protected:
    // The window in the lock's front plate (534 x 181 from (77, 206) of its 688 x 518), on the screen.
    static Core::Rect Window(ISpy::CNauticalLock& lock)
    {
        const auto plate = lock.FindChild(L"tempComponent0");
        if (!plate) return {};
        const Core::Rect p = plate->GetBounds();
        const float sx = (p.right - p.left) / 688, sy = (p.bottom - p.top) / 518;
        return {p.left + 77 * sx, p.left + (77 + 534) * sx, p.top + 206 * sy, p.top + (206 + 181) * sy};
    }
    // The textures the tiles draw with.
    static std::set<HTEXTURE> TileTextures(ISpy::CNauticalLock& lock)
    {
        std::set<HTEXTURE> textures;
        for (int column = 0; column < ISpy::CNauticalLock::kColumns; ++column)
            for (int tile = 0; tile < ISpy::CNauticalLock::kTiles; ++tile) {
                const auto made = Core::DynamicCast<Core::CContainer>(lock.GetTile(column, tile));
                if (!made) continue;
                for (const auto& child : made->GetChildren())
                    if (const auto sprite = Core::DynamicCast<Core::CSprite>(child))
                        if (sprite->GetResource() && sprite->GetResource()->GetSheet())
                            textures.insert(sprite->GetResource()->GetSheet()->GetTexture());
            }
        return textures;
    }
};

TEST_P(TileLockFadesInItsWindowRunTest, NoTileShowsOutsideTheWindowWhileTheLockFades)
{
    const TileLockCase lockCase = GetParam();
    const auto lock = OpenLock(lockCase.item);
    ASSERT_TRUE(lock);
    const Core::Rect window = Window(*lock);
    ASSERT_GT(window.right - window.left, 100.0f);
    const std::set<HTEXTURE> tiles = TileTextures(*lock);
    ASSERT_FALSE(tiles.empty());
    std::istringstream columns(lockCase.clicks);
    std::string name;
    for (int clicked = 0; columns >> name; ++clicked) {
        const auto button = lock->GetButtons().find(name);
        ASSERT_TRUE(button != lock->GetButtons().end() && button->second) << name;
        // Each click once the slide before it has ended; the last slide's check opens the lock.
        if (clicked > 0) ASSERT_TRUE(RunUntil([&] { return !lock->IsBusy(); }, 60));
        const Core::Rect b = button->second->GetBounds();
        ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    }
    int fading = 0;
    for (int frame = 0; frame < 120 && host->GetInset(); ++frame) {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        if (lock->GetWorldAlpha() >= 0.99f) continue;
        ++fading;
        for (const auto& drawn : quads) {
            if (!tiles.count(drawn.quad.tex)) continue;
            float left = drawn.quad.v[0].x, right = left, top = drawn.quad.v[0].y, bottom = top;
            for (const auto& v : drawn.quad.v) {
                left = std::min(left, v.x), right = std::max(right, v.x);
                top = std::min(top, v.y), bottom = std::max(bottom, v.y);
            }
            // What the clip lets through.
            left = std::max(left, static_cast<float>(drawn.clip.x));
            top = std::max(top, static_cast<float>(drawn.clip.y));
            right = std::min(right, static_cast<float>(drawn.clip.x + drawn.clip.w));
            bottom = std::min(bottom, static_cast<float>(drawn.clip.y + drawn.clip.h));
            if (right <= left || bottom <= top) continue;
            EXPECT_TRUE(left >= window.left - 1 && right <= window.right + 1 && top >= window.top - 1 &&
                        bottom <= window.bottom + 1)
                << "a tile shows at (" << left << ", " << top << ") - (" << right << ", " << bottom
                << ") outside the window (" << window.left << ", " << window.top << ") - (" << window.right << ", "
                << window.bottom << ") while the lock fades";
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(fading, 3) << "the lock never faded";
    EXPECT_FALSE(host->GetInset()) << "the lock did not open";
}

INSTANTIATE_TEST_SUITE_P(Locks, TileLockFadesInItsWindowRunTest,
                         ::testing::Values(TileLockCase{"it_tilelock", "button2 button2 button2 button3 button4"},
                                           TileLockCase{"it_tilelockA", "button0 button1 button0 button1"}),
                         [](const ::testing::TestParamInfo<TileLockCase>& info) {
                             return info.index == 0 ? std::string("Upper") : std::string("Lower");
                         });

} // namespace
