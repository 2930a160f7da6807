// The wireless panel's smudge opened by a player who has not found the powder brush: its line said
// to pick the brush from the inventory row, where there was none. It now says the brush is still to
// be found and where it lies; with the brush in the row the line is as before.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/HandPrint.h"
#include "support/PartRunKit.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

class SmudgeSaysWhereTheBrushLiesRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The smudge's close-up opened in the wireless room; its opening line, read whole.
    std::wstring OpeningLine(bool brushInRow)
    {
        StartSeasonedPlayer();
        Profile().location = "WirelessRoom";
        Profile().chapter = 6;
        if (brushInRow)
            Profile().inventory[ISpy::CHandPrint::kBrushItem].count = 1;
        else
            Profile().inventory.erase(ISpy::CHandPrint::kBrushItem);
        const auto room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return L"(no room)";
        ClickObject(*room, "it_handprint");
        RunFrames(20);
        return testsupport::ReadableRemark(
            *engine, [&] { RunFrames(1); }, *room);
    }
};

TEST_F(SmudgeSaysWhereTheBrushLiesRunTest, WithoutTheBrushItSaysWhereItLies)
{
    const std::wstring line = OpeningLine(false);
    EXPECT_EQ(line.find(L"inventory row"), std::wstring::npos)
        << "it sends the player to a brush not yet found: " << Core::WideToUtf8(line);
    EXPECT_NE(line.find(L"still to be found"), std::wstring::npos) << Core::WideToUtf8(line);
    EXPECT_NE(line.find(L"smoke room"), std::wstring::npos) << Core::WideToUtf8(line);
}

TEST_F(SmudgeSaysWhereTheBrushLiesRunTest, WithTheBrushInTheRowItSaysHowToUseIt)
{
    EXPECT_EQ(OpeningLine(true), Core::GetTextByKey(L"Texts.ins_handprint_look"));
}

} // namespace
