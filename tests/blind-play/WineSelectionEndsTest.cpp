// Once the wine is shared four and four, no bottle stays framed as chosen or pointed at: the end
// shows the bottles plain, even with the pointer resting on the last one poured into.
#include "game/minigames/DivideWineCore.h"
#include "support/DemoLists.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

using namespace Minigames;

namespace {

class WineSelectionEndsTest : public testsupport::DevRouteTest {
protected:
    static float Shown(CDivideWineAnim::PartMap& parts, const std::string& name)
    {
        auto found = parts.find(name);
        return found == parts.end() || !found->second ? 0.0f : found->second->GetAlpha();
    }
};

TEST_F(WineSelectionEndsTest, NoBottleStaysFramedAfterTheWin)
{
    auto core = Core::DynamicCast<CDivideWineCore>(StartPuzzle("dividewine-devdone-0"));
    ASSERT_TRUE(core && core->Board());
    const Core::Vector2 origin{512, 384}, bottles[] = {{-124, 7}, {64, 82}, {195, 82}};
    const auto pours = testsupport::DemoList("dividewine-level0-pours.txt");
    ASSERT_GE(pours.size(), 2u);
    for (std::size_t k = 0; k + 1 < pours.size(); k += 2) {
        for (std::size_t side : {k, k + 1}) {
            const Core::Vector2 at = origin + bottles[pours[side]];
            Pointer(at.x, at.y, 3);
            Click(at.x, at.y);
        }
        RunFrames(14);
    }
    const Core::Vector2 last = origin + bottles[pours.back()];
    Pointer(last.x, last.y, 20); // the pointer rests on a bottle while the end comes in
    ASSERT_EQ(core->Amounts()[0], 4);
    ASSERT_EQ(core->Amounts()[1], 4);
    for (std::int32_t b = 0; b < CDivideWineCore::kBottles; ++b) {
        EXPECT_LT(Shown(core->Board()->GetBottleGlows(), "bottleGlow" + std::to_string(b)), 0.05f) << b;
        EXPECT_LT(Shown(core->Board()->GetBottleNumbers(), "bottleNumbers" + std::to_string(b)), 0.05f) << b;
    }
    EXPECT_EQ(core->Selected(), -1);
}

} // namespace
