// The door handle on the developer route: a screw set in its hole shows its number large enough to
// read (its head there is a small disc), on a tag just left of the hole, and its entry line, read before
// the buttons come, hides none of the holes.
#include "support/DoorHandleRoute.h"
#include "support/EntryLineRun.h"
#include "support/ScreenPixels.h"
#include "core2/PointerInput.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using namespace Minigames;

namespace {

class DoorHandleSetNumberRunTest : public blindplay::DoorHandleDevRouteTest {};

TEST_F(DoorHandleSetNumberRunTest, AScrewSetInItsHoleShowsItsNumberLarge)
{
    blindplay::GameScreenSize(*engine);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(core->Screws().size(), 6u);
    // Screw 3 into hole 3 by a drag, as the README says.
    const std::size_t n = 3;
    ASSERT_EQ(core->Screws()[n]->state, 0);
    Drag(LooseAt(n), Hole(n));
    RunFrames(20);
    ASSERT_EQ(core->Screws()[n]->state, 1) << "the screw was not set";
    Pointer(512, 740, 2);
    const auto& numbers = core->SetNumbers();
    ASSERT_EQ(numbers.size(), 6u);
    const auto& label = numbers[n]->Label();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), L"3");
    const auto frame = [&] { RunFrames(1); };
    blindplay::SaveForLook(*engine, frame, "doorhandle-set-number");
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
    const Core::THolder<Core::CComponent> words(label);
    EXPECT_TRUE(testsupport::PixelCheck::Shown(*label));
    EXPECT_THAT(check.CheckUncovered("set screw's number", words), testing::IsEmpty());
    // Just left of its hole, clear of the hole's middle where the screw's head shows (and of the
    // screwdriver's picture, which hangs below right of the pointer).
    const Core::Rect digit = label->GetTextBlock()->GetBounds();
    const Core::Vector2 hole = Hole(n);
    EXPECT_LT(std::fabs((digit.top + digit.bottom) / 2 - hole.y), 4.0f) << "the number stands above or below its hole";
    const Core::Rect plate = numbers[n]->PlateBounds();
    EXPECT_LT(plate.right, hole.x - 15) << "the number covers the screw's head";
    EXPECT_GT(plate.right, hole.x - 30) << "the number stands far from its hole";
    // Its white strokes, counted row by row, stand as tall as a button's letters.
    const blindplay::ScreenPixels pixels(*engine, frame);
    int top = 1000, bottom = -1;
    const int hy = static_cast<int>(hole.y);
    for (int y = hy - 25; y <= hy + 25; ++y)
        for (int x = static_cast<int>(plate.left); x < static_cast<int>(plate.right); ++x)
            if (const blindplay::Colour c = pixels.At(x, y); std::min({c.r, c.g, c.b}) > 200) // white
                top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_GE(bottom - top + 1, 13) << "the number is small";
    // The loose screws show no such number: theirs is written on their pictures.
    for (std::size_t k = 0; k < numbers.size(); ++k)
        if (k != n) EXPECT_FALSE(testsupport::PixelCheck::Shown(*numbers[k]->Root())) << "screw " << k;
}

class DoorHandleEntryLineClearRunTest : public blindplay::EntryLineRun {};

TEST_F(DoorHandleEntryLineClearRunTest, TheEntryLineHidesNoHole)
{
    const auto core = Core::DynamicCast<CDoorHandleCore>(OpenLevel("doorhandle-devdone-0"));
    ASSERT_TRUE(core);
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"doorhandle_entry", "doorhandle-entry", line));
    const auto& holes = core->Board()->GetEmptyPlaces();
    ASSERT_EQ(holes.size(), 6u);
    constexpr float kHoleAndName = 40.0f; // the hole, its ring and the name written by it
    // In a room the bubble stands low, over the plate's lower holes, unless the puzzle names where it
    // ends: above the plate.
    const std::optional<float> bottom = core->EntryLineBottom();
    ASSERT_TRUE(bottom) << "in a room the entry line stands low, over hole No.4";
    for (std::size_t j = 0; j < holes.size(); ++j)
        EXPECT_LE(*bottom, testsupport::kScreenCentre.y + holes[j]->GetPosition().y - kHoleAndName)
            << "the raised entry line ends over hole No." << j;
    for (std::size_t j = 0; j < holes.size(); ++j) {
        const Core::Vector2 h = testsupport::kScreenCentre + holes[j]->GetPosition();
        const Core::Rect around{h.x - kHoleAndName, h.x + kHoleAndName, h.y - kHoleAndName, h.y + kHoleAndName};
        EXPECT_FALSE(line.box.Overlaps(around)) << "the entry line lies over hole No." << j;
    }
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    EXPECT_THAT(check.CheckTextInside("entry line", Core::THolder<Core::CComponent>(line.label)), testing::IsEmpty());
    ExpectUncovered(line);
}

} // namespace
