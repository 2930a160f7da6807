// The piano lock played through the developer route, as the README tells it: the ring lit is the
// one whose pearl the pointer is on, and no other; one press on a pearl of the left ring turns it
// one place and opens the demo's level 0; Reset brings level 0's start board back.
#include "anims/pieces/CoinPianoPieces.h"
#include "game/minigames/PianoLockCore.h"
#include "support/DevRouteTest.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace Minigames;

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
