// A radio wheel turned at a player's steady pace, about 15 degrees a second, the pointer on whole
// pixels just outside the wheel: as the wheel passes its mark, its lamp shows lit on the screen.
#include "support/RadioWheelCircle.h"
#include "support/ScreenPixels.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;

class RadioLampAtAPlayersPaceRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }

    // How lit a lamp's colour reads: dark it sums to about 130, its dimmest stage to over 200.
    static float Lit(const blindplay::Colour& c) { return c.r + c.g + c.b; }
    // The lamp's colour as drawn on the frame with the pointer at p, read at the lamp's middle.
    blindplay::Colour LampSeen(std::size_t w, Vector2 p)
    {
        const Core::Rect b = core->Lamps()[w]->GetBounds();
        const blindplay::ScreenPixels shot(*engine, [&] { Pointer(p.x, p.y, 1); });
        return shot.At(static_cast<int>((b.left + b.right) / 2), static_cast<int>((b.top + b.bottom) / 2));
    }

    // The left wheel dragged clockwise from its top, `radius` pixels out, at that pace, on through
    // its mark; a failure when its lamp never shows lit.
    void TurnThroughTheMark(float radius, float degreesPerSecond);

    Core::THolder<CCryptographicSequencerCore> core;
};

void RadioLampAtAPlayersPaceRunTest::TurnThroughTheMark(float radius, float degreesPerSecond)
{
    const struct {
        float radius;
        float degreesPerSecond;
    } pace{radius, degreesPerSecond};
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
        ASSERT_EQ(core->Lamps().size(), 3u);
        const std::size_t w = 0;
        const std::int32_t target = core->TargetValues()[w];
        const Vector2 centre = blindplay::WheelPivot(*core, w);
        const float step = pace.degreesPerSecond * kFrame;
        // Where the pointer stands, on whole pixels as a mouse gives it.
        const auto at = [&](float degrees) {
            const float a = degrees * 3.1415927f / 180.0f;
            return Vector2{std::round(centre.x + std::cos(a) * pace.radius),
                           std::round(centre.y + std::sin(a) * pace.radius)};
        };
        float degrees = -90;
        Vector2 p = at(degrees);
        Pointer(p.x, p.y, 1, true);
        float brightest = 0;
        bool passed = false;
        for (int frame = 0; frame < 2000 && !passed; ++frame) {
            degrees += step;
            p = at(degrees);
            const std::int32_t value = core->PlayerValues()[w];
            // Read as a player glances at it: a few times a second while the wheel is near its mark.
            if (std::abs(value - target) <= 3 && frame % 4 == 0) { // five glances a second
                const blindplay::Colour c = LampSeen(w, p);
                brightest = std::max(brightest, Lit(c));
            } else {
                Pointer(p.x, p.y, 1);
            }
            passed = core->PlayerValues()[w] > target + 3;
        }
        ASSERT_TRUE(passed) << "the wheel did not pass its mark";
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "radio-lamp-pace-" + std::to_string(static_cast<int>(pace.radius)));
        EXPECT_GT(brightest, 180.0f) << "at " << pace.degreesPerSecond << " degrees a second, " << pace.radius
                                     << " pixels out, the lamp never showed lit as the wheel passed its mark";
        Pointer(p.x, p.y, 1, false, true);
        RunFrames(2);
    }
}

TEST_F(RadioLampAtAPlayersPaceRunTest, FifteenDegreesASecondJustOutsideTheWheel) { TurnThroughTheMark(32, 15); }

TEST_F(RadioLampAtAPlayersPaceRunTest, FifteenDegreesASecondAtTheReadmesDistance) { TurnThroughTheMark(50, 15); }

TEST_F(RadioLampAtAPlayersPaceRunTest, ThirtyDegreesASecond) { TurnThroughTheMark(50, 30); }

// A player glancing at the lamp a few times a second while turning on at a steady, brisk pace
// (the wheel on by a step every few frames) sees it lit after the wheel has gone through its mark:
// the nearest stage passed stays for a moment, also after a step that went over the mark at once.
TEST_F(RadioLampAtAPlayersPaceRunTest, TheStagePassedStaysForAGlance)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
    const std::size_t w = 0;
    const std::int32_t target = core->TargetValues()[w];
    const Vector2 centre = blindplay::WheelPivot(*core, w);
    // Each row: degrees the pointer goes round in one frame, 50 pixels out.
    const float paces[] = {4.0f, 30.0f};
    for (const float perFrame : paces) {
        core->Reset();
        RunFrames(60);
        float degrees = -90;
        Vector2 p = blindplay::OnWheelCircle(centre, degrees);
        Pointer(p.x, p.y, 1, true);
        while (core->PlayerValues()[w] <= target + 2 && degrees < 400) {
            degrees += perFrame;
            p = blindplay::OnWheelCircle(centre, degrees);
            Pointer(p.x, p.y, 1);
        }
        ASSERT_GT(core->PlayerValues()[w], target + 2) << "the wheel did not go past its mark";
        // A glance a moment (a quarter of a second) after the wheel has left the lamp's stages.
        Pointer(p.x, p.y, static_cast<int>(std::lround(0.25f / kFrame)));
        const blindplay::Colour c = LampSeen(w, p);
        SavePngIfAsked("radio-lamp-after-pass");
        EXPECT_GT(Lit(c), 180.0f) << "turned at " << perFrame << " degrees a frame, the lamp is dark (" << c.r << ", "
                                  << c.g << ", " << c.b << ") a moment after the wheel went through its mark";
        // It does not stay: a little later it shows the wheel as it stands, past the mark.
        Pointer(p.x, p.y, 60);
        EXPECT_LT(Lit(LampSeen(w, p)), 150.0f) << "the lamp stays lit long after the mark was passed";
        Pointer(p.x, p.y, 1, false, true);
        RunFrames(2);
    }
}

} // namespace
