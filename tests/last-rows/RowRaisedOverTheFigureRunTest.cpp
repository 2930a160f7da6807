// The inventory row raised in the smoke room lies over Professor Kellgard, who stands at the room's
// foot: his name on the coat, which reads while the row is down, does not read through the raised
// row. It once stood in the row's pale rim and read through it, so that the figure seemed drawn
// over the row.
#include "support/ContentPicture.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"
#include "support/SmokeRoomRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The figure's box in the room's picture and the inks it is drawn in.
constexpr int kLeft = 715, kTop = 562, kWidth = 130, kHeight = 206;

struct Ink {
    int x, y;
    int coatX; // a pixel of plain coat on the same line
};

class RowRaisedOverTheFigureRunTest : public testsupport::SmokeRoomRun<gamescreentest::ScreenRunTest> {
protected:
    // The name's pixels in the room's picture, each with plain coat beside it.
    static std::vector<Ink> NameInk()
    {
        const platform::ArgbImage room = testsupport::ContentPicture("Scenes/SmokeRoom_6/background.png");
        const auto at = [&](int x, int y) { return room.pixels[static_cast<std::size_t>(y) * room.width + x]; };
        std::vector<Ink> ink;
        for (int y = kTop; y < kTop + kHeight && y < room.height; ++y) {
            std::vector<int> coat;
            for (int x = kLeft; x < kLeft + kWidth; ++x)
                if ((at(x, y) & 0xFFFFFFu) == 0x6E4A2Eu) coat.push_back(x);
            for (int x = kLeft; x < kLeft + kWidth && !coat.empty(); ++x) {
                const std::uint32_t p = at(x, y);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (!(r > 200 && g > 190 && b > 160 && r - b > 20)) continue;
                const int nearest = *std::min_element(coat.begin(), coat.end(),
                                                      [&](int a, int c) { return std::abs(a - x) < std::abs(c - x); });
                ink.push_back({x, y, nearest});
            }
        }
        return ink;
    }
    // How many of the name's pixels stand out from the coat beside them on the screen, of those at
    // or below `fromY`.
    int NameShowing(const std::vector<Ink>& ink, float fromY)
    {
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int showing = 0;
        for (const Ink& i : ink) {
            if (static_cast<float>(i.y) < fromY) continue;
            const blindplay::Colour a = frame.At(i.x, i.y), b = frame.At(i.coatX, i.y);
            showing += std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > 30 ? 1 : 0;
        }
        return showing;
    }
};

TEST_F(RowRaisedOverTheFigureRunTest, TheFiguresNameReadsWithTheRowDownAndNotThroughTheRaisedRow)
{
    const std::vector<Ink> ink = NameInk();
    ASSERT_GT(ink.size(), 60u) << "no name on the figure's coat";
    const auto room = EnterWithWardrobeUnlocked();
    ASSERT_TRUE(room);
    Pointer(512, 300, 30);
    EXPECT_GT(NameShowing(ink, 0), 60) << "the name does not read with the row down";
    SavePngIfAsked("smoke-room-figure-row-down");
    Pointer(512, 740, 40); // the row rolls up under the pointer
    const auto bar = Core::DynamicCast<Core::CContainer>(room->HudPart(L"InventoryPanel"));
    const auto row = bar ? bar->FindChild(L"Panel") : nullptr;
    ASSERT_TRUE(row);
    const float rowTop = row->GetBounds().top;
    ASSERT_LT(rowTop, static_cast<float>(kTop + kHeight)) << "the raised row does not reach the figure";
    SavePngIfAsked("smoke-room-row-over-figure");
    EXPECT_EQ(NameShowing(ink, rowTop), 0) << "the figure's name reads through the raised row";
}

} // namespace
