// The one nearest-place search under both tutorial box placements: which shift it picks for a
// table of searches and fit tests, and the two placements' answers over a small screen.
#include "game/scene/TutorialPlace.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace ISpy;

namespace {

// Runs tables of cases through the shift search and through the two placements built on it, and
// compares the shift each one gives. Rectangles are written left, right, top, bottom and y grows
// downward, so a negative y lifts a box. A search is written as its step, its first and top rows,
// then the left and right ends of its span, and the fit test is asked about a shift rather than a
// box. An empty expected answer means that no shift may be found.
struct SearchCase {
    const char* what;
    ShiftSearch search;
    std::function<bool(Core::Vector2)> fits;
    std::optional<Core::Vector2> expected;
};

TEST(NearestShift, PicksTheNearestFittingShiftOfTheSearch)
{
    const auto all = [](Core::Vector2) { return true; };
    // Rows go up from the first row by the step. With a first row of -6 and a step of 4, the place
    // (0, -10) is a rise of 4 and beats (8, -6), a step aside of 8; measured from zero the rise
    // would be 10 and would lose.
    const std::vector<SearchCase> cases = {
        {"every place fits: no shift beyond the first row", {16, -8, -200, -32, 32}, all, Core::Vector2(0, -8)},
        {"a span right of zero starts at its first step", {4, 0, -40, 8, 40}, all, Core::Vector2(8, 0)},
        {"a span edge between steps is never taken",
         {4, 0, -40, -10, 40},
         [](Core::Vector2 d) { return d.x < -6; },
         Core::Vector2(-8, 0)},
        {"a step aside beats a rise of the same size",
         {4, 0, -40, -40, 40},
         [](Core::Vector2 d) { return d.x <= -8 || d.y <= -8; },
         Core::Vector2(-8, 0)},
        {"a short rise beats a long step aside",
         {4, 0, -40, -40, 40},
         [](Core::Vector2 d) { return d.x <= -16 || d.y <= -8; },
         Core::Vector2(0, -8)},
        {"on a tie the leftmost wins",
         {4, 0, -40, -40, 40},
         [](Core::Vector2 d) { return d.x == 12 || d.x == -12; },
         Core::Vector2(-12, 0)},
        {"rows count their rise from the first row",
         {4, -6, -40, -40, 40},
         [](Core::Vector2 d) { return d.y <= -10 || d.x == 8; },
         Core::Vector2(0, -10)},
        {"nothing above the top row is tried",
         {4, 0, -16, -40, 40},
         [](Core::Vector2 d) { return d.y <= -20; },
         std::nullopt},
        {"nothing fits", {16, 0, -64, -64, 64}, [](Core::Vector2) { return false; }, std::nullopt},
        {"an empty span", {4, 0, -40, 8, 4}, all, std::nullopt},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Core::Vector2> got = NearestShift(c.search, c.fits);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        // A case that rightly finds nothing ends here, before either optional is read.
        if (!got) continue;
        EXPECT_EQ(got->x, c.expected->x);
        EXPECT_EQ(got->y, c.expected->y);
    }
}

struct PlaceCase {
    const char* what;
    Core::Rect box;
    float floor;
    std::vector<Core::Rect> keepClear;
    Core::Vector2 expected;
};

TEST(NearestShift, ClearPlaceKeepsTheBoxOnTheScreenAboveTheFloor)
{
    const Core::Rect screen{0, 320, 0, 240};
    // The sideways moves here are multiples of 16. The box from 100 to 180 overlaps the button
    // that starts at 170, and -16 brings its right edge to 164. The box that starts at -20 would
    // still be at -4 after one step, so it takes two and lands at 12.
    const std::vector<PlaceCase> cases = {
        {"already clear and above the floor", {100, 180, 100, 140}, 200, {}, Core::Vector2(0, 0)},
        {"over the floor: lifted just above it", {100, 180, 170, 210}, 200, {}, Core::Vector2(0, -10)},
        {"over a button: one step aside", {100, 180, 100, 140}, 200, {{170, 200, 90, 150}}, Core::Vector2(-16, 0)},
        {"no clear place: only lifted", {100, 180, 170, 210}, 200, {{0, 320, 0, 240}}, Core::Vector2(0, -10)},
        {"off the left edge: moved in by whole steps", {-20, 60, 100, 140}, 200, {}, Core::Vector2(32, 0)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Core::Vector2 got = ClearPlaceShift(c.box, screen, c.floor, c.keepClear);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
    }
}

TEST(NearestShift, RowPlaceKeepsTheTailOverTheRowAndReachesDownToIt)
{
    const Core::Rect screen{0, 320, 0, 240};
    const Core::Rect row{40, 280, 200, 240};
    const Core::Rect bubble{100, 180, 120, 180};
    const Core::Rect tail{130, 150, 180, 200};
    EXPECT_EQ(RowPlaceShift(bubble, tail, screen, row, {}).value().x, 0.0f);
    // A thing under the tail's reach, not under the bubble: the tail steps past it rather than rise.
    const std::optional<Core::Vector2> aside = RowPlaceShift(bubble, tail, screen, row, {{120, 160, 190, 195}});
    // At -16 the tail would span 114 to 134 and still meet the thing that starts at 120; at -32 it
    // spans 98 to 118. A move of 32 to the right clears it as well, and the tie goes to the left.
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(aside->x, -32.0f);
    EXPECT_EQ(aside->y, 0.0f);
    // The tail grows with the rise, so a thing in its way below the bubble is never cleared by rising.
    EXPECT_FALSE(RowPlaceShift(bubble, tail, {100, 180, 0, 240}, row, {{120, 160, 190, 195}}).has_value());
}

} // namespace
