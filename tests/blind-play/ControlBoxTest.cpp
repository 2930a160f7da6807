// The first-class baggage room's control box.
#include "blind-play/RemarkRunTest.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

// The first-class baggage room's control box in the real program: once the panel key opens it, a
// small lamp on top of the box blinks (alight most of the time, dark for short moments); a second
// click puts it out, and it stays dark.
namespace {

class ControlBoxLampSightTest : public gamescreentest::ScreenRunTest {
protected:
    struct Seen {
        int lit = 0, dark = 0, samples = 0;
    };
    // The lamp's middle, just over the box's top edge, read in `samples` frames each `step` frames
    // apart: alight is a strong red, dark a near-black.
    Seen WatchLamp(const Screens::CGameScreen& room, int samples, int step)
    {
        const auto box = room.GetPlayer()->FindGameObject("it_controlbox");
        EXPECT_TRUE(box);
        Seen seen;
        if (!box) return seen;
        const Core::Rect b = box->GetBounds();
        const int x = static_cast<int>((b.left + b.right) / 2), y = static_cast<int>(b.top) - 26;
        for (; seen.samples < samples; ++seen.samples) {
            if (step > 1) RunFrames(step - 1);
            const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
            const blindplay::Colour c = pixels.At(x, y);
            seen.lit += c.r > 200 && c.g < 110 && c.b < 90 ? 1 : 0;
            seen.dark += c.Brightness() < 70 ? 1 : 0;
        }
        return seen;
    }
};

TEST_F(ControlBoxLampSightTest, TheOpenedBoxsLampBlinksAndGoesDarkWhenPutOut)
{
    const auto room = PlayRoom("FirstClassBaggage", 4);
    ASSERT_TRUE(room);
    const Seen closed = WatchLamp(*room, 3, 10);
    EXPECT_EQ(closed.lit, 0) << "a lamp shows on the box while it is still locked";
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("it_controlbox_panelkey")));
    RunFrames(30);
    SavePngIfAsked("control-box-lamp-lit");
    // Every frame of a blink loop (2 s): it blinks out three times, for about a tenth of a second.
    const Seen opened = WatchLamp(*room, 42, 1);
    EXPECT_GT(opened.lit * 2, opened.samples) << "the opened box shows no lamp alight";
    EXPECT_GT(opened.dark, 0) << "the lamp does not blink";
    RunFrames(200); // the opening line has been read and gone
    ClickObject(*room, "it_controlbox");
    RunFrames(30);
    SavePngIfAsked("control-box-lamp-out");
    const Seen out = WatchLamp(*room, 6, 7);
    EXPECT_EQ(out.lit, 0) << "the lamp still lights after it was put out";
    EXPECT_EQ(out.dark, out.samples) << "the lamp put out does not show dark";
}

} // namespace

// The first-class baggage room's control box: what it does is also told by its lines, opened with
// the panel key and then clicked again to put its lamp out; each line is read whole on the screen.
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
