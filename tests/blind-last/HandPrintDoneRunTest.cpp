// The wireless panel's smudge as a new player meets it: the close-up's line says to move the brush
// over the panel and that a click gives the brush back (as it does), and once the print is found a
// click on the smudge still in the room says it is done, instead of answering nothing.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "support/HandPrintRun.h"
#include "support/PartRunKit.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

class HandPrintDoneRunTest : public testsupport::HandPrintRun<gamescreentest::ScreenRunTest> {};

TEST_F(HandPrintDoneRunTest, TheLineSaysMoveAndThatAClickGivesTheBrushBack)
{
    const auto room = WirelessRoomWithBrush();
    ASSERT_TRUE(room);
    ClickObject(*room, "it_handprint");
    RunFrames(20);
    const std::wstring line = testsupport::ReadableRemark(
        *engine, [&] { RunFrames(1); }, *room);
    EXPECT_NE(line.find(L"move it over the panel"), std::wstring::npos) << Core::WideToUtf8(line);
    EXPECT_EQ(line.find(L"rub"), std::wstring::npos) << Core::WideToUtf8(line);
    EXPECT_NE(line.find(L"a click gives the brush back"), std::wstring::npos) << Core::WideToUtf8(line);
    RunFrames(100);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto print = Core::DynamicCast<ISpy::CHandPrint>(inset->GetHelperSpecial());
    ASSERT_TRUE(print);
    ASSERT_NO_FATAL_FAILURE(PickBrush(*room));
    // A press on the panel while holding the brush gives it back, as the line says.
    const Core::Rect b = print->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(10);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "") << "the click kept the brush in hand";
}

TEST_F(HandPrintDoneRunTest, TheSmudgeOnceFoundSaysItIsDone)
{
    const auto room = WirelessRoomWithBrush();
    ASSERT_TRUE(room);
    ClickObject(*room, "it_handprint");
    RunFrames(120);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto print = Core::DynamicCast<ISpy::CHandPrint>(inset->GetHelperSpecial());
    ASSERT_TRUE(print);
    ASSERT_NO_FATAL_FAILURE(PickBrush(*room));
    const Core::Rect b = print->GetBounds();
    const Core::Vector2 centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    DustStrokes(centre, 60, [&] { return print->IsWhole(); });
    ASSERT_TRUE(print->IsWhole());
    ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); }, 80)) << "the close-up never closed";
    RunFrames(150); // the find's words read out
    ClickObject(*room, "it_handprint");
    RunFrames(20);
    EXPECT_FALSE(inset->GetInset()) << "the done smudge opened its close-up again";
    EXPECT_EQ(testsupport::ReadableRemark(
                  *engine, [&] { RunFrames(1); }, *room),
              Core::GetTextByKey(L"Texts.ins_handprint_done"))
        << "the done smudge answers nothing";
}

} // namespace
