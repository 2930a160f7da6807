// The one checked conversion of a puzzle's float positions into a record's whole numbers.
#include "game/minigames/BoardReach.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

using Minigames::CheckedWhole;
using Minigames::kBoardReach;
using Minigames::StoredCoordinate;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The full range of the stored type, so that with these bounds the cases test the conversion
// itself and not a narrower limit.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(PuzzleBoardReach, CheckedWholeTruncatesInsideItsBoundsAndRefusesTheRest)
{
    struct Case {
        float value;
        std::int32_t low, high;
        std::optional<std::int32_t> expected;
    };
    // The fraction is dropped towards zero before the low bound matters: -0.9 becomes 0 and is
    // accepted, while -1.0 is refused. 2147483520 is 2^31 - 128, the largest float below 2^31, and
    // -2^31 is exact, so both still convert.
    const Case cases[] = {
        {12.9f, 0, 360, 12},
        {-0.9f, 0, 360, 0},
        {359.99f, 0, 360, 359},
        {361.0f, 0, 360, std::nullopt},
        {-1.0f, 0, 360, std::nullopt},
        {2147483647.0f, kMin, kMax, std::nullopt}, // the float rounds up to 2^31: one past the int limit
        {-2147483648.0f, kMin, kMax, kMin},
        {2147483520.0f, kMin, kMax, 2147483520},
        {kInf, kMin, kMax, std::nullopt},
        {-kInf, kMin, kMax, std::nullopt},
        {kNaN, kMin, kMax, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckedWhole(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
}

TEST(PuzzleBoardReach, StoredCoordinatesStayWithinReach)
{
    // Unlike CheckedWhole, this conversion always gives a number: what lies too far out, infinity
    // included, is held at the reach on its side, and NaN becomes 0.
    const std::pair<float, std::int32_t> cases[] = {
        {0.0f, 0},
        {-37.6f, -37},
        {511.5f, 511},
        {2147483647.0f, kBoardReach},
        {-3.0e38f, -kBoardReach},
        {kInf, kBoardReach},
        {-kInf, -kBoardReach},
        {kNaN, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(StoredCoordinate(value), expected) << value;
    // The reach itself still counts as within, on both sides.
    EXPECT_TRUE(Minigames::WithinReach(kBoardReach, -kBoardReach));
    EXPECT_FALSE(Minigames::WithinReach(kMax, 0));
    // kMin has no positive counterpart in 32 bits, so a check that simply negated it would
    // overflow.
    EXPECT_FALSE(Minigames::WithinReach(0, kMin));
}

} // namespace
