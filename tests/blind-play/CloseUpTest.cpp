// What the close-ups that ask for something first, or hold nothing to take, say to a player: each
// says in words what it is as it opens; the drawer's lemon and the piano's lid and lock answer a
// click; the opened crate says what it held and the opened safe the coin it paid; a press on the
// safe dial's middle, where the dial is not taken, says where it is, as a press on the attache
// case's bar beside its handle does. The opened attache case and wardrobe say to click the top of
// their piles away; the floor grate's words leave it lying where it is, as it is seen to.
#include "core2/KeyedMap.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/SafeLock.h"
#include "support/scene/DialDrag.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/RemarkRunTest.h"

#include <gmock/gmock.h>
#include <cmath>
#include <string>

namespace {

class CloseUpRemarksRunTest : public blindplay::RemarkRunTest {
protected:
    // A click on the room's object and the close-up's opening (or the remark) seen through.
    void OpenObject(const Screens::CGameScreen& room, const std::string& name)
    {
        ClickObject(room, name);
        RunFrames(30);
    }
    // The object opened in close-up, its words checked on the screen; a picture named `look` saved
    // when asked.
    void ExpectCloseUpSays(const Screens::CGameScreen& room, const std::string& object, const wchar_t* text,
                           const std::string& look)
    {
        OpenObject(room, object);
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        ASSERT_TRUE(inset && inset->GetInset()) << "the close-up did not open";
        EXPECT_EQ(Said(room, Seen::Inside), Core::GetTextByKey(text));
        SavePngIfAsked(look);
    }
    // A click on the part, at that share of its width from its left edge (its middle by default).
    void ClickPart(const Screens::CGameScreen& room, const wchar_t* name, float across = 0.5f)
    {
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        ASSERT_TRUE(inset && inset->GetInset());
        const auto part = inset->GetInset()->FindChild(name);
        ASSERT_TRUE(part);
        const Core::Rect b = part->GetBounds();
        ClickAt(b.left + (b.right - b.left) * across, (b.top + b.bottom) / 2);
        RunFrames(30);
    }
};

struct QuietCloseUp {
    const char* room;
    int chapter;
    const char* object;
    const wchar_t* text;
};

class QuietCloseUpRunTest : public CloseUpRemarksRunTest, public testing::WithParamInterface<QuietCloseUp> {};

TEST_P(QuietCloseUpRunTest, SaysWhatItIsAsItOpens)
{
    const QuietCloseUp& c = GetParam();
    const auto room = PlayRoom(c.room, c.chapter);
    ASSERT_TRUE(room);
    ExpectCloseUpSays(*room, c.object, c.text, std::string("close-up-") + c.object);
}

INSTANTIATE_TEST_SUITE_P(
    DemoCloseUps, QuietCloseUpRunTest,
    testing::Values(QuietCloseUp{"MailRoom", 4, "it_candle", L"Texts.ins_candle_look"},
                    QuietCloseUp{"FirstClassParlorSuite", 5, "it_medallion", L"Texts.ins_medallion_look"},
                    QuietCloseUp{"Steambaths", 5, "it_woodenpanel", L"Texts.ins_woodenpanel1"},
                    QuietCloseUp{"WheelhouseBridge", 3, "it_drawer2", L"Texts.ins_drawer2_look"},
                    QuietCloseUp{"WheelhouseBridge", 3, "it_drawer3", L"Texts.ins_drawer3_look"},
                    QuietCloseUp{"WheelhouseBridge", 3, "it_drawer4", L"Texts.ins_drawer4"},
                    QuietCloseUp{"FirstClassParlorSuite", 5, "it_piano", L"Texts.ins_piano_look"},
                    QuietCloseUp{"FirstClassParlorSuite", 5, "it_attache", L"Texts.ins_attache_look"},
                    QuietCloseUp{"TurbineEngineRoom", 1, "it_grate", L"Texts.ins_grate_look"},
                    QuietCloseUp{"TurbineEngineRoom", 1, "it_blueprints2", L"Texts.ins_blueprints2"},
                    QuietCloseUp{"ControlRoom", 1, "it_blueprints", L"Texts.ins_blueprints"},
                    QuietCloseUp{"SmokeRoom", 6, "it_whiskeybox", L"Texts.ins_whiskey_look"},
                    QuietCloseUp{"WirelessRoom", 6, "it_handprint", L"Texts.ins_handprint_look"}),
    [](const testing::TestParamInfo<QuietCloseUp>& info) { return std::string(info.param.object).substr(3); });

TEST_F(CloseUpRemarksRunTest, TheDrawersLemonAnswersAClick)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    OpenObject(*room, "it_drawer2");
    RunFrames(120); // any opening words read out
    ClickPart(*room, L"i_lemon");
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.ins_lemon"));
    EXPECT_FALSE(Profile().inventory.contains("lemon"));
}

// The barrel's coin says where it goes as it is taken into the row.
TEST_F(CloseUpRemarksRunTest, TheBarrelsCoinSaysWhereItGoes)
{
    const auto room = PlayRoom("BoilerRoom", 1);
    ASSERT_TRUE(room);
    OpenObject(*room, "it_barrels");
    RunFrames(120);
    ClickPart(*room, L"coin_1");
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.ins_coin"));
    EXPECT_TRUE(Profile().inventory.contains("coin"));
}

struct PartClick {
    const wchar_t* part;
    float across; // the lock lies in the lid's middle: the lid is clicked beside it
    const wchar_t* text;
};

class PianoPartsRunTest : public CloseUpRemarksRunTest, public testing::WithParamInterface<PartClick> {};

TEST_P(PianoPartsRunTest, AClickOnAPartIsAnsweredInWords)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    OpenObject(*room, "it_piano");
    RunFrames(120); // the opening words read out
    ClickPart(*room, GetParam().part, GetParam().across);
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Piano, PianoPartsRunTest,
                         testing::Values(PartClick{L"piano_lid", 0.15f, L"Texts.ins_piano_lid"},
                                         PartClick{L"piano_lock", 0.5f, L"Texts.ins_piano_lock"}),
                         [](const testing::TestParamInfo<PartClick>& info) {
                             return std::string(info.param.part[7] == L'i' ? "Lid" : "Lock");
                         });

struct BarPress {
    const char* name;
    int heldFrames; // frames between press and release; 0: both in one frame
};

class AttacheBarPressRunTest : public CloseUpRemarksRunTest, public testing::WithParamInterface<BarPress> {};

TEST_P(AttacheBarPressRunTest, APressOnTheBarBesideItsHandleSaysHowItMoves)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    OpenObject(*room, "it_attache");
    RunFrames(120); // the opening words read out
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    const auto slider = Core::DynamicCast<ISpy::CAttacheSlider>(inset->GetHelperSpecial());
    ASSERT_TRUE(slider);
    ISpy::CAttacheSlider::PartHolder bar;
    ASSERT_TRUE(slider->GetBottom(bar));
    const Core::Rect b = bar->GetBounds();
    // The handle sits at the bar's right end: the bar's left quarter is clear of it.
    const float x = b.left + (b.right - b.left) / 4, y = (b.top + b.bottom) / 2;
    Pointer(x, y, 2);
    // A mouse's press and release may both come within one frame: the button is never seen held.
    if (GetParam().heldFrames == 0) {
        Pointer(x, y, 1, true, true);
    } else {
        Pointer(x, y, GetParam().heldFrames, true);
        Pointer(x, y, 1, false, true);
    }
    RunFrames(30);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.ins_attache_drag"));
    SavePngIfAsked(std::string("attache-bar-press-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Presses, AttacheBarPressRunTest, testing::Values(BarPress{"Quick", 0}, BarPress{"Held", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseUpRemarksRunTest, TheOpenedCrateSaysWhatItHeld)
{
    const auto room = PlayRoom("ProfessorsRoom", 0);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("crate_open")));
    RunFrames(30);
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.demo_crate_open"));
}

TEST_F(CloseUpRemarksRunTest, APressOnTheSafeDialsMiddleSaysWhereToTakeIt)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    const Core::Vector2 centre = safe.centre;
    ClickAt(centre.x, centre.y + 20);
    EXPECT_FALSE(safe.special->IsDragging());
    EXPECT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_grip"));
    SavePngIfAsked("safe-dial-grip");
    // Round the ring, ridges make light and dark alternate many times: the player sees where to take it.
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    int changes = 0;
    bool wasLight = false;
    for (int i = 0; i <= 720; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 360.0f;
        const bool light =
            pixels.At(static_cast<int>(centre.x + 60 * std::cos(a)), static_cast<int>(centre.y + 60 * std::sin(a)))
                .Brightness() > 110;
        if (i > 0 && light != wasLight) ++changes;
        wasLight = light;
    }
    EXPECT_GE(changes, 40) << "the dial's grip ring does not show";
}

// The dial turned to its three numbers opens the safe, which pays its coin: the player is told so as
// the close-up closes, as the crate tells what it held.
TEST_F(CloseUpRemarksRunTest, TheOpenedSafeSaysItPaidACoin)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    testsupport::scene::DragDial(safe.centre, {-0.8f, 4.968f, -4.58f},
                                 [&](const testsupport::Step& s) { Pointer(s.x, s.y, 1, s.press, s.release); });
    ASSERT_TRUE(RunUntil([&] { return !safe.inset->GetInset(); }, 120)) << "the safe did not open";
    RunFrames(20);
    EXPECT_TRUE(Profile().inventory.contains("coin"));
    EXPECT_EQ(Said(*safe.room, Seen::InsideAndUncovered), Core::GetTextByKey(L"Texts.demo_safe_open"));
    SavePngIfAsked("safe-opened");
}

} // namespace

namespace {

class ControlBoxOpensRunTest : public CloseUpRemarksRunTest {};

TEST_F(ControlBoxOpensRunTest, TheOpenedControlBoxSaysSo)
{
    const auto room = PlayRoom("FirstClassBaggage", 4);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("it_controlbox_panelkey")));
    RunFrames(30);
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.camp_controlbox_open"));
    SavePngIfAsked("control-box-opened");
}

TEST_F(CloseUpRemarksRunTest, TheGratesHandleLeavesItAndTheWordsSaySo)
{
    StartSeasonedPlayer();
    Profile().location = "TurbineEngineRoom";
    Profile().chapter = 1;
    const auto room = EnterRoomPastItsWords();
    ASSERT_TRUE(room);
    OpenObject(*room, "it_grate");
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the close-up did not open";
    const std::wstring opening = Said(*room);
    EXPECT_EQ(opening, Core::GetTextByKey(L"Texts.ins_grate_look"));
    const auto handle = inset->GetInset()->FindChild(L"handle");
    ASSERT_TRUE(handle);
    const Core::Rect h = handle->GetBounds();
    RunFrames(120);
    ClickAt((h.left + h.right) / 2, (h.top + h.bottom) / 2);
    RunFrames(30);
    const std::wstring answer = Said(*room, Seen::Inside);
    EXPECT_EQ(answer, Core::GetTextByKey(L"Texts.ins_grate"));
    for (const std::wstring& words : {opening, answer})
        EXPECT_EQ(words.find(L"lift"), std::wstring::npos) << Core::WideToUtf8(words) << ": the grate never lifts";
    EXPECT_NE(answer.find(L"stays"), std::wstring::npos) << "the handle's words leave the grate's staying unsaid";
    SavePngIfAsked("grate-handle");
}

struct OpenedCloseUp {
    const char* room;
    int chapter;
    const char* object;
    const wchar_t* text;
};

class OpenedCloseUpSaysWhatToDoRunTest : public CloseUpRemarksRunTest,
                                         public testing::WithParamInterface<OpenedCloseUp> {};

TEST_P(OpenedCloseUpSaysWhatToDoRunTest, SaysToClickTheTopOneAway)
{
    const OpenedCloseUp& c = GetParam();
    StartSeasonedPlayer();
    Profile().location = c.room;
    Profile().chapter = c.chapter;
    Profile().scenes[std::string(c.room) + "_" + std::to_string(c.chapter)].objects[c.object].counter = 1; // unlocked
    const auto room = EnterRoomPastItsWords();
    ASSERT_TRUE(room);
    ExpectCloseUpSays(*room, c.object, c.text, std::string("opened-") + c.object);
}

INSTANTIATE_TEST_SUITE_P(
    DemoCloseUps, OpenedCloseUpSaysWhatToDoRunTest,
    testing::Values(OpenedCloseUp{"FirstClassParlorSuite", 5, "it_attache", L"Texts.ins_attache_open"},
                    OpenedCloseUp{"SmokeRoom", 6, "it_wardrobe", L"Texts.ins_wardrobe_open"}),
    [](const testing::TestParamInfo<OpenedCloseUp>& info) { return std::string(info.param.object).substr(3); });

} // namespace
