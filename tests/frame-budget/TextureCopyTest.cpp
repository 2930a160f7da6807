// A texture of the window engine keeps its pixels whether or not a CPU copy stays beside the
// card's: written, unlocked and locked again, it reads what was written, small or large.
#include "support/GlFixture.h"

#include <vector>

namespace {

using enginegl::GlEngineTest;

TEST_F(GlEngineTest, AWrittenTextureReadsBackTheSameSmallOrLarge)
{
    const int sides[] = {16, 511, 513, 1280};
    for (int side : sides) {
        const HTEXTURE tex = engine->Texture_Create(side, side);
        ASSERT_NE(tex, 0u) << side;
        std::uint32_t* p = engine->Texture_Lock(tex, false);
        ASSERT_NE(p, nullptr) << side;
        EXPECT_EQ(p[side * side - 1], 0u) << side << ": made transparent";
        for (int i = 0; i < side * side; ++i)
            p[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
        engine->Texture_Unlock(tex);
        const std::uint32_t* q = engine->Texture_Lock(tex, true);
        ASSERT_NE(q, nullptr) << side;
        int wrong = 0;
        for (int i = 0; i < side * side; ++i)
            wrong += q[i] == (0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8)) ? 0 : 1;
        engine->Texture_Unlock(tex);
        EXPECT_EQ(wrong, 0) << side;
        // A second write of part of it keeps the rest.
        std::uint32_t* corner = engine->Texture_Lock(tex, false, 1, 1, 2, 2);
        ASSERT_NE(corner, nullptr) << side;
        corner[0] = 0xFF123456u;
        engine->Texture_Unlock(tex);
        const std::uint32_t* r = engine->Texture_Lock(tex, true);
        EXPECT_EQ(r[side + 1], 0xFF123456u) << side;
        EXPECT_EQ(r[0], 0xFF000000u) << side;
        engine->Texture_Unlock(tex);
        engine->Texture_Free(tex);
    }
}

} // namespace
