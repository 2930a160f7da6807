// The counterfeit's balance reads by sight: every coin of a stack on a pan shows, and a press where
// it shows takes it with the coins on it; the beam runs from pan to pan, and each pan is a bowl
// under its place, so a weighing that sinks a pan is told from one that only nudges the balance.
#include "PuzzleSight.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/ScreenPlaces.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

using BalanceReadsTest = playpolish::PuzzleSightTest;
using Core::Vector2;

// Moves `count` coins one by one from the table onto the place.
void CoinsOnto(CFindTheCounterfeitCore& core, std::int32_t place, int count,
               const std::function<void(Vector2, Vector2)>& drag, const std::function<bool()>& idle)
{
    for (int k = 0; k < count; ++k) {
        std::int32_t from = 0;
        while (from < CFindTheCounterfeitCore::kTablePlaces && core.Places()[static_cast<std::size_t>(from)].empty())
            ++from;
        ASSERT_LT(from, CFindTheCounterfeitCore::kTablePlaces);
        drag(kScreenCentre + core.Places()[static_cast<std::size_t>(from)].back()->Position(),
             kScreenCentre + core.PlacePositions()[static_cast<std::size_t>(place)]);
        ASSERT_TRUE(idle());
    }
}

struct StackCase {
    const char* name;
    std::int32_t pan;
    int coins;
};

class PanStack : public BalanceReadsTest, public testing::WithParamInterface<StackCase> {};

TEST_P(PanStack, EveryCoinShowsAndIsTakenWhereItShows)
{
    const StackCase& c = GetParam();
    auto core = OpenSettled<CFindTheCounterfeitCore>("findthecounterfeit-devdone-0", std::string("stack-") + c.name);
    ASSERT_TRUE(core);
    CoinsOnto(
        *core, c.pan, c.coins, [&](Vector2 a, Vector2 b) { Drag(a, b); },
        [&] { return RunUntil([&] { return !core->IsBusy(); }, 120); });
    const auto& stack = core->Places()[static_cast<std::size_t>(c.pan)];
    ASSERT_EQ(static_cast<int>(stack.size()), c.coins);
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath(std::string("stack-on-") + c.name)));
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    // Where each coin shows and answers a press: the lowest such point, on its edge.
    std::vector<Vector2> grips;
    for (int k = 0; k < c.coins; ++k) {
        Core::CComponent& sprite = *stack[static_cast<std::size_t>(k)]->sprite;
        const Core::Rect r = sprite.GetBounds();
        int shown = 0;
        Vector2 grip{-1, -1};
        for (float y = r.top; y <= r.bottom; y += 1)
            for (float x = r.left; x <= r.right; x += 1)
                if (sprite.HitTest({x, y}) && check.ShowsAt(sprite, {x, y})) {
                    ++shown;
                    if (std::abs(x - (r.left + r.right) / 2) < 3) grip = {x, y};
                }
        EXPECT_GE(shown, 40) << "coin " << k << " of the stack shows over " << shown << " pixels";
        grips.push_back(grip);
    }
    // Counted down the stack: one dark line at the foot of each coin.
    const Core::Rect top = stack.back()->sprite->GetBounds(), bottom = stack.front()->sprite->GetBounds();
    Pointer(100, 700, 1); // the pointer's picture off the stack
    const playpolish::Frame frame = Shown();
    // Beside the middle, clear of the number drawn on the top coin.
    const int x = static_cast<int>((bottom.left + bottom.right) / 2 + bottom.Width() * 0.3f);
    const int face = frame.LumaAt(x, static_cast<int>((top.top + top.bottom) / 2) - 4);
    int lines = 0;
    bool dark = false;
    for (int y = static_cast<int>((top.top + top.bottom) / 2); y < static_cast<int>(bottom.bottom) - 1; ++y) {
        const bool now = frame.LumaAt(x, y) * 2 < face;
        lines += now && !dark ? 1 : 0;
        dark = now;
    }
    EXPECT_EQ(lines, c.coins) << "dark lines down the stack at x " << x;
    for (int k = 0; k < c.coins; ++k) {
        const Vector2 at = grips[static_cast<std::size_t>(k)];
        ASSERT_GE(at.y, 0) << "coin " << k << " shows nowhere under the middle of its face";
        Pointer(at.x, at.y - 1, 1, true);
        EXPECT_EQ(static_cast<int>(core->Dragged().size()), c.coins - k) << "pressed on coin " << k;
        Pointer(at.x, at.y - 1, 1, false, true);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
        ASSERT_EQ(static_cast<int>(stack.size()), c.coins);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPans, PanStack,
                         testing::Values(StackCase{"left", CFindTheCounterfeitCore::kLeftPan, 4},
                                         StackCase{"right", CFindTheCounterfeitCore::kRightPan, 5}),
                         [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

// The screen row of the first dark line in a column between two rows (a beam, a bowl's rim), or -1
// where the column has none: a row at least 30 darker than the column's middle light.
float DarkRow(const playpolish::Frame& frame, int x, int top, int bottom)
{
    std::vector<int> light;
    for (int y = top; y <= bottom; ++y)
        light.push_back(frame.LumaAt(x, y));
    std::vector<int> sorted = light;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int middle = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < light.size(); ++i)
        if (light[i] < middle - 30) return static_cast<float>(top + static_cast<int>(i));
    return -1;
}

// Columns through the beam's two arms and the two bowls, clear of the coins and the cords.
constexpr int kLeftColumn = 512 - 150, kRightColumn = 512 + 130;

struct Heights {
    float beam = 0, rims = 0; // how far the left side shows lower than the right
    bool seen = false;
};

Heights Measure(const playpolish::Frame& frame)
{
    const float beamLeft = DarkRow(frame, kLeftColumn, 384 - 200, 384 - 140);
    const float beamRight = DarkRow(frame, kRightColumn, 384 - 200, 384 - 140);
    const float rimLeft = DarkRow(frame, kLeftColumn, 384 - 118, 384 - 92);
    const float rimRight = DarkRow(frame, kRightColumn, 384 - 118, 384 - 92);
    Heights h;
    h.seen = beamLeft >= 0 && beamRight >= 0 && rimLeft >= 0 && rimRight >= 0;
    h.beam = beamLeft - beamRight;
    h.rims = rimLeft - rimRight;
    return h;
}

struct WeighingCase {
    const char* name;
    int left, right; // coins on each pan
    int side;        // 1: the left pan sinks, -1: the right, 0: a nudge
};

class Weighing : public BalanceReadsTest, public testing::WithParamInterface<WeighingCase> {};

TEST_P(Weighing, TheBeamAndBowlsShowWhichPanSank)
{
    const WeighingCase& c = GetParam();
    auto core = OpenSettled<CFindTheCounterfeitCore>("findthecounterfeit-devdone-0", std::string("weighing-") + c.name);
    ASSERT_TRUE(core);
    const auto drag = [&](Vector2 a, Vector2 b) { Drag(a, b); };
    const auto idle = [&] { return RunUntil([&] { return !core->IsBusy(); }, 120); };
    CoinsOnto(*core, CFindTheCounterfeitCore::kLeftPan, c.left, drag, idle);
    CoinsOnto(*core, CFindTheCounterfeitCore::kRightPan, c.right, drag, idle);
    const Heights rest = Measure(Shown());
    ASSERT_TRUE(rest.seen) << "no beam or rim at rest";
    EXPECT_LE(std::abs(rest.beam), 2) << "the beam looks tilted at rest";
    EXPECT_LE(std::abs(rest.rims), 2) << "the bowls look uneven at rest";

    Click(512 + 2, 384 - 257);
    Heights most;
    for (int frame = 0; frame < 36; ++frame) {
        const Heights now = Measure(Shown());
        ASSERT_TRUE(now.seen) << "frame " << frame;
        if (std::abs(now.beam) > std::abs(most.beam)) most.beam = now.beam;
        if (std::abs(now.rims) > std::abs(most.rims)) most.rims = now.rims;
        if (frame == 20)
            EXPECT_TRUE(testsupport::SaveFramePng(
                *engine, [&] { RunFrames(1); }, playpolish::FramePath(std::string("weighing-") + c.name)));
    }
    EXPECT_EQ(core->WeighingsLeft(), 2);
    if (c.side == 0) {
        EXPECT_LE(std::abs(most.beam), 6);
        EXPECT_LE(std::abs(most.rims), 4);
    } else {
        EXPECT_GE(most.beam * static_cast<float>(c.side), 14);
        EXPECT_GE(most.rims * static_cast<float>(c.side), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeOutcomes, Weighing,
                         testing::Values(WeighingCase{"left", 2, 1, 1}, WeighingCase{"right", 0, 1, -1},
                                         WeighingCase{"level", 0, 0, 0}),
                         [](const testing::TestParamInfo<WeighingCase>& info) { return std::string(info.param.name); });

} // namespace
