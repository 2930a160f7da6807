// A charged hint wheel shows a lit amber light: wherever on that light a player points, the wheel
// takes the pointer, and a click on the light's middle gives the hint (here, in a search, the call
// for a task card).
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "support/HintRunTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class HintWheelLitMiddleTakesTheClickRunTest : public blindplay::HintRunTest {};

TEST_F(HintWheelLitMiddleTakesTheClickRunTest, PointingAnywhereOnTheLightIsOnTheWheelAndAClickGivesTheHint)
{
    Core::THolder<Screens::CGameScreen> level;
    ASSERT_NO_FATAL_FAILURE(EnterMailRoomSearch(0.0f, level));
    RunFrames(10);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->IsCharged());
    const auto button = level->HudPart(L"HintButton");
    ASSERT_TRUE(button);
    const auto wheel = button->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    const std::vector<Core::Vector2> lit = LitPoints(wheel->GetBounds());
    ASSERT_GT(lit.size(), 100u) << "no amber light on the charged wheel";
    const Core::Vector2 middle = Middle(lit);
    // Every fourth lit point, the light's rim among them.
    int missed = 0;
    Core::Vector2 firstMiss{};
    for (std::size_t i = 0; i < lit.size(); i += 4) {
        Pointer(lit[i].x, lit[i].y, 2);
        if (!button->IsHovered() && missed++ == 0) firstMiss = lit[i];
    }
    EXPECT_EQ(missed, 0) << "the wheel does not take the pointer on its light, first at " << firstMiss.x << ", "
                         << firstMiss.y;
    Click(middle.x, middle.y);
    RunFrames(20);
    EXPECT_EQ(hint->GetHintState(), 2) << "a click on the light's middle at " << middle.x << ", " << middle.y
                                       << " gave no hint";
    EXPECT_EQ(Said(*level, Seen::Inside), Core::GetTextByKey(L"Texts.hint_pick_a_card"));
}

} // namespace
