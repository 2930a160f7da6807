// The door handle with the screwdriver in hand: its picture hangs below right of the pointer, and
// the names written by the holes ("No.1" and so on), the pointed hole's first, still read: none of
// their letters is drawn over while the pointer rests on a hole's middle.
#include "ScreenPixels.h"
#include "app/DevAttributes.h"
#include "game/minigames/DoorHandleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <cmath>

using namespace Minigames;

namespace {

using Core::Vector2;

constexpr int kAround = 70;        // how far round the hole its name is looked for
constexpr float kHoleDisc = 26.0f; // the hole and its ring, left out
constexpr float kLetter = 150.0f;  // the name's light letters on the dark plate
constexpr float kChanged = 40.0f;  // a letter pixel drawn over

class DoorHandleHoleNameSightTest : public testsupport::DevRouteTest, public testing::WithParamInterface<std::size_t> {
protected:
    void Open()
    {
        DevAttributes()["DevHeldItem"] = "screwdriver";
        core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
        ASSERT_TRUE(core);
        RunFrames(40); // the entry and the scatter
        blindplay::GameScreenSize(*engine);
    }
    Vector2 Hole(std::size_t j) const
    {
        return testsupport::kScreenCentre + core->Board()->GetEmptyPlaces()[j]->GetPosition();
    }
    Core::THolder<CDoorHandleCore> core;
};

TEST_P(DoorHandleHoleNameSightTest, TheNameOfThePointedHoleIsNotCovered)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::size_t j = GetParam();
    const Vector2 hole = Hole(j);
    Pointer(512, 740, 2); // the screwdriver below the board
    const blindplay::ScreenPixels away(*engine, [&] { RunFrames(1); });
    // Each hole's letters: light pixels round it, nearer to it than to any other hole.
    std::vector<std::pair<int, int>> letters;
    const std::size_t holes = core->Board()->GetEmptyPlaces().size();
    for (std::size_t k = 0; k < holes; ++k) {
        const Vector2 h = Hole(k);
        std::size_t own = 0;
        for (int y = static_cast<int>(h.y) - kAround; y <= static_cast<int>(h.y) + kAround; ++y)
            for (int x = static_cast<int>(h.x) - kAround; x <= static_cast<int>(h.x) + kAround; ++x) {
                const float d = std::hypot(x - h.x, y - h.y);
                bool nearest = true;
                for (std::size_t o = 0; o < holes; ++o)
                    if (o != k && std::hypot(x - Hole(o).x, y - Hole(o).y) < d) nearest = false;
                if (!nearest || d <= kHoleDisc || away.At(x, y).Brightness() <= kLetter) continue;
                letters.emplace_back(x, y);
                ++own;
            }
        ASSERT_GT(own, 20u) << "no name written by hole " << k;
    }
    Pointer(hole.x, hole.y, 2);
    const blindplay::ScreenPixels pointed(*engine, [&] { RunFrames(1); });
    std::size_t covered = 0;
    for (const auto& [x, y] : letters) {
        const blindplay::Colour a = away.At(x, y), b = pointed.At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kChanged) ++covered;
    }
    EXPECT_EQ(covered, 0u) << covered << " of the " << letters.size()
                           << " letter pixels of the holes' names are drawn over with the pointer on hole " << j;
}

INSTANTIATE_TEST_SUITE_P(EachHole, DoorHandleHoleNameSightTest, testing::Values(0u, 1u, 2u, 3u, 4u, 5u));

} // namespace
