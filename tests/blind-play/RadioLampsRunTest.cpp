// The radio played as the README says: each wheel dragged round clockwise until the lamp above it
// turns green, read from what the frame draws; the lamps tell which wheel is right, so the third one
// lit brings the signal. A drag a third of the way round at 50 pixels from a wheel's middle turns it
// about a third of a turn.
#include "blind-play/RadioWheelCircle.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <cmath>

using namespace Minigames;

namespace {

using Core::Vector2;

constexpr float kRadioStepDegrees = 6.0f;

class RadioLampsRunTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
        ASSERT_EQ(core->Wheels().size(), 3u);
    }
    Vector2 Pivot(std::size_t w) const { return blindplay::WheelPivot(*core, w); }
    static Vector2 OnCircle(Vector2 centre, float degrees) { return blindplay::OnWheelCircle(centre, degrees); }
    // The lamp drawn above wheel w in that colour in the frame just drawn.
    bool LampDrawn(std::size_t w, std::uint32_t colour)
    {
        // Where the lamp stands over its wheel, as the puzzle lays it.
        const Core::Rect b = core->Lamps()[w]->GetBounds();
        const Vector2 lamp{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        for (const testsupport::Seen& seen : testsupport::DrawnInColour(NextFrameQuads(), colour))
            if (std::hypot(seen.at.x - lamp.x, seen.at.y - lamp.y) < 8) return true;
        return false;
    }
    // Pressed at the top of wheel w, carried clockwise round it until `done` says so (or a turn
    // and a half), released there. The degrees the pointer went round.
    float DragRound(std::size_t w, const std::function<bool()>& done)
    {
        const Vector2 centre = Pivot(w);
        float degrees = -90;
        Vector2 at = OnCircle(centre, degrees);
        Pointer(at.x, at.y, 1, true);
        while (degrees < 450 && !done()) {
            degrees += kRadioStepDegrees;
            at = OnCircle(centre, degrees);
            Pointer(at.x, at.y, 1);
        }
        Pointer(at.x, at.y, 1, false, true);
        return degrees + 90;
    }
    Core::THolder<CCryptographicSequencerCore> core;
};

TEST_F(RadioLampsRunTest, EachWheelIsTurnedUntilItsLampLightsAndTheThirdBringsTheSignal)
{
    Open();
    for (std::size_t w = 0; w < 3; ++w)
        EXPECT_TRUE(LampDrawn(w, CCryptographicSequencerCore::kLampOff)) << "wheel " << w << " shows no dark lamp";
    for (std::size_t w = 0; w < 3; ++w) {
        DragRound(w, [&] { return core->IsSolved() || LampDrawn(w, CCryptographicSequencerCore::kLampOn); });
        EXPECT_EQ(core->PlayerValues()[w], core->TargetValues()[w]) << "the lamp of wheel " << w << " lit off target";
        if (w < 2) {
            EXPECT_FALSE(core->IsSolved());
            EXPECT_TRUE(LampDrawn(w, CCryptographicSequencerCore::kLampOn)) << "wheel " << w << " went out on release";
        }
    }
    EXPECT_TRUE(core->IsSolved());
}

// The wheel's right place is a narrow stretch of its turn: the lamp glows as the wheel nears it,
// brighter one step away, so that the place is found by following the glow.
TEST_F(RadioLampsRunTest, TheLampGlowsAsTheWheelNearsItsPlace)
{
    Open();
    constexpr std::size_t kMiddle = 2;
    const std::int32_t target = core->TargetValues()[kMiddle];
    bool warm = false, close = false;
    DragRound(kMiddle, [&] {
        const std::int32_t value = core->PlayerValues()[kMiddle];
        if (value == target - 2) warm = warm || LampDrawn(kMiddle, CCryptographicSequencerCore::kLampWarm);
        if (value == target - 1) close = close || LampDrawn(kMiddle, CCryptographicSequencerCore::kLampClose);
        return value == target;
    });
    EXPECT_TRUE(warm) << "no glow two steps from the right place";
    EXPECT_TRUE(close) << "no brighter glow one step from it";
}

TEST_F(RadioLampsRunTest, AThirdOfATurnAtFiftyPixelsTurnsTheWheelAThirdOfATurn)
{
    Open();
    const float before = core->Wheels()[0]->GetAngle();
    const float pointer = DragRound(0, [&, steps = 0]() mutable { return ++steps > 20; });
    ASSERT_NEAR(pointer, 120.0f, 6.0f);
    const float turned = (core->Wheels()[0]->GetAngle() - before) * 180.0f / 3.1415927f;
    EXPECT_GT(turned, 100.0f) << "the wheel turned only " << turned << " degrees";
    EXPECT_LT(turned, 132.0f) << "the wheel turned " << turned << " degrees";
}

} // namespace
