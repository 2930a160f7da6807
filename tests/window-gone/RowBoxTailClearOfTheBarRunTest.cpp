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

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::THolder;

class RowBoxTailClearOfTheBarRunTest : public gamescreentest::ScreenRunTest,
                                       public testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    static Core::Rect Bounds(const THolder<Core::CComponent>& part) { return part ? part->GetBounds() : Core::Rect(); }
};

TEST_P(RowBoxTailClearOfTheBarRunTest, TheTailPointsAtTheRowNotAtTheBarsButtons)
{
    const THolder<Screens::CGameScreen> room = PlayRoom(GetParam().first, GetParam().second);
    ASSERT_TRUE(room && room->GetPlayer());
    Profile().shownTutorials.clear();
    Settle();
    Pointer(512, 300, 5); // the row down
    room->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(std::string("InventoryItem")));
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials);
    ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 60));
    ASSERT_GT(Bounds(Core::DynamicCast<Core::CContainer>(room->GetPlayer()->GetHudPanel()->FindChild(L"InventoryPanel"))
                         ->FindChild(L"Panel"))
                  .top,
              700.0f)
        << "the row is up";
    const THolder<ISpy::CTutorialBox> look = tutorials->GetBox()->GetBox();
    const THolder<Core::CSprite> left = look->GetBottomLeftTail(), right = look->GetBottomRightTail();
    ASSERT_TRUE(left && right);
    ASSERT_NE(left->GetAlpha() > 0.5f, right->GetAlpha() > 0.5f) << "one lower tail shows";
    const bool pointsRight = right->GetAlpha() > 0.5f;
    const Core::Rect tail = pointsRight ? right->GetBounds() : left->GetBounds();

    const auto bar =
        Core::DynamicCast<Core::CContainer>(room->GetPlayer()->GetHudPanel()->FindChild(L"InventoryPanel"));
    ASSERT_TRUE(bar);
    const auto hint = Core::DynamicCast<Core::CContainer>(bar->FindChild(L"HintButton"));
    ASSERT_TRUE(hint);
    const std::vector<Core::Rect> buttons = {Bounds(hint->FindChild(L"Wheel")), Bounds(bar->FindChild(L"MenuButton"))};
    const Core::Rect row = Bounds(bar->FindChild(L"Panel"));
    ASSERT_LT(tail.bottom, 768.0f);
    // The tail's slant carried on down to the screen's foot.
    const float run = 768.0f - tail.bottom;
    const Core::Rect aim = pointsRight ? Core::Rect(tail.left, tail.right + run, tail.top, 768.0f)
                                       : Core::Rect(tail.left - run, tail.right, tail.top, 768.0f);
    for (const Core::Rect& button : buttons)
        EXPECT_FALSE(aim.Overlaps(button)) << "the tail aims at a button of the bar";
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
