// The first-class baggage room's control box: what it does is also told by its lines, opened with
// the panel key and then clicked again to put its lamp out; each line is read whole on the screen.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/RemarkRunTest.h"

#include <gmock/gmock.h>
#include <string>

namespace {

class ControlBoxLinesRunTest : public blindplay::RemarkRunTest {};

TEST_F(ControlBoxLinesRunTest, OpeningTheBoxAndPuttingItsLampOutAreEachToldInAReadableLine)
{
    const auto room = PlayRoom("FirstClassBaggage", 4);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("it_controlbox_panelkey")));
    RunFrames(30);
    EXPECT_EQ(Said(*room, Seen::InsideAndUncovered), Core::GetTextByKey(L"Texts.camp_controlbox_open"));
    SavePngIfAsked("control-box-open-line");
    RunFrames(200); // the line has been read and gone
    ClickObject(*room, "it_controlbox");
    RunFrames(30);
    EXPECT_EQ(Said(*room, Seen::InsideAndUncovered), Core::GetTextByKey(L"Texts.camp_lightoff"));
    SavePngIfAsked("control-box-lamp-out-line");
}

} // namespace
