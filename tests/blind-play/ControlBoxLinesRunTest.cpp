// The first-class baggage room's control box: what it does is also told by its lines, opened with
// the panel key and then clicked again to put its lamp out; each line is read whole on the screen.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>
#include <string>

namespace {

class ControlBoxLinesRunTest : public gamescreentest::ScreenRunTest {
protected:
    std::wstring Said(const Screens::CGameScreen& room)
    {
        const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(room);
        if (!items || !items->Tip) return {};
        const auto label = Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
        if (!label) return {};
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        EXPECT_THAT(check.CheckTextInside("the remark", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
        EXPECT_THAT(check.CheckUncovered("the remark", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
        return label->GetText();
    }
};

TEST_F(ControlBoxLinesRunTest, OpeningTheBoxAndPuttingItsLampOutAreEachToldInAReadableLine)
{
    const auto room = PlayRoom("FirstClassBaggage", 4);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("it_controlbox_panelkey")));
    RunFrames(30);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.camp_controlbox_open"));
    SavePngIfAsked("control-box-open-line");
    RunFrames(200); // the line has been read and gone
    ClickObject(*room, "it_controlbox");
    RunFrames(30);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.camp_lightoff"));
    SavePngIfAsked("control-box-lamp-out-line");
}

} // namespace
