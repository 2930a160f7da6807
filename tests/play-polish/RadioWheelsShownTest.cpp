// The radio's wheels show how far they are turned and what each sets: a pointer from each wheel's
// hub to its rim turns with the wheel, and the radio names under each wheel the part of the wave it
// sets, so that a player matches the waves by sight rather than by trial.
#include "PlatesShown.h"
#include "PuzzleSight.h"
#include "game/minigames/CryptographicSequencerCore.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

using namespace Minigames;

namespace {

using RadioWheelsShownTest = playpolish::PuzzleSightTest;

// How much darker the wheel shows on its pointer than across from it.
int PointerContrast(const playpolish::Frame& frame, Core::CComponent& wheel)
{
    auto light = [&](const Core::Vector2& local) {
        const Core::Vector2 p = wheel.LocalToWorld(local);
        return frame.LumaAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    return light({0, 14}) - light({0, -14});
}

struct WheelCase {
    std::size_t wheel;
    const char* role;
    int plateLeft, plateTop; // where the radio names the wheel's role on the screen
};

class WheelShown : public RadioWheelsShownTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(WheelShown, ItsPointerTurnsWithItAndItsRoleIsNamed)
{
    const WheelCase& c = GetParam();
    auto core =
        OpenSettled<CCryptographicSequencerCore>("cryptographicsequenser-devdone-0", std::string("radio-") + c.role);
    ASSERT_TRUE(core);
    ASSERT_EQ(core->Wheels().size(), 3u);
    Core::CComponent& wheel = *core->Wheels()[c.wheel];
    const std::int32_t before = core->PlayerValues()[c.wheel];
    playpolish::Frame frame = Shown();
    ASSERT_FALSE(frame.pixels.empty());
    EXPECT_GT(PointerContrast(frame, wheel), 60) << "no pointer at the start";
    playpolish::ExpectPlates(frame, {{c.role, c.plateLeft, c.plateTop, 100, 16}});

    // A quarter turn clockwise round the wheel, from above its hub to its right.
    const Core::Vector2 hub = wheel.LocalToWorld({0, 0});
    Pointer(hub.x, hub.y - 30, 1, true);
    for (int step = 1; step <= 8; ++step) {
        const float a = -1.5707964f + 1.5707964f * static_cast<float>(step) / 8;
        Pointer(hub.x + 30 * std::cos(a), hub.y + 30 * std::sin(a), 1);
    }
    Pointer(hub.x + 30, hub.y, 1, false, true);
    RunFrames(2);
    ASSERT_GT(core->PlayerValues()[c.wheel], before + 2);
    frame = Shown();
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath(std::string("radio-turned-") + c.role)));
    EXPECT_GT(PointerContrast(frame, wheel), 60) << "the pointer stayed behind when the wheel turned";
}

INSTANTIATE_TEST_SUITE_P(EveryWheel, WheelShown,
                         testing::Values(WheelCase{0, "height", 324, 559}, WheelCase{2, "shift", 469, 559},
                                         WheelCase{1, "wavelength", 611, 560}),
                         [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.role); });

} // namespace
