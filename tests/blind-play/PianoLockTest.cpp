// The piano lock.
#include "ScreenPixels.h"
#include "anims/pieces/CoinPianoPieces.h"
#include "game/minigames/PianoLockCore.h"
#include "support/AtGameScreenSize.h"
#include "support/DevRouteTest.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;

// The piano lock shows what it wants and what a move does: the four pearls where rings cross, which
// no small ring counts, sit in ridged rings on the board, and once the lock opens every other pearl
// of a small ring shows that ring's one colour; the light that marks the ring a press turns leaves
// every pearl's own colour in sight (on the scrambled level, with the big ring lit), the pearls beside
// its own and the ridged rings too.
namespace {

using Core::Vector2;

class PianoLockGoalShownTest : public blindplay::AtGameScreenSize<testsupport::DevRouteTest> {
protected:
    static Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    static float Change(const blindplay::Colour& a, const blindplay::Colour& b)
    {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // How many of 72 points on a circle of that radius round `at` are drawn near black.
    static int DarkOnCircle(const blindplay::ScreenPixels& screen, Vector2 at, float radius)
    {
        int dark = 0;
        for (int k = 0; k < 72; ++k) {
            const float a = static_cast<float>(k) * 3.1415927f / 36;
            const blindplay::Colour c =
                screen.At(static_cast<int>(at.x + radius * std::cos(a)), static_cast<int>(at.y + radius * std::sin(a)));
            if (c.Brightness() < 70) ++dark;
        }
        return dark;
    }
    // The mean colour of the 7 x 7 pixels round each point.
    std::vector<blindplay::Colour> ColoursAt(const std::vector<Vector2>& points)
    {
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        std::vector<blindplay::Colour> colours;
        for (const Vector2& p : points) {
            blindplay::Colour sum;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const blindplay::Colour c = screen.At(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                    sum.r += c.r / 49, sum.g += c.g / 49, sum.b += c.b / 49;
                }
            colours.push_back(sum);
        }
        return colours;
    }
};

TEST_F(PianoLockGoalShownTest, LightingTheBigRingLeavesEveryPearlItsOwnColour)
{
    Core::THolder<CPianoLockCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pianolockpuzzle-devdone-1"));
    const auto& big = core->RingPoints(CPianoLockCore::kBig);
    // The pointer rests on one pearl of the big ring; its picture covers the pearls beside it.
    const Vector2 pointer = Middle(*big[6]->look);
    std::vector<Vector2> pearls;
    for (const auto& point : big)
        if (point->IsVisible()) {
            const Vector2 at = Middle(*point->look);
            if (std::hypot(at.x - pointer.x, at.y - pointer.y) > 60) pearls.push_back(at);
        }
    ASSERT_GT(pearls.size(), 12u);
    Pointer(20, 740, 10);
    const auto dark = ColoursAt(pearls);
    Pointer(pointer.x, pointer.y, 20);
    ASSERT_GT(big[6]->glow->GetWorldAlpha(), 0.9f) << "the big ring is not lit";
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "piano-big-ring-lit");
    const auto lit = ColoursAt(pearls);
    for (std::size_t k = 0; k < pearls.size(); ++k) {
        const float change = Change(lit[k], dark[k]);
        EXPECT_LT(change, 8.0f) << "the pearl at (" << pearls[k].x << ", " << pearls[k].y << ") turns from ("
                                << dark[k].r << ", " << dark[k].g << ", " << dark[k].b << ") to (" << lit[k].r << ", "
                                << lit[k].g << ", " << lit[k].b << ") under the light";
    }
}

// The light that marks the left ring stays close round its own pearls: the pearls beside them, of
// either ring, keep their colour to their rims, and the ridged rings round the crossings still show.
TEST_F(PianoLockGoalShownTest, TheLitLeftRingLeavesItsNeighboursAndTheRidgedRingsInSight)
{
    Core::THolder<CPianoLockCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pianolockpuzzle-devdone-0"));
    const Vector2 pointer = Middle(*core->RingPoints(CPianoLockCore::kLeft)[7]->look);
    std::vector<Vector2> pearls;
    for (std::int32_t ring : {CPianoLockCore::kLeft, CPianoLockCore::kRight, CPianoLockCore::kBig})
        for (const auto& point : core->RingPoints(ring))
            if (point->IsVisible()) {
                const Vector2 at = Middle(*point->look);
                if (std::hypot(at.x - pointer.x, at.y - pointer.y) > 60) pearls.push_back(at);
            }
    std::vector<Vector2> crossings;
    for (std::size_t k : {4u, 11u})
        crossings.push_back(core->RingContainer(CPianoLockCore::kLeft)
                                ->LocalToWorld(CPianoLockCore::RestPoint(CPianoLockCore::kLeft, k)));
    // Round each pearl, 12 pixels out: inside its rim, beside its middle's writing.
    std::vector<Vector2> rims;
    for (const Vector2& at : pearls)
        for (int k = 0; k < 8; ++k)
            rims.push_back(at + Vector2{12 * std::cos(k * 0.7853982f), 12 * std::sin(k * 0.7853982f)});
    Pointer(20, 740, 10);
    const auto dark = ColoursAt(rims);
    std::vector<int> ridgesDark;
    {
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        for (const Vector2& at : crossings)
            ridgesDark.push_back(DarkOnCircle(screen, at, 22));
    }
    Pointer(pointer.x, pointer.y, 20);
    ASSERT_GT(core->RingPoints(CPianoLockCore::kLeft)[7]->glow->GetWorldAlpha(), 0.9f) << "the left ring is not lit";
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "piano-left-ring-lit");
    const auto lit = ColoursAt(rims);
    int changed = 0;
    for (std::size_t k = 0; k < rims.size(); ++k)
        if (Change(lit[k], dark[k]) > 30.0f) ++changed;
    EXPECT_EQ(changed, 0) << "the light covers the pearls' colours at " << changed << " of " << rims.size()
                          << " points round their rims";
    const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
    for (std::size_t k = 0; k < crossings.size(); ++k)
        EXPECT_GE(DarkOnCircle(screen, crossings[k], 22), ridgesDark[k] - 4)
            << "the ridged ring round the crossing at (" << crossings[k].x << ", " << crossings[k].y
            << ") is hidden under the light";
}

TEST_F(PianoLockGoalShownTest, TheCrossingsAreRingedAndEveryOtherPearlOfASmallRingShowsItsColourOnceOpen)
{
    Core::THolder<CPianoLockCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pianolockpuzzle-devdone-0"));
    const Vector2 press = Middle(*core->RingPoints(CPianoLockCore::kLeft)[6]->look);
    Pointer(press.x, press.y, 10);
    Click(press.x, press.y);
    RunFrames(30);
    ASSERT_TRUE(core->IsSolved());
    Pointer(20, 740, 10); // the light goes out
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "piano-open");
    struct Ring {
        std::int32_t ring;
        std::size_t crossings[2];
    };
    const Ring rings[] = {{CPianoLockCore::kLeft, {4, 11}}, {CPianoLockCore::kRight, {3, 8}}};
    std::vector<blindplay::Colour> ringColours;
    for (const Ring& r : rings) {
        const auto& points = core->RingPoints(r.ring);
        std::vector<Vector2> own, crossings;
        for (std::size_t k = 0; k < points.size(); ++k)
            (k == r.crossings[0] || k == r.crossings[1] ? crossings : own)
                .push_back(core->RingContainer(r.ring)->LocalToWorld(CPianoLockCore::RestPoint(r.ring, k)));
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        for (const Vector2& at : crossings)
            EXPECT_GE(DarkOnCircle(screen, at, 22), 8)
                << "ring " << r.ring << ": no ridged ring round the crossing at (" << at.x << ", " << at.y << ")";
        // Read below the middle, clear of the pearl's name.
        for (Vector2& at : own)
            at.y += 11;
        const auto colours = ColoursAt(own);
        for (std::size_t k = 1; k < colours.size(); ++k)
            EXPECT_LT(Change(colours[k], colours[0]), 30.0f)
                << "ring " << r.ring << ": the pearl at (" << own[k].x << ", " << own[k].y << ") differs";
        ringColours.push_back(colours[0]);
    }
    EXPECT_GT(Change(ringColours[0], ringColours[1]), 20.0f) << "both small rings show one colour";
}

} // namespace

// The piano lock played through the developer route, as the README tells it: the ring lit is the
// one whose pearl the pointer is on, and no other; one press on a pearl of the left ring turns it
// one place and opens the demo's level 0; Reset brings level 0's start board back.
namespace {

using Core::Vector2;

class PianoLockRingsRunTest : public testsupport::DevRouteTest {
protected:
    void Open() { ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pianolockpuzzle-devdone-0")); }
    static Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    // The middle of the ring's pearl at `position`, as drawn.
    Vector2 PearlAt(std::int32_t ring, std::size_t position) { return Middle(*core->RingPoints(ring)[position]->look); }
    // Whether every shown pearl of the ring has its light up (or, with `lit` false, down).
    bool RingLit(std::int32_t ring, bool lit)
    {
        for (const auto& point : core->RingPoints(ring))
            if (point->IsVisible() && (point->glow->GetWorldAlpha() > 0.5f) != lit) return false;
        return true;
    }
    std::vector<std::int32_t> Board()
    {
        std::vector<std::int32_t> states;
        for (std::int32_t ring : {CPianoLockCore::kLeft, CPianoLockCore::kRight, CPianoLockCore::kBig})
            for (const auto& point : core->RingPoints(ring))
                states.push_back(point->IsVisible() ? point->state : -1);
        return states;
    }
    void Press(Vector2 at)
    {
        Pointer(at.x, at.y, 10);
        Click(at.x, at.y);
        RunFrames(20); // a turn takes half a second
    }
    Core::THolder<CPianoLockCore> core;
};

TEST_F(PianoLockRingsRunTest, ThePearlUnderThePointerLightsItsOwnRingAlone)
{
    Open();
    for (std::int32_t ring : {CPianoLockCore::kLeft, CPianoLockCore::kRight, CPianoLockCore::kBig}) {
        for (std::size_t k = 0; k < core->RingPoints(ring).size(); ++k) {
            if (!core->RingPoints(ring)[k]->IsVisible()) continue;
            const Vector2 at = PearlAt(ring, k);
            Pointer(at.x, at.y, 10);
            for (std::int32_t other : {CPianoLockCore::kLeft, CPianoLockCore::kRight, CPianoLockCore::kBig})
                EXPECT_TRUE(RingLit(other, other == ring))
                    << "pointer on pearl " << k << " of ring " << ring << ": ring " << other
                    << (other == ring ? " is not lit" : " is lit too");
        }
    }
}

TEST_F(PianoLockRingsRunTest, OnePressOnTheLeftRingOpensLevelZero)
{
    Open();
    Press(PearlAt(CPianoLockCore::kLeft, 6));
    EXPECT_TRUE(core->IsSolved());
}

// A pointer's click is often shorter than a frame: the press and its release come in one frame.
TEST_F(PianoLockRingsRunTest, AClickShorterThanAFrameTurnsTheRingOnce)
{
    Open();
    const Vector2 at = PearlAt(CPianoLockCore::kLeft, 6);
    Pointer(at.x, at.y, 10);
    Pointer(at.x, at.y, 1, true, true);
    RunFrames(30);
    EXPECT_TRUE(core->IsSolved());
}

TEST_F(PianoLockRingsRunTest, ResetBringsBackTheStartBoardThatOnePressOpens)
{
    Open();
    const std::vector<std::int32_t> start = Board();
    Press(PearlAt(CPianoLockCore::kRight, 6));
    ASSERT_NE(Board(), start);
    const Vector2 reset = Middle(*core->ResetButton());
    Click(reset.x, reset.y);
    RunFrames(10);
    EXPECT_EQ(Board(), start);
    Press(PearlAt(CPianoLockCore::kLeft, 6));
    EXPECT_TRUE(core->IsSolved());
}

} // namespace
