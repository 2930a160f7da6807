// The rooms' close-ups: what they show, say and take.
#include "blind-play/AtGameScreenSize.h"
#include "blind-play/PlaceholderArtRun.h"
#include "blind-play/RemarkRunTest.h"
#include "blind-play/ScreenPixels.h"
#include "core2/KeyedMap.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/HandPrint.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/SafeLock.h"
#include "support/CloseCrossRun.h"
#include "support/ContentPicture.h"
#include "support/HandPrintRun.h"
#include "support/MapKit.h"
#include "support/PixelCheck.h"
#include "support/RemarkRunTest.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"
#include "support/scene/DialDrag.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

// What the close-ups that ask for something first, or hold nothing to take, say to a player: each
// says in words what it is as it opens; the drawer's lemon and the piano's lid and lock answer a
// click; the opened crate says what it held and the opened safe the coin it paid; a press on the
// safe dial's middle, where the dial is not taken, says where it is, as a press on the attache
// case's bar beside its handle does. The opened attache case and wardrobe say to click the top of
// their piles away; the floor grate's words leave it lying where it is, as it is seen to.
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
                    // A player come without the powder brush is told where it lies.
                    QuietCloseUp{"WirelessRoom", 6, "it_handprint", L"Texts.ins_handprint_look_without_powderbrush"}),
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

// What the wheelhouse's close-ups say to a player: the tongs taken from the drawer arrive in the
// inventory under the name of what the drawer showed, and the captain's photo, a bare placeholder
// picture, is said in words as it opens.
namespace {

class CloseUpWordsRunTest : public blindplay::AtGameScreenSize<shipmaptest::MapRunTest> {
protected:
    // The wheelhouse of chapter 3 with its opening dialog pressed through.
    Core::THolder<Screens::CGameScreen> Wheelhouse()
    {
        StartWith(3, "WheelhouseBridge");
        Profile().showTutorials = 0;
        const auto room = PressPlay();
        if (!room || !room->GetPlayer() || room->GetPlayer()->GetSceneName() != "WheelhouseBridge_3") return nullptr;
        PressThroughRoomDialogs(*room);
        RunFrames(20);
        return room;
    }
    // A click on the room's object and the close-up's opening (or the remark) seen through.
    void OpenObject(const Screens::CGameScreen& room, const std::string& name)
    {
        ClickObject(room, name);
        RunFrames(30);
    }
    // Letters only, lower case: "Sugar tongs" and "sugartong" compare.
    static std::string Letters(const std::string& text)
    {
        std::string out;
        for (const unsigned char c : text)
            if (std::isalpha(c)) out += static_cast<char>(std::tolower(c));
        return out;
    }
};

TEST_F(CloseUpWordsRunTest, TheTongsArriveUnderTheNameOfWhatTheDrawerShowed)
{
    const auto room = Wheelhouse();
    ASSERT_TRUE(room);
    OpenObject(*room, "it_drawer3");
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the third drawer did not open";
    const auto tongs = inset->GetInset()->FindChild(L"i_tweezers");
    ASSERT_TRUE(tongs);
    const Core::Rect b = tongs->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(30);
    ASSERT_TRUE(Profile().inventory.contains("tweezers")) << "the click on the tongs gave nothing";
    // The drawer's picture is "sugartong.png": the item's name, as its tooltip shows it, names that.
    const std::string shown = Core::WideToUtf8(Core::GetTextByKey(L"Texts.tweezers"));
    EXPECT_THAT(Letters(shown), testing::HasSubstr("sugartong")) << "the tongs arrive named \"" << shown << "\"";
}

TEST_F(CloseUpWordsRunTest, TheCaptainsPhotoIsSaidInWordsAsItOpens)
{
    const auto room = Wheelhouse();
    ASSERT_TRUE(room);
    OpenObject(*room, "it_captainphoto");
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the photo did not open";
    const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(items);
    ASSERT_TRUE(items->Tip) << "nothing is said as the photo opens";
    const auto label = Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), Core::GetTextByKey(L"Texts.ins_captainphoto"));
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "captain-photo");
    EXPECT_THAT(check.CheckTextInside("the photo's words", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
}

} // namespace

// The room objects that open close-ups are written with what the close-up shows: the build's
// content pictures are those the placeholder maker draws with these words (the whale's close-up
// opened by a "medallion" read as something else), and none reads its raw object name. Inside a
// close-up the parts read in words ("valve in fountain", not "valveinfountain"), and a back under
// them writes its words on a plate along its top, not in its middle where they ran into the parts'
// ("woo(woodenpanel)back", "w(whale)k").
namespace {

struct Labelled {
    const char* picture; // under the content folder, without ".png"
    int width, height, hit;
    const char* words; // empty: no words in the middle
};

// The sizes and hit modes are those of the campaign's inset objects and of the close-ups' pictures.
constexpr Labelled kLabels[] = {
    {"Scenes/ControlRoom_1/it_buswheel", 130, 90, 2, "wheel lock"},
    {"Scenes/ThirdClassGeneralRoom_2/it_suitcase", 130, 90, 2, "trunk"},
    // The drawers stand one over another: the README names them top, middle and bottom.
    {"Scenes/WheelhouseBridge_3/it_drawer2", 130, 90, 2, "top drawer"},
    {"Scenes/WheelhouseBridge_3/it_drawer3", 130, 90, 2, "middle drawer"},
    {"Scenes/WheelhouseBridge_3/it_drawer4", 130, 90, 2, "bottom drawer"},
    {"Scenes/WheelhouseBridge_3/it_captainphoto", 130, 90, 2, "captain's photo"},
    {"Scenes/WheelhouseBridge_3/it_rushhour", 140, 90, 2, "ships' board"},
    {"Scenes/FirstClassParlorSuite_5/it_medallion", 130, 90, 2, "carved whale"},
    {"Scenes/FirstClassParlorSuite_5/it_gmlletter", 130, 90, 2, "letter"},
    {"Scenes/MailRoom_4/it_verandahletter", 130, 90, 2, "letter"},
    {"Scenes/SmokeRoom_6/it_noteontable", 130, 90, 2, "note"},
    {"Scenes/WirelessRoom_6/it_handprint", 130, 90, 2, "smudge"},
    {"images/Insets/References/SB_WoodenPanel/woodenpanelback", 688, 522, 1, ""},
    {"images/Insets/References/SB_WoodenPanel/woodenpanel", 160, 120, 2, "wooden panel"},
    {"images/Insets/References/SB_WoodenPanel/panelopened", 160, 120, 0, "opened panel"},
    {"images/Insets/References/CargoHold_Barrel/Barrel_back", 688, 522, 1, ""},
    {"images/Insets/References/Verandah_BusWheel/BusWheelBack", 688, 522, 1, ""},
    {"images/Insets/References/CargoHold_Barrel/Barrel_coin", 160, 120, 2, "coin"},
    {"images/Insets/References/CargoHold_Trunk/Trunk_back1", 688, 522, 1, ""},
    {"images/Insets/References/CargoHold_Trunk/Trunk_back2", 688, 522, 1, ""},
    {"images/Insets/References/CargoHold_Trunk/Trunk_lock", 160, 120, 2, "lock"},
    {"images/Insets/References/REC_Grate/inset_background", 688, 522, 1, ""},
    {"images/Insets/References/REC_Grate/grates", 392, 436, 2, ""},
    {"images/Insets/References/REC_Grate/grates2", 392, 436, 0, "grate"},
    // The grate's lamp reads as part of the scene, not a thing to take.
    {"images/Insets/References/REC_Grate/lamp_details", 392, 436, 1, "lamp fixed to the deck"},
    {"images/Insets/References/WHB_Drawer2/binocularcase", 160, 120, 2, "binocular case"},
    {"images/Insets/References/MR_Candle/table_wask", 540, 450, 1, "candle wax"},
    {"images/Insets/References/FCPS_Whale/whaleBack", 688, 522, 1, ""},
    {"images/Insets/References/FCPS_Whale/noteandmedallion", 160, 120, 2, "note and medallion"},
    {"images/Insets/References/SB_Fountain/fountainback", 688, 522, 1, ""},
    {"images/Insets/References/SB_Fountain/valveinfountain", 563, 366, 2, "valve in fountain"},
    {"images/Insets/References/PR_Attache/attache_back", 688, 522, 1, ""},
    {"images/Insets/References/PR_Attache/front", 160, 120, 2, "case front"},
    {"images/Insets/References/SR_Wardrobe/w_background", 688, 522, 1, ""},
    {"images/Insets/References/SR_Wardrobe/w_paper8", 160, 120, 1, "papers: eight left"},
    {"images/Insets/References/SR_Wardrobe/w_paper1", 160, 120, 1, "papers: one left"},
    // The frames round the close-ups: no caption, which their top lines cut ("frame" over a photo).
    {"images/Insets/References/frame", 560, 472, 1, ""},
    {"images/Insets/References/frameBig", 708, 534, 1, ""},
};

// The plates the demo's marks lay on a picture ("plate,<path>,..."), as they stand.
std::string PlatesOf(const std::string& path)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/ArtMarks.csv");
    std::string plates;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("plate," + path + ",", 0) == 0) plates += line + "\n";
    return plates;
}

class CloseUpLabelsRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The maker's pictures of every row, written with `words` (or, empty, their own names).
    void Draw(const std::string& folder, bool worded)
    {
        std::filesystem::create_directories(folder);
        std::ofstream manifest(folder + "/manifest.csv"), marks(folder + "/marks.csv");
        for (const Labelled& row : kLabels) {
            const std::string path = std::string(row.picture) + ".png";
            manifest << path << "," << row.width << "," << row.height << ",sized,chosen," << row.hit << "\n";
            if (worded) marks << "name," << path << "," << row.words << "\n" << PlatesOf(path);
        }
        manifest.close();
        marks.close();
        const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
        ASSERT_EQ(run.status, 0) << run.out;
    }
};

TEST_F(CloseUpLabelsRunTest, EachObjectReadsAsTheCloseUpItOpens)
{
    const std::string worded = m_dir.Str() + "/worded", raw = m_dir.Str() + "/raw";
    ASSERT_NO_FATAL_FAILURE(Draw(worded, true));
    ASSERT_NO_FATAL_FAILURE(Draw(raw, false));
    for (const Labelled& row : kLabels) {
        const std::string path = std::string("/") + row.picture + ".png";
        const std::string content = blindplay::FileBytes(std::string(QUENLITH_BINARY_DIR) + "/content" + path);
        ASSERT_FALSE(content.empty()) << path;
        // Compared as flags: a picture's bytes in a failure message would bury the picture's name.
        EXPECT_TRUE(content != blindplay::FileBytes(raw + "/out" + path)) << row.picture << " reads its raw name";
        EXPECT_TRUE(content == blindplay::FileBytes(worded + "/out" + path))
            << row.picture << " does not read \"" << row.words << "\"";
    }
}

} // namespace

// The key in the candle's close-up shows inside the close-up's frame, where the player looks for it,
// not hanging out below it.
namespace {

class CandleKeyInsideItsFrameTest : public gamescreentest::ScreenRunTest {};

TEST_F(CandleKeyInsideItsFrameTest, TheKeyShowsOnlyWithinTheFrame)
{
    const auto room = PlayRoom("MailRoom", 4);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string("insetLargeCandle")));
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room)->GetInset();
    ASSERT_TRUE(inset);
    const auto key = inset->FindChild(L"it_key"), frame = inset->FindChild(L"Frame");
    ASSERT_TRUE(key && frame);
    SavePngIfAsked("candle-key");
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    const testsupport::PixelCheck check(*engine, quads);
    const Core::Rect k = key->GetBounds(), f = frame->GetBounds();
    int inside = 0, outside = 0;
    for (float y = k.top + 2; y < k.bottom; y += 4)
        for (float x = k.left + 2; x < k.right; x += 4) {
            if (check.ShownAt({x, y}).find("it_key") == std::string::npos) continue;
            (x >= f.left && x <= f.right && y >= f.top && y <= f.bottom ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 0) << "the key shows nowhere";
    EXPECT_EQ(outside, 0) << "the key shows outside its frame";
}

} // namespace

// The captain's photo on the bridge, opened in the real program: the close-up is two placeholder
// areas (the photo a pale block), and what the photo shows is said in words as it opens: the
// captain, named as his portrait names him.
namespace {

class CaptainPhotoPictureRunTest : public gamescreentest::ScreenRunTest {};

TEST_F(CaptainPhotoPictureRunTest, ThePhotoIsAPlaceholderAndItsRemarkSaysWhatItShows)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_captainphoto");
    RunFrames(20);
    // The words as it opens name what the photo shows.
    const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(items && items->Tip) << "nothing is said as the photo opens";
    const auto label = Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
    ASSERT_TRUE(label);
    const std::string said = Core::WideToUtf8(label->GetText());
    EXPECT_NE(said.find("photo of Captain Penrick"), std::string::npos) << said;
    RunFrames(130); // open, and the remark read out
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto photo = inset->GetInset()->FindChild(L"it_captainphoto");
    ASSERT_TRUE(photo);
    const Core::Rect b = photo->GetBounds();
    EXPECT_NEAR(b.right - b.left, 352.0f, 1.0f);
    EXPECT_NEAR(b.bottom - b.top, 238.0f, 1.0f);
    // The photo's area is added in its pale tint over the backing's: a bright block, not a figure.
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    const int left = static_cast<int>(b.left) + 12, right = static_cast<int>(b.right) - 12;
    for (int y = static_cast<int>(b.top) + 12; y < static_cast<int>(b.bottom) - 12; y += 20)
        for (int x = left; x < right; x += 40) {
            const auto c = pixels.At(x, y);
            EXPECT_GE(std::min({c.r, c.g, c.b}), 0xE0) << x << ", " << y;
        }
}

} // namespace

// The note's and the last journal page's close-ups write their words over a page picture smaller
// than the words: drawn as a card, its outline read as an empty box over the text. The pictures
// draw nothing (the page takes its click by its bounds), and the paper under the words stays a
// dark ground.
namespace {

struct Paper {
    const char* page; // the picture under the words
    const char* back; // the close-up's paper
};

constexpr Paper kPapers[] = {
    {"images/Insets/References/SR_NoteOnTable/notPage.png", "images/Insets/References/SR_NoteOnTable/notBack.png"},
    {"images/Insets/References/SR_LastJournalsPage/jpage.png",
     "images/Insets/References/SR_LastJournalsPage/jpBack.png"},
};

TEST(PaperUnderWordsClear, NoBoxIsDrawnOverTheWords)
{
    for (const Paper& paper : kPapers) {
        const platform::ArgbImage page = testsupport::ContentPicture(paper.page);
        ASSERT_GT(page.width, 0) << paper.page;
        const bool clear =
            std::all_of(page.pixels.begin(), page.pixels.end(), [](std::uint32_t p) { return p >> 24 == 0; });
        EXPECT_TRUE(clear) << paper.page << " draws a box over the words";
        const std::uint32_t ground = testsupport::PictureAt(testsupport::ContentPicture(paper.back), 0.5f, 0.5f);
        EXPECT_LT((ground >> 16 & 0xFF) + (ground >> 8 & 0xFF) + (ground & 0xFF), 240u)
            << paper.back << ": the words have no dark ground";
    }
}

} // namespace

// Over a part of a close-up that can be taken (the fountain's valve handle) the pointer is the
// pale yellow hand it is over a thing that can be taken in a room, not the plain white arrow.
namespace {

class InsetTakePointerRunTest : public gamescreentest::ScreenRunTest {};

TEST_F(InsetTakePointerRunTest, TheFountainsValveHandleShowsTheTakingHand)
{
    const auto room = PlayRoom("Steambaths", 5);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_fountain");
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the fountain did not open";
    const auto handle = inset->GetInset()->FindChild(L"i_valve_handle");
    ASSERT_TRUE(handle);
    const auto pointer = Strategy<ISpy::CCollectItemStrategy>(*room);
    ASSERT_TRUE(pointer);
    const Core::Rect b = handle->GetBounds();
    Pointer((b.left + b.right) / 2, (b.top + b.bottom) / 2, 6);
    EXPECT_EQ(pointer->GetCursorShape(), "hand");
    SavePngIfAsked("fountain-valve-pointer");
}

} // namespace

// A remark said while a close-up is open leaves the close-up's cross in sight, and a click on the
// cross closes the close-up while the remark still shows.
namespace {

class RemarkLeavesInsetCloseTest : public gamescreentest::CloseCrossRun {
protected:
    // The professor's room after its opening dialog, without tutorials, the safe's close-up open.
    Core::THolder<Screens::CGameScreen> OpenSafe()
    {
        const auto room = EnterProfessorsRoom(Tutorials::Off);
        if (!room) return room;
        const auto safe = room->GetPlayer()->FindGameObject("it_safe");
        if (!safe) return {};
        const Core::Rect bounds = safe->GetBounds();
        ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        RunFrames(20);
        return room;
    }
};

// The demo's close-ups, each opened in the professor's room as its scene opens it.
const char* const kInsets[] = {
    "insetSafe",           "insetAttache",      "insetBarrels",          "insetBlueprints",    "insetBlueprints2",
    "insetBusWheel",       "insetCaptainPhoto", "insetFirePlace",        "insetFloorGrate",    "insetFountain",
    "insetFourthDrawer",   "insetLargeCandle",  "insetLastJournalsPage", "insetLetterFromGML", "insetMedallion",
    "insetNoteOnTable",    "insetPiano",        "insetSecondDrawer",     "insetThirdDrawer",   "insetTrunk",
    "insetVerandahLetter", "insetWardrobe",     "insetWardrobeLock",     "insetWhiskeyBox",    "insetWoodenPanel1",
};

TEST_F(RemarkLeavesInsetCloseTest, TheCrossShowsAndClosesTheInsetWhileARemarkShows)
{
    const auto room = OpenSafe();
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    for (const char* name : kInsets) {
        if (std::string(name) != "insetSafe") { // open already
            room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string(name)));
            RunFrames(20);
        }
        ASSERT_TRUE(inset->GetInset()) << name << " did not open";
        const auto cross = CloseCross(*inset);
        ASSERT_TRUE(cross) << name;
        room->GetPlayer()->Remark("incorrectspot");
        RunFrames(20); // the remark's fade-in
        ExpectCrossWhole(name, cross, std::string("remark-over-") + name);
        if (!CloseByCross(*inset, cross, name)) return;
    }
}

} // namespace

// The purser's letter says what it reads as it opens, while it is up: not later, over the next
// close-up, after a click on it that a player who closes it at once never makes.
namespace {

class LetterLineWhileUpRunTest : public blindplay::RemarkRunTest {};

TEST_F(LetterLineWhileUpRunTest, ThePursersLetterSaysWhatItReadsAsItOpens)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_gmlletter");
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the letter did not open";
    const std::wstring line = Core::GetTextByKey(L"Texts.ins_gmlletter");
    bool seenWhileUp = false;
    for (int i = 0; i < 80 && inset->GetInset(); ++i) {
        RunFrames(1);
        seenWhileUp = seenWhileUp || Said(*room) == line;
        if (i == 10) SavePngIfAsked("letter-up");
    }
    EXPECT_TRUE(seenWhileUp) << "the letter's line did not show while the letter was up";
}

} // namespace

// The powder brush on the wireless panel's smudge: the print shows from the first strokes on (its
// parts' alpha is the share of the dusting done, its picture dark enough to read at a quarter), and
// once it is whole it counts as found at once: the close-up closes, the brush goes back to the row
// and a remark says what was found, readable in the room.
namespace {

class HandPrintDustingRunTest : public testsupport::HandPrintRun<blindplay::RemarkRunTest> {
protected:
    // Strokes to and fro over the print until that much of the dusting is done.
    void Dust(const ISpy::CHandPrint& print, const Core::Vector2& centre, float upTo)
    {
        DustStrokes(centre, 40, [&] { return !(print.GetProgress() < upTo); });
    }
    using Dusting = OpenCloseUp<ISpy::CHandPrint>;
    // The wireless panel's smudge opened in close-up, its opening words read out, the brush in hand.
    void OpenWithBrush(Dusting& d)
    {
        d.room = WirelessRoomWithBrush();
        ASSERT_TRUE(d.room);
        ClickObject(*d.room, "it_handprint");
        RunFrames(120); // the opening words read out
        d.inset = Strategy<ISpy::CInsetStrategy>(*d.room);
        ASSERT_TRUE(d.inset && d.inset->GetInset());
        d.special = Core::DynamicCast<ISpy::CHandPrint>(d.inset->GetHelperSpecial());
        ASSERT_TRUE(d.special);
        ASSERT_NO_FATAL_FAILURE(PickBrush(*d.room));
        const Core::Rect b = d.special->GetBounds();
        d.centre = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
};

TEST_F(HandPrintDustingRunTest, ThePrintShowsPlainlyAndItsFindIsSaid)
{
    Dusting d;
    ASSERT_NO_FATAL_FAILURE(OpenWithBrush(d));
    ASSERT_FALSE(d.special->GetParts().empty());
    const Core::Rect b = d.special->GetParts().front()->GetBounds();
    // Points across the print's picture, drawn before any dusting and a quarter of the way.
    std::vector<Core::Vector2> points;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j)
            points.push_back({b.left + (b.right - b.left) * static_cast<float>(i) / 8,
                              b.top + (b.bottom - b.top) * static_cast<float>(j) / 8});
    const blindplay::ScreenPixels before(*engine, [&] { RunFrames(1); });
    Dust(*d.special, d.centre, ISpy::CHandPrint::kMaximum / 4);
    // The parts' alpha is the share of the dusting done.
    EXPECT_NEAR(d.special->GetParts().front()->GetAlpha(), d.special->GetProgress() / ISpy::CHandPrint::kMaximum,
                1e-5f);
    // Shown from the first strokes, paler than whole until it counts.
    EXPECT_FLOAT_EQ(d.special->GetWorldAlpha(), ISpy::CHandPrint::kUnfinishedShade)
        << "the print is not shown from the first strokes";
    // A quarter of the way, the print's picture already reads over much of its area.
    const blindplay::ScreenPixels quarter(*engine, [&] { RunFrames(1); });
    int changed = 0;
    for (const Core::Vector2& p : points) {
        const auto x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        const auto c0 = before.At(x, y), c1 = quarter.At(x, y);
        changed += std::abs(c0.r - c1.r) + std::abs(c0.g - c1.g) + std::abs(c0.b - c1.b) > 30;
    }
    EXPECT_GT(changed * 2, static_cast<int>(points.size())) << "a quarter of the way, the print is a faint trace";
    SavePngIfAsked("hand-print-quarter");
    Dust(*d.special, d.centre, ISpy::CHandPrint::kMaximum);
    ASSERT_FLOAT_EQ(d.special->GetProgress(), ISpy::CHandPrint::kMaximum);
    ASSERT_TRUE(RunUntil([&] { return d.special->WasSolvedReported(); }, 60));
    RunUntil([&] { return !d.inset->GetInset(); }, 80);
    RunFrames(30);
    EXPECT_EQ(Said(*d.room), Core::GetTextByKey(L"Texts.ins_handprint"));
    EXPECT_EQ(d.room->GetPlayer()->GetHeldItem(), "") << "the brush stays in hand after the close-up";
    SavePngIfAsked("hand-print-found");
}

TEST_F(HandPrintDustingRunTest, TheWholePrintIsFoundAtOnce)
{
    Dusting d;
    ASSERT_NO_FATAL_FAILURE(OpenWithBrush(d));
    Dust(*d.special, d.centre, ISpy::CHandPrint::kMaximum);
    ASSERT_FLOAT_EQ(d.special->GetProgress(), ISpy::CHandPrint::kMaximum);
    ASSERT_FALSE(d.special->GetParts().empty());
    EXPECT_FLOAT_EQ(d.special->GetParts().front()->GetWorldAlpha(), 1.0f) << "the whole print is not fully shown";
    RunFrames(2);
    EXPECT_TRUE(d.special->WasSolvedReported()) << "the whole print is not found at once";
    ASSERT_TRUE(RunUntil([&] { return !d.inset->GetInset(); }, 80)) << "the close-up never closed";
    RunFrames(30);
    EXPECT_EQ(Said(*d.room, Seen::InsideAndUncovered), Core::GetTextByKey(L"Texts.ins_handprint"));
}

} // namespace

// Every dial lock that turns only from its grip ring shows that ring: light and dark ridges in turn
// round the dial, at the radius where a press takes it, so a player sees where to take it.
namespace {

struct GripDial {
    const char* path;
    float gripRadius; // in pixels from the picture's middle, inside the ring a press takes
};

// How often the light changes going once round the circle at that radius.
int ChangesRound(const platform::ArgbImage& image, float radius)
{
    const auto lightAt = [&](float angle) {
        const float u = (image.width / 2.0f + radius * std::cos(angle)) / image.width;
        const float v = (image.height / 2.0f + radius * std::sin(angle)) / image.height;
        const std::uint32_t p = testsupport::PictureAt(image, u, v);
        return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3 > 110;
    };
    int changes = 0;
    bool last = lightAt(0);
    for (int step = 1; step <= 720; ++step) {
        const bool now = lightAt(step * 6.2831853f / 720);
        changes += now != last;
        last = now;
    }
    return changes;
}

TEST(DialGripRings, EachDialTakenByItsRingShowsRidgesThere)
{
    for (const GripDial& dial : {GripDial{"images/Insets/References/FCPS_Safe/safe_lock_new.png", 60.0f},
                                 GripDial{"images/Insets/References/wardrobe_lockA.png", 68.0f}}) {
        const platform::ArgbImage image = testsupport::ContentPicture(dial.path);
        ASSERT_GT(image.width, 0) << dial.path;
        EXPECT_GE(ChangesRound(image, dial.gripRadius), 40) << dial.path << ": no ridges where the dial is taken";
    }
}

} // namespace
