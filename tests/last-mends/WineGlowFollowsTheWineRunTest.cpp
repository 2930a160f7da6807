// The wine's warm glow beside a bottle is the light its wine casts: after a Reset the bottles that
// are empty again show none, and the full one keeps its own.
#include "game/minigames/DivideWineCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Minigames;

namespace {

// Plays a few pours in the wine puzzle, presses Reset and checks the glow beside each bottle.
// Bottles are reached by number: the number picks a mask to click and a caustic whose alpha is the
// glow. Each row of pours runs as its own test on a freshly opened puzzle. The helpers read the
// shared core, so the puzzle must be opened before they are called.
class WineGlowFollowsTheWineRunTest : public testsupport::DevRouteTest {
protected:
    Core::Vector2 Middle(const Core::THolder<Core::CComponent>& part)
    {
        const Core::Rect b = part->GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    // Gives null when the map holds no part of that name.
    Core::THolder<Core::CComponent> Named(const CDivideWineAnim::PartMap& map, const std::string& name)
    {
        const auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    }
    float Glow(int bottle)
    {
        return Named(core->Board()->GetCaustics(), "caustic" + std::to_string(bottle))->GetWorldAlpha();
    }
    void ClickBottle(int bottle)
    {
        const Core::Vector2 at = Middle(Named(core->Board()->GetMasks(), "mask" + std::to_string(bottle)));
        Click(at.x, at.y);
    }
    Core::THolder<CDivideWineCore> core;
};

// Each row: the pours made before Reset (source, target).
struct Pours {
    const char* name;
    // Played in order, and never empty, since the test reads the last pour's target.
    std::vector<std::pair<int, int>> pours;
};

class WineGlowAfterReset : public WineGlowFollowsTheWineRunTest, public testing::WithParamInterface<Pours> {};

const Pours kPours[] = {
    {"IntoTheSmallest", {{0, 2}}},
    {"IntoBothSmall", {{0, 1}, {1, 2}}},
};

TEST_P(WineGlowAfterReset, EmptyBottlesShowNoGlow)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "dividewine-devdone-0"));
    ASSERT_TRUE(core->Board());
    for (const auto& [from, to] : GetParam().pours) {
        ClickBottle(from);
        ClickBottle(to);
        // The next pair of clicks has to wait for this pour to end.
        RunUntil([&] { return !core->IsBusy(); }, 60);
        RunFrames(20);
    }
    // Bottle 2 is the last target in both rows. Were it dark already, finding it dark after Reset
    // would prove nothing.
    ASSERT_GE(Glow(GetParam().pours.back().second), 1.0f) << "the filled bottle shows no glow";
    const Core::Rect reset = core->ResetButton()->GetBounds();
    Click((reset.left + reset.right) / 2, (reset.top + reset.bottom) / 2);
    RunFrames(20);
    // Both rows pour out of bottle 0 first, so a full 8 here shows that the click on Reset took
    // effect.
    ASSERT_EQ(core->Amounts()[0], 8) << "Reset did not fill the big bottle again";
    EXPECT_GE(Glow(0), 1.0f) << "the full bottle lost its glow";
    EXPECT_EQ(Glow(1), 0.0f) << "the empty 5 keeps its glow";
    EXPECT_EQ(Glow(2), 0.0f) << "the empty 3 keeps its glow";
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Reset, WineGlowAfterReset, testing::ValuesIn(kPours),
                         [](const testing::TestParamInfo<Pours>& info) { return std::string(info.param.name); });

} // namespace
