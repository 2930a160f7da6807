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
    testsupport::OpenHandPrint open;
    ASSERT_NO_FATAL_FAILURE(OpenPrintWithBrush(open, [&](const Screens::CGameScreen& room) {
        const std::wstring line = testsupport::ReadableRemark(
            *engine, [&] { RunFrames(1); }, room);
        EXPECT_NE(line.find(L"move it over the panel"), std::wstring::npos) << Core::WideToUtf8(line);
        EXPECT_EQ(line.find(L"rub"), std::wstring::npos) << Core::WideToUtf8(line);
        EXPECT_NE(line.find(L"a click gives the brush back"), std::wstring::npos) << Core::WideToUtf8(line);
    }));
    // A press on the panel while holding the brush gives it back, as the line says.
    const Core::Vector2 centre = PrintCentre(*open.print);
    ClickAt(centre.x, centre.y);
    RunFrames(10);
    EXPECT_EQ(open.room->GetPlayer()->GetHeldItem(), "") << "the click kept the brush in hand";
}

TEST_F(HandPrintDoneRunTest, TheSmudgeOnceFoundSaysItIsDone)
{
    testsupport::OpenHandPrint open;
    ASSERT_NO_FATAL_FAILURE(OpenPrintWithBrush(open));
    const auto& room = open.room;
    const auto& inset = open.inset;
    const auto& print = open.print;
    DustStrokes(PrintCentre(*print), 60, [&] { return print->IsWhole(); });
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
