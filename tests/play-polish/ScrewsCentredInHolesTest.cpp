// A screw set in a hole of the door plate shows in the middle of that hole, the hole's dark round it
// on every side, and a tightened screw fills the hole's middle: a player sees which hole a screw
// went into and where to click it with the screwdriver.
#include "PuzzleSight.h"
#include "game/minigames/DoorHandleCore.h"
#include "state/ProfileManager.h"
#include "support/DoorHandleLevels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

// Inside the hole's dark disc, short of its light ring.
constexpr int kInside = 15;

// Inside one hole: the light (the screw) and its middle, and the dark (the hole round it) in each
// quarter round the hole's middle.
struct HoleSight {
    int light = 0;
    Vector2 lightMiddle;
    int dark[4] = {};
};

// The hole's middle (cx, cy) lies on the corner of four pixels; each pixel is taken at its middle.
HoleSight LookInto(const playpolish::Frame& frame, int cx, int cy)
{
    HoleSight sight;
    Vector2 lightSum;
    for (int y = cy - kInside; y < cy + kInside; ++y)
        for (int x = cx - kInside; x < cx + kInside; ++x) {
            const Vector2 at(static_cast<float>(x - cx) + 0.5f, static_cast<float>(y - cy) + 0.5f);
            if (at.x * at.x + at.y * at.y > kInside * kInside) continue;
            const int luma = frame.LumaAt(x, y);
            if (luma > 120) {
                ++sight.light;
                lightSum += at;
            } else if (luma < 40) {
                ++sight.dark[(x >= cx ? 1 : 0) + (y >= cy ? 2 : 0)];
            }
        }
    if (sight.light) sight.lightMiddle = lightSum * (1.0f / static_cast<float>(sight.light));
    return sight;
}

class ScrewsCentredInHolesTest : public playpolish::PuzzleSightTest,
                                 public testing::WithParamInterface<std::int32_t> {};

TEST_P(ScrewsCentredInHolesTest, EachScrewShowsInTheMiddleOfItsHole)
{
    const std::int32_t state = GetParam();
    playpolish::GameScreenSize(*engine);
    auto core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0", [state] {
        CProfileManager::Instance().GetCurrentProfile().gameState.doorhandleLevels = {
            testsupport::ScrewsInTheirHoles(state)};
    }));
    ASSERT_TRUE(core);
    RunFrames(40);
    const std::string name = state == 1 ? "screws-set" : "screws-tightened";
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath(name)));
    const playpolish::Frame frame = Shown();
    ASSERT_FALSE(frame.pixels.empty());
    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE("hole " + std::to_string(j));
        const HoleSight sight =
            LookInto(frame, 512 + testsupport::kDoorHoles[j][0], 384 + testsupport::kDoorHoles[j][1]);
        // The screw's head: a disc round the hole's middle.
        EXPECT_GT(sight.light, 100) << "no screw in the hole";
        EXPECT_LT(std::hypot(sight.lightMiddle.x, sight.lightMiddle.y), 1.5f)
            << "the screw lies off the hole's middle by " << sight.lightMiddle.x << ", " << sight.lightMiddle.y;
        // The hole shows round it on every side, about as much (a tightened screw leaves a thin rim).
        const auto [least, most] = std::minmax_element(std::begin(sight.dark), std::end(sight.dark));
        EXPECT_GE(*least, 10) << "the hole does not show round the screw on one side";
        EXPECT_GE(*least * 5, *most * 2) << "the hole shows more on one side: " << *least << " against " << *most;
    }
}

// Set in the hole (state 1) and tightened (state 2).
INSTANTIATE_TEST_SUITE_P(SetAndTightened, ScrewsCentredInHolesTest, testing::Values(1, 2));

} // namespace
