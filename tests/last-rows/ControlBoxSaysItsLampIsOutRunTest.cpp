// The first-class baggage room's control box, its lamp put out, still answers a click: a line says
// the lamp is out and the box has nothing more to do, also after a restart that came before the
// "lamp goes out" line could be read. The box once said nothing at all once its lamp was out.
#include "core2/KeyedMap.h"
#include "core2/TextTable.h"
#include "support/RemarkRunTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ControlBoxSaysItsLampIsOutRunTest : public blindplay::RemarkRunTest {
protected:
    // The box clicked and its line waited for; empty when none came.
    std::wstring ClickTheBox(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_controlbox");
        RunFrames(30);
        return Said(room, Seen::InsideAndUncovered);
    }
};

TEST_F(ControlBoxSaysItsLampIsOutRunTest, TheBoxClickedAfterItsLampWentOutSaysSo)
{
    const auto room = PlayRoom("FirstClassBaggage", 4);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("it_controlbox_panelkey")));
    RunFrames(200); // the opening line has been read and gone
    ASSERT_EQ(ClickTheBox(*room), Core::GetTextByKey(L"Texts.camp_lightoff"));
    RunFrames(200);
    const std::wstring dark = Core::GetTextByKey(L"Texts.camp_controlbox_dark");
    ASSERT_FALSE(dark.empty());
    EXPECT_EQ(ClickTheBox(*room), dark);
    SavePngIfAsked("control-box-dark-line");
    RunFrames(200);
    EXPECT_EQ(ClickTheBox(*room), dark) << "a later click says nothing";
}

// As the game comes back after the window closed on the click that put the lamp out.
TEST_F(ControlBoxSaysItsLampIsOutRunTest, TheBoxSaysSoAfterARestart)
{
    StartSeasonedPlayer();
    Profile().location = "FirstClassBaggage";
    Profile().chapter = 4;
    State::SceneState& scene = Core::InsertKeyed(Profile().scenes, "FirstClassBaggage_4");
    State::ObjectState& box = Core::InsertKeyed(scene.objects, "it_controlbox");
    box.counter = 2;
    box.present = box.enabled = 1;
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    RunFrames(120);
    EXPECT_EQ(ClickTheBox(*room), Core::GetTextByKey(L"Texts.camp_controlbox_dark"));
}

} // namespace
