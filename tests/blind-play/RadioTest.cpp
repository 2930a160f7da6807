// A radio wheel turned slowly, as a careful player turns it: the pointer kept down 50 pixels from the
// wheel's middle and carried round in 2-degree steps on whole pixels, a few frames a step. The lamp
// above the wheel shows the closeness as the wheel turns, read from the drawn frames while the button
// is still down: it glows, brightens, turns green on the right setting and dims again past it.
#include "blind-play/RadioWheelCircle.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <cmath>
#include <vector>

using namespace Minigames;

namespace {

using Core::Vector2;

constexpr float kSlowStepDegrees = 2.0f;
constexpr int kSlowFramesPerStep = 3;

struct SlowCase {
    const char* name;
    std::size_t wheel;
    float turn; // degrees the pointer goes round from the wheel's right, negative anticlockwise
};

class RadioSlowDragLampRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<SlowCase> {
protected:
    Vector2 Pivot(std::size_t w) const { return blindplay::WheelPivot(*core, w); }
    // The pointer on whole pixels, as a real pointer stands.
    static Vector2 OnCircle(Vector2 centre, float degrees)
    {
        const Vector2 at = blindplay::OnWheelCircle(centre, degrees);
        return {std::round(at.x), std::round(at.y)};
    }
    // The lamp's colour drawn above wheel w in the next frame, among the four it may show.
    std::uint32_t LampShown(std::size_t w)
    {
        // Where the lamp stands over its wheel, as the puzzle lays it.
        const Core::Rect b = core->Lamps()[w]->GetBounds();
        const Vector2 lamp{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        const auto quads = NextFrameQuads();
        for (std::uint32_t colour : {CCryptographicSequencerCore::kLampOn, CCryptographicSequencerCore::kLampClose,
                                     CCryptographicSequencerCore::kLampWarm, CCryptographicSequencerCore::kLampOff})
            for (const testsupport::Seen& seen : testsupport::DrawnInColour(quads, colour))
                if (std::hypot(seen.at.x - lamp.x, seen.at.y - lamp.y) < 8) return colour;
        return 0;
    }
    // Pressed, carried round step by step with the button down, the lamp read after each step; the
    // colours in the order they came, each once per stretch.
    std::vector<std::uint32_t> SlowDrag(std::size_t w, float turn)
    {
        const Vector2 centre = Pivot(w);
        Vector2 at = OnCircle(centre, 0);
        Pointer(at.x, at.y, 1, true);
        std::vector<std::uint32_t> seen;
        const int steps = static_cast<int>(std::abs(turn) / kSlowStepDegrees);
        for (int i = 1; i <= steps; ++i) {
            at = OnCircle(centre, std::copysign(kSlowStepDegrees * static_cast<float>(i), turn));
            Pointer(at.x, at.y, kSlowFramesPerStep);
            const std::uint32_t colour = LampShown(w);
            if (seen.empty() || seen.back() != colour) seen.push_back(colour);
        }
        EXPECT_TRUE(core->Dragging()) << "the drag ended before the button came up";
        Pointer(at.x, at.y, 1, false, true);
        return seen;
    }
    Core::THolder<CCryptographicSequencerCore> core;
};

TEST_P(RadioSlowDragLampRunTest, TheLampFollowsTheWheelWhileTheButtonIsDown)
{
    const SlowCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
    ASSERT_EQ(core->Wheels().size(), 3u);
    // Only this wheel's target is met, so that the drag goes on past it without solving the puzzle.
    std::vector<std::int32_t> targets = core->TargetValues();
    targets[(c.wheel + 1) % 3] = core->PlayerValues()[(c.wheel + 1) % 3] + 5;
    core->SetTargetValues(targets);
    if (c.turn < 0) SlowDrag(c.wheel, 360); // from the clockwise end
    const std::vector<std::uint32_t> seen = SlowDrag(c.wheel, c.turn);
    const std::vector<std::uint32_t> expected{
        CCryptographicSequencerCore::kLampOff,   CCryptographicSequencerCore::kLampWarm,
        CCryptographicSequencerCore::kLampClose, CCryptographicSequencerCore::kLampOn,
        CCryptographicSequencerCore::kLampClose, CCryptographicSequencerCore::kLampWarm,
        CCryptographicSequencerCore::kLampOff};
    EXPECT_EQ(seen, expected) << c.name << ": the lamp did not follow the slow drag";
}

INSTANTIATE_TEST_SUITE_P(Wheels, RadioSlowDragLampRunTest,
                         testing::Values(SlowCase{"HeightClockwise", 0, 300}, SlowCase{"ShiftClockwise", 2, 300},
                                         SlowCase{"WavelengthClockwise", 1, 300},
                                         SlowCase{"HeightAnticlockwise", 0, -360}),
                         [](const testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

} // namespace
