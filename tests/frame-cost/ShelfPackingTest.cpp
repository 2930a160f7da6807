#include "platform/gl/ShelfPacker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::gl::PixelBox;
using platform::gl::ShelfPacker;

// Places every size and checks that the places stay inside and apart; returns their area.
std::int64_t PlaceAll(ShelfPacker& packer, int side, const std::vector<std::pair<int, int>>& sizes,
                      std::vector<PixelBox>& placed)
{
    std::int64_t area = 0;
    for (const auto& [w, h] : sizes) {
        const std::optional<PixelBox> box = packer.Place(w, h);
        EXPECT_TRUE(box) << w << " x " << h;
        if (!box) continue;
        EXPECT_TRUE(box->x >= 0 && box->y >= 0 && box->x + w <= side && box->y + h <= side);
        for (const PixelBox& other : placed)
            EXPECT_FALSE(box->Overlaps(other)) << w << " x " << h;
        placed.push_back(*box);
        area += static_cast<std::int64_t>(w) * h;
    }
    return area;
}

TEST(ShelfPacking, SmallPicturesFillTheRowsBesideAndBelowATallOne)
{
    ShelfPacker packer(2048, 2048);
    std::vector<std::pair<int, int>> sizes = {{404, 404}};
    sizes.insert(sizes.end(), 30, {104, 104});
    sizes.insert(sizes.end(), 40, {36, 20});
    std::vector<PixelBox> placed;
    PlaceAll(packer, 2048, sizes, placed);
    EXPECT_EQ(packer.UsedRows(), 404);
}

// Pictures of mixed sizes, as a title screen loads them, fill most of the rows they take.
TEST(ShelfPacking, MixedSizesFillMostOfTheirRows)
{
    std::uint32_t seed = 12345;
    const auto next = [&seed](int lo, int hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
    };
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 90; ++i) {
        const int scale = next(0, 3) == 0 ? 516 : 132; // a few large among many small
        sizes.emplace_back(next(8, scale), next(8, scale));
    }
    ShelfPacker packer(2048, 2048);
    std::vector<PixelBox> placed;
    const std::int64_t area = PlaceAll(packer, 2048, sizes, placed);
    EXPECT_GE(static_cast<double>(area) / (2048.0 * packer.UsedRows()), 0.63) << packer.UsedRows() << " rows";

    // Freed in any order, the places come back whole.
    for (std::size_t i = 0; i < placed.size(); i += 2)
        packer.Release(placed[i]);
    for (std::size_t i = 1; i < placed.size(); i += 2)
        packer.Release(placed[i]);
    EXPECT_TRUE(packer.Empty());
    EXPECT_TRUE(packer.Place(2048, 2048));
}

// Comic pieces of rising heights, as a cut scene loads them, stand side by side on one low page:
// the shelf grows down to each taller piece instead of the next piece needing a page of its own.
TEST(ShelfPacking, RisingHeightsShareOneLowArea)
{
    ShelfPacker packer(2048, 516);
    const std::vector<std::pair<int, int>> sizes = {{492, 356}, {414, 364}, {468, 362}, {246, 474}, {274, 468}};
    std::vector<PixelBox> placed;
    PlaceAll(packer, 2048, sizes, placed);
    EXPECT_EQ(placed.size(), sizes.size());
    EXPECT_EQ(packer.UsedRows(), 474);
    // A short rectangle still opens a shelf of its own below rather than make the last one tall.
    ShelfPacker low(2048, 516);
    ASSERT_TRUE(low.Place(100, 40));
    ASSERT_TRUE(low.Place(100, 300));
    EXPECT_EQ(low.UsedRows(), 340);
}

} // namespace
