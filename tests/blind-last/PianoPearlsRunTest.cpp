// The piano lock's pearls read by their colours alone, and each small ring shows which pearls are
// its own: no word is written on a pearl (none fits one), and the pearls of the left ring lie on a
// tan track, those of the right ring on a pink one, the colour each ring wants, while the big ring's
// pearls, which run through the small rings' insides, lie on the bare board; a pearl of its track's
// colour still stands out on it. So the line "the right ring pink" can be checked by eye, without
// pointing at a ring.
#include "support/AtGameScreenSize.h"
#include "support/ScreenPixels.h"
#include "game/minigames/PianoLockCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;

class PianoPearlsRunTest : public blindplay::AtGameScreenSize<testsupport::DevRouteTest>,
                           public testing::WithParamInterface<int> {
protected:
    static Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    static bool Near(const blindplay::Colour& c, int rgb, float within)
    {
        return std::abs(c.r - static_cast<float>(rgb >> 16 & 0xFF)) < within &&
               std::abs(c.g - static_cast<float>(rgb >> 8 & 0xFF)) < within &&
               std::abs(c.b - static_cast<float>(rgb & 0xFF)) < within;
    }
    static bool Crossing(std::int32_t ring, std::size_t k)
    {
        return ring == CPianoLockCore::kLeft ? (k == 4 || k == 11) : (k == 3 || k == 8);
    }
};

TEST_P(PianoPearlsRunTest, NoPearlCarriesWords)
{
    Core::THolder<CPianoLockCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pianolockpuzzle-devdone-" + std::to_string(GetParam())));
    Pointer(20, 740, 10);
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "piano-pearls-" + std::to_string(GetParam()));
    int pearls = 0;
    for (std::int32_t ring : {CPianoLockCore::kLeft, CPianoLockCore::kRight, CPianoLockCore::kBig})
        for (const auto& point : core->RingPoints(ring)) {
            if (!point->IsVisible()) continue;
            ++pearls;
            const Vector2 at = Middle(*point->look);
            const blindplay::Colour middle = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
            int ink = 0;
            for (int dy = -11; dy <= 11; ++dy)
                for (int dx = -11; dx <= 11; ++dx) {
                    if (dx * dx + dy * dy > 121) continue;
                    const blindplay::Colour c = shot.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                    if (std::abs(c.Brightness() - middle.Brightness()) > 40) ++ink;
                }
            EXPECT_LT(ink, 4) << "the pearl at (" << at.x << ", " << at.y << ") carries " << ink
                              << " pixels of writing";
        }
    EXPECT_EQ(pearls, 44);
}

TEST_P(PianoPearlsRunTest, EachSmallRingsPearlsLieOnATrackOfItsColour)
{
    Core::THolder<CPianoLockCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pianolockpuzzle-devdone-" + std::to_string(GetParam())));
    Pointer(20, 740, 10);
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    struct Track {
        std::int32_t ring;
        int rgb;
        const char* name;
    };
    for (const Track& t :
         {Track{CPianoLockCore::kLeft, 0xAC8C60, "tan"}, Track{CPianoLockCore::kRight, 0xBA6870, "pink"}}) {
        const Vector2 centre = core->RingContainer(t.ring)->LocalToWorld({0, 0});
        for (std::size_t k = 0; k < 12; ++k) {
            if (Crossing(t.ring, k)) continue;
            const float a = static_cast<float>(k) * 0.5235988f - 0.2617994f;
            const Vector2 dir{std::cos(a), std::sin(a)};
            // Just outside the pearl's rim, away from the ring's middle.
            const Vector2 outside = centre + dir * 99.0f;
            const blindplay::Colour c = shot.At(static_cast<int>(outside.x), static_cast<int>(outside.y));
            EXPECT_TRUE(Near(c, t.rgb, 30)) << "ring " << t.ring << ", place " << k << ": (" << c.r << ", " << c.g
                                            << ", " << c.b << ") beside the pearl, not the " << t.name << " track";
            // The pearl there stands out on the track, whatever its colour.
            const auto& point = core->RingPoints(t.ring)[k];
            if (!point->IsVisible()) continue;
            const Vector2 at = Middle(*point->look);
            const blindplay::Colour pearl = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
            EXPECT_FALSE(Near(pearl, t.rgb, 40))
                << "ring " << t.ring << ", place " << k << ": its pearl melts into the track";
        }
    }
    // The big ring's own pearls, away from the small rings, lie on the bare board.
    const Vector2 big = core->RingContainer(CPianoLockCore::kBig)->LocalToWorld({0, 0});
    for (std::size_t k : {5u, 6u, 7u}) {
        const float a = static_cast<float>(k) * 0.2617994f;
        const Vector2 outside = big + Vector2{std::cos(a), std::sin(a)} * 170.0f;
        const blindplay::Colour c = shot.At(static_cast<int>(outside.x), static_cast<int>(outside.y));
        EXPECT_FALSE(Near(c, 0xAC8C60, 30) || Near(c, 0xBA6870, 30)) << "big ring place " << k << " lies on a track";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PianoPearlsRunTest, testing::Values(0, 1));

} // namespace
