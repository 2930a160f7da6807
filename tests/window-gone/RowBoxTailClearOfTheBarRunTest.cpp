// The inventory row's box that came while the row stood down (as a new player met it after a
// developer start) showed the file's lower-left tail, which then aimed past the row's end at the hint
// wheel beside it. With the row down such a box takes the other lower tail where the file's would aim
// at the hint wheel or the menu button, so that it points at the row it names; it stays the player's
// first box, with "Don't show tutorials".
#include "core2/Sprite.h"
#include "core2/UI/CheckBox.h"
#include "game/scene/TutorialBox.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "support/ScreenRunTest.h"
#include "support/TutorialBoxRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::THolder;

class RowBoxTailClearOfTheBarRunTest : public testsupport::TutorialBoxRun<gamescreentest::ScreenRunTest>,
                                       public testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    static Core::Rect Bounds(const THolder<Core::CComponent>& part) { return part ? part->GetBounds() : Core::Rect(); }
};

TEST_P(RowBoxTailClearOfTheBarRunTest, TheTailPointsAtTheRowNotAtTheBarsButtons)
{
    const THolder<Screens::CGameScreen> room = PlayRoom(GetParam().first, GetParam().second);
    ASSERT_TRUE(room && room->GetPlayer());
    const auto tutorials = ShowBoxWhole(*room, "InventoryItem", false);
    ASSERT_TRUE(tutorials);
    ASSERT_GT(Bounds(Core::DynamicCast<Core::CContainer>(room->GetPlayer()->GetHudPanel()->FindChild(L"InventoryPanel"))
                         ->FindChild(L"Panel"))
                  .top,
              700.0f)
        << "the row is up";
    const THolder<ISpy::CTutorialBox> look = tutorials->GetBox()->GetBox();
    const auto aimed = AimOfLowerTail(*look);
    ASSERT_TRUE(aimed);
    const bool pointsRight = aimed->right;
    const Core::Rect tail = aimed->tail;

    const auto bar =
        Core::DynamicCast<Core::CContainer>(room->GetPlayer()->GetHudPanel()->FindChild(L"InventoryPanel"));
    ASSERT_TRUE(bar);
    const auto hint = Core::DynamicCast<Core::CContainer>(bar->FindChild(L"HintButton"));
    ASSERT_TRUE(hint);
    const std::vector<Core::Rect> buttons = {Bounds(hint->FindChild(L"Wheel")), Bounds(bar->FindChild(L"MenuButton"))};
    const Core::Rect row = Bounds(bar->FindChild(L"Panel"));
    ASSERT_LT(tail.bottom, 768.0f);
    for (const Core::Rect& button : buttons)
        EXPECT_FALSE(aimed->aim.Overlaps(button)) << "the tail aims at a button of the bar";
    const float tip = pointsRight ? tail.right : tail.left;
    EXPECT_GT(tip, row.left);
    EXPECT_LT(tip, row.right);
    const auto check = look->GetDontShowCheckBox();
    EXPECT_TRUE(check && check->IsVisible()) << "the player's first box has no \"Don't show\"";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RowBoxTailClearOfTheBarRunTest,
                         testing::Values(std::pair("ForecastleWellDeck", 4), std::pair("ThirdClassGeneralRoom", 2)),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
