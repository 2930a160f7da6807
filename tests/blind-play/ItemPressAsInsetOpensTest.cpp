// An item pressed in the row in the very frame a close-up or a puzzle opens is taken in hand: the
// opening tells a row that is already down to close no more, which would count as moving and
// refuse the press.
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "support/ScreenRunTest.h"

namespace {

class ItemPressAsInsetOpensTest : public gamescreentest::ScreenRunTest,
                                  public testing::WithParamInterface<ISpy::ScreenValueType> {};

TEST_P(ItemPressAsInsetOpensTest, TheItemIsTakenInHand)
{
    StartSeasonedPlayer();
    Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
    Profile().inventory["key"].count = 1;
    const auto room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    const auto key = inventory->GetController()->FindItem("key");
    ASSERT_TRUE(key);
    RunFrames(30);
    ASSERT_EQ(inventory->GetRoller()->GetPanelTime(), 0.0f) << "the row is not down";

    ISpy::CScreenValueData opened(0);
    opened.Object2 = Core::THolder<Core::CComponent>(room);
    room->GetPlayer()->SendValue(GetParam(), std::move(opened));
    inventory->OnItemMouseDown(Core::THolder<Core::UI::CControlBase>(key), key->LocalToWorld({0, 0}),
                               Core::Input::Key{});
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "key") << "the press on the key was refused";
}

INSTANTIATE_TEST_SUITE_P(Openings, ItemPressAsInsetOpensTest, testing::Values(ISpy::InsetOpened, ISpy::MinigameOpened),
                         [](const auto& info) { return info.param == ISpy::InsetOpened ? "Inset" : "Puzzle"; });

} // namespace
