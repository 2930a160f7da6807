// The trunk lock's free place is drawn as a faint empty socket all the time, not only once it
// lights under the pointer: with the pointer away from the ring, the free place reads brighter
// than the bare board just inside the ring beside it.
#include "ScreenPixels.h"
#include "TrunkLockRun.h"

#include <cmath>
#include <vector>

using namespace Minigames;

namespace {

using Core::Vector2;

class TrunkLockFreePlaceSightTest : public blindplay::TrunkLockRun {
protected:
    // The mean brightness of a 21 x 21 patch round `at` on the screen.
    static float Patch(const blindplay::ScreenPixels& pixels, const Vector2& at)
    {
        float sum = 0;
        int n = 0;
        for (int dy = -10; dy <= 10; dy += 2)
            for (int dx = -10; dx <= 10; dx += 2, ++n)
                sum += pixels.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy).Brightness();
        return sum / static_cast<float>(n);
    }
};

TEST_F(TrunkLockFreePlaceSightTest, TheFreePlaceIsDrawnUnlit)
{
    blindplay::GameScreenSize(*engine);
    Open();
    ASSERT_FALSE(core->Places()[9]) << "place 9 is the demo's free place";
    Pointer(60, 700, 3);
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "trunklock-free-place");
    const Vector2 inside = testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(9) * (95.0f / 145.0f);
    const float place = Patch(pixels, Place(9)), board = Patch(pixels, inside);
    EXPECT_GT(std::abs(place - board), 10.0f) << "free place " << place << " against the board " << board;
}

} // namespace
