// The binocular case in the wheelhouse's top drawer goes to the inventory visibly and says so: a
// click takes it from the close-up, a remark says where it went and that nothing needs it yet, and
// the row rises with it in it. It once vanished on the click without a word.
#include "support/WordsRun.h"
#include "game/scene/InventoryStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WordsBinocularCaseRunTest : public blindlast::RemarkRun {};

TEST_F(WordsBinocularCaseRunTest, TheCaseGoesToTheRowWithARemark)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_drawer2");
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100)) << "the top drawer did not open";
    RunFrames(200); // its opening line read
    Pointer(512, 300, 2);
    ClickPart(*room, "i_binocular_case");
    const auto bar = Core::DynamicCast<Core::CContainer>(room->HudPart(L"InventoryPanel"));
    const auto cards = bar ? bar->FindChild(L"Panel") : nullptr;
    ASSERT_TRUE(cards);
    const float down = cards->GetBounds().top;
    float highest = down;
    std::wstring said;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        highest = std::min(highest, cards->GetBounds().top);
        if (said.empty() && frame % 10 == 0) said = SaidReadably(*room);
    }
    // The remark may come only after an earlier line has gone: it is waited for a while longer.
    if (said.find(L"inventory row") == std::wstring::npos) said = WaitForRemark(*room, L"inventory row", 400);
    EXPECT_NE(said.find(L"inventory row"), std::wstring::npos) << "the case went without a word";
    EXPECT_LT(highest, down - 40.0f) << "the row did not rise with the case";
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(inventory->GetController()->FindItem("binoculars")) << "the binoculars are not in the row";
    SavePngIfAsked("binocular-case-taken");
}

} // namespace
