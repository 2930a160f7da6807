/*
 * Places rectangles in a fixed area and gives some back, checking that places never overlap, that
 * freed room is used again and that a request that cannot fit yields an empty optional.
 */
#include "platform/gl/ShelfPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::gl::PixelBox;
using platform::gl::ShelfPacker;

TEST(ShelfPacker, PlacesStayInsideAndApart)
{
    const std::vector<std::pair<int, int>> sizes = {{30, 20}, {64, 64}, {10, 12}, {100, 15}, {40, 40}, {5, 60},
                                                    {64, 33}, {90, 10}, {1, 1},   {128, 20}, {20, 20}, {33, 64}};
    ShelfPacker packer(256, 256);
    std::vector<PixelBox> placed;
    for (const auto& [w, h] : sizes) {
        const std::optional<PixelBox> box = packer.Place(w, h);
        ASSERT_TRUE(box) << w << " x " << h;
        EXPECT_EQ(box->w, w);
        EXPECT_EQ(box->h, h);
        EXPECT_TRUE(box->x >= 0 && box->y >= 0 && box->x + w <= 256 && box->y + h <= 256) << w << " x " << h;
        // Compared with each earlier place, since an overlap need not be with the latest one.
        for (const PixelBox& other : placed)
            EXPECT_FALSE(box->Overlaps(other)) << w << " x " << h << " overlaps " << other.w << " x " << other.h;
        placed.push_back(*box);
    }
}

TEST(ShelfPacker, AFreedPlaceServesTheNextRectangleOfItsSize)
{
    ShelfPacker packer(100, 100);
    std::vector<PixelBox> boxes;
    // Ends at the first request without room: 100 / 25 gives four rows of four, 16 places.
    while (const std::optional<PixelBox> box = packer.Place(25, 25))
        boxes.push_back(*box);
    ASSERT_EQ(boxes.size(), 16u);
    EXPECT_FALSE(packer.Place(1, 1));

    packer.Release(boxes[5]);
    packer.Release(boxes[6]); // two neighbours make one place wide enough for a 50-wide rectangle
    const std::optional<PixelBox> wide = packer.Place(50, 20);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->x, boxes[5].x);
    EXPECT_EQ(wide->y, boxes[5].y);
    // The 50 x 20 rectangle took the width of both freed places, and the 5 rows left under it are
    // too low.
    EXPECT_FALSE(packer.Place(25, 25));
}

TEST(ShelfPacker, EmptiedBottomRowsServeAnyHeightAgain)
{
    ShelfPacker packer(64, 64);
    const std::optional<PixelBox> low = packer.Place(64, 8);
    const std::optional<PixelBox> tall = packer.Place(64, 56);
    ASSERT_TRUE(low && tall);
    // 8 + 56 uses up all 64 rows.
    EXPECT_FALSE(packer.Place(64, 30));
    packer.Release(*tall);
    EXPECT_TRUE(packer.Place(64, 30));
    // The freed 56 rows are divided anew: 8 + 30 + 26 is 64 again, so this one fits exactly.
    EXPECT_TRUE(packer.Place(64, 26));

    ShelfPacker single(64, 64);
    const std::optional<PixelBox> only = single.Place(10, 10);
    ASSERT_TRUE(only);
    EXPECT_FALSE(single.Empty());
    single.Release(*only);
    EXPECT_TRUE(single.Empty());
    // One wider than the area is refused even when the packer is empty, and so is a width of zero.
    EXPECT_FALSE(single.Place(65, 1));
    EXPECT_FALSE(single.Place(0, 5));
}

} // namespace
