// The hint's tutorial box ("Stuck? The hint button points to something you can do here.") stands
// where its file puts it with the inventory row down, its tail aimed at the hint wheel. With the row
// up the box moves above the row, clear of the room's objects: its tail still aims at the hint
// wheel, never at the room (a door) beside it.
#include "support/ScreenRunTest.h"
#include "support/TutorialBoxRun.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

class HintBoxAimsAtTheWheelRunTest : public testsupport::TutorialBoxRun<gamescreentest::ScreenRunTest>,
                                     public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(HintBoxAimsAtTheWheelRunTest, WithTheRowUpTheTailStillAimsAtTheHintWheel)
{
    const auto room = PlayRoom(GetParam().first, GetParam().second);
    ASSERT_TRUE(room && room->GetPlayer());
    const auto tutorials = ShowBoxWhole(*room, "AdventureHints", true);
    ASSERT_TRUE(tutorials) << "the hint's box did not come";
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
    const auto aim = AimOfLowerTail(*tutorials->GetBox()->GetBox());
    ASSERT_TRUE(aim);
    EXPECT_TRUE(aim->aim.Overlaps(wheel)) << "the tail does not aim at the hint wheel";
    EXPECT_LE(tutorials->GetBox()->GetBounds().bottom, row->GetBounds().top + 1.0f) << "the box stands on the row";
    EXPECT_FALSE(tutorials->GetBox()->GetBounds().Overlaps(wheel)) << "the box covers the hint wheel";
}

INSTANTIATE_TEST_SUITE_P(Rooms, HintBoxAimsAtTheWheelRunTest,
                         testing::Values(std::pair("ThirdClassGeneralRoom", 2), std::pair("ForecastleWellDeck", 4),
                                         std::pair("BoilerRoom", 1), std::pair("WirelessRoom", 6)),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
