// A screen that leaves takes its fonts' pictures with it: the cache lets go of the fonts nothing
// else holds, and keeps those a screen still uses.
#include "core2/FontCache.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryTitleFonts, FontsOnlyTheCacheHoldsAreDroppedAndThoseInUseStay)
{
    Core::ClearFontCache();
    const Core::THolder<Core::CFontBase> inUse = Core::GetFont("fonts/memory_title_in_use.bin");
    Core::THolder<Core::CFontBase> leftBehind = Core::GetFont("fonts/memory_title_left_behind.bin");
    ASSERT_TRUE(inUse && leftBehind);
    EXPECT_EQ(inUse->GetRefCount(), 2); // this test's holder and the cache's
    const Core::THolder<Core::CFontBase> watched = leftBehind;
    leftBehind = nullptr;
    EXPECT_EQ(watched->GetRefCount(), 2);

    Core::DropUnusedFonts();
    EXPECT_EQ(inUse->GetRefCount(), 2) << "a font in use stays in the cache";
    EXPECT_EQ(Core::GetFont("fonts/memory_title_in_use.bin"), inUse);
    EXPECT_EQ(watched->GetRefCount(), 2) << "held by the test, so it stays too";

    const Core::THolder<Core::CFontBase> again = Core::GetFont("fonts/memory_title_left_behind.bin");
    EXPECT_EQ(again, watched);
    Core::ClearFontCache();
}

TEST(MemoryTitleFonts, AFontNobodyHoldsLeavesTheCache)
{
    Core::ClearFontCache();
    Core::GetFont("fonts/memory_title_gone.bin");
    const Core::THolder<Core::CFontBase> survivor = Core::GetFont("fonts/memory_title_kept.bin");
    ASSERT_EQ(Core::CachedFontCount(), 2u);
    Core::DropUnusedFonts();
    EXPECT_EQ(Core::CachedFontCount(), 1u);
    EXPECT_EQ(Core::GetFont("fonts/memory_title_kept.bin"), survivor);
    Core::ClearFontCache();
}

} // namespace
