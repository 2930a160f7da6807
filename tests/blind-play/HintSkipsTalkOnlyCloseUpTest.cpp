// The hint leads to what moves the story on: a close-up whose parts left only answer a click with
// a remark (the wheelhouse's drawer once the binoculars are taken: the lemon) is no target.
#include "game/scene/AdventureHintStrategy.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HintSkipsTalkOnlyCloseUpTest : public gamescreentest::ScreenRunTest {
protected:
    // The wheelhouse in its chapter; the drawer holds the lemon, and the binocular case as asked.
    Core::THolder<ISpy::CAdventureHintStrategy> EnterWithDrawer(bool caseInIt)
    {
        StartSeasonedPlayer();
        Profile().location = "WheelhouseBridge";
        Profile().chapter = 3;
        State::InsetState& drawer = Profile().insets["insetSecondDrawer"];
        drawer.name = "insetSecondDrawer";
        drawer.objects.clear();
        for (const char* part : {"i_lemon", "i_binocular_case"}) {
            State::ObjectState& state = drawer.objects[part];
            state.name = part;
            state.present = (std::string(part) == "i_lemon" || caseInIt) ? 1 : 0;
            state.enabled = state.present;
        }
        room = PressPlay();
        if (!room || !room->GetPlayer()) return {};
        return Strategy<ISpy::CAdventureHintStrategy>(*room);
    }
    Core::THolder<Screens::CGameScreen> room;
};

TEST_F(HintSkipsTalkOnlyCloseUpTest, ADrawerWithOnlyTheLemonLeftIsNoTarget)
{
    const auto hint = EnterWithDrawer(false);
    ASSERT_TRUE(hint);
    std::string item, target;
    EXPECT_FALSE(hint->CheckInset("insetSecondDrawer", item, target)) << "the hint leads to " << target;
}

TEST_F(HintSkipsTalkOnlyCloseUpTest, ADrawerWithTheBinocularsStillInItIsATarget)
{
    const auto hint = EnterWithDrawer(true);
    ASSERT_TRUE(hint);
    std::string item, target;
    EXPECT_TRUE(hint->CheckInset("insetSecondDrawer", item, target));
    EXPECT_EQ(target, "i_binocular_case");
}

} // namespace
