// The hint's tutorial box ("Stuck? The hint button points to something you can do here.") stands
// where its file puts it with the inventory row down, its tail aimed at the hint wheel. With the row
// up the box moves above the row, clear of the room's objects: its tail still aims at the hint
// wheel, never at the room (a door) beside it.
#include "core2/Sprite.h"
#include "game/scene/TutorialBox.h"
#include "game/scene/TutorialStrategy.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using Core::THolder;

class HintBoxAimsAtTheWheelRunTest : public gamescreentest::ScreenRunTest,
                                     public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(HintBoxAimsAtTheWheelRunTest, WithTheRowUpTheTailStillAimsAtTheHintWheel)
{
    const THolder<Screens::CGameScreen> room = PlayRoom(GetParam().first, GetParam().second);
    ASSERT_TRUE(room && room->GetPlayer());
    Profile().shownTutorials.clear();
    Settle();
    Pointer(512, 760, 30); // the row up
    room->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(std::string("AdventureHints")));
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials);
    ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80));
    Pointer(512, 760, 5);
    SavePngIfAsked(std::string("hint-box-row-up-") + GetParam().first);
    const auto bar =
        Core::DynamicCast<Core::CContainer>(room->GetPlayer()->GetHudPanel()->FindChild(L"InventoryPanel"));
    ASSERT_TRUE(bar);
    const auto row = bar->FindChild(L"Panel");
    const auto hint = Core::DynamicCast<Core::CContainer>(bar->FindChild(L"HintButton"));
    ASSERT_TRUE(row && hint && hint->FindChild(L"Wheel"));
    ASSERT_LT(row->GetBounds().top, 700.0f) << "the row is not up";
    const Core::Rect wheel = hint->FindChild(L"Wheel")->GetBounds();
    const THolder<ISpy::CTutorialBox> look = tutorials->GetBox()->GetBox();
    const THolder<Core::CSprite> left = look->GetBottomLeftTail(), right = look->GetBottomRightTail();
    ASSERT_TRUE(left && right);
    ASSERT_NE(left->GetAlpha() > 0.5f, right->GetAlpha() > 0.5f) << "one lower tail shows";
    const bool pointsRight = right->GetAlpha() > 0.5f;
    const Core::Rect tail = pointsRight ? right->GetBounds() : left->GetBounds();
    // The tail's slant carried on down to the screen's foot.
    const float run = 768.0f - tail.bottom;
    const Core::Rect aim = pointsRight ? Core::Rect(tail.left, tail.right + run, tail.top, 768.0f)
                                       : Core::Rect(tail.left - run, tail.right, tail.top, 768.0f);
    EXPECT_TRUE(aim.Overlaps(wheel)) << "the tail does not aim at the hint wheel";
    EXPECT_LE(tutorials->GetBox()->GetBounds().bottom, row->GetBounds().top + 1.0f) << "the box stands on the row";
    EXPECT_FALSE(tutorials->GetBox()->GetBounds().Overlaps(wheel)) << "the box covers the hint wheel";
}

INSTANTIATE_TEST_SUITE_P(Rooms, HintBoxAimsAtTheWheelRunTest,
                         testing::Values(std::pair("ThirdClassGeneralRoom", 2), std::pair("ForecastleWellDeck", 4),
                                         std::pair("BoilerRoom", 1), std::pair("WirelessRoom", 6)),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
