// What the game says about the player's items where it used to say nothing or the wrong thing: an
// object's own item used on it too early gets the object's "not yet" line (another item, the
// general refusal); the radiator valve, which nothing asks for, says what it is when taken up; the
// keys that end chapters 4 and 5 say what they opened before the chapter's cut scene; the sliding
// tiles' note is read out in the staircase once clicked.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/InsetStrategy.h"
#include "blind-play/RemarkRunTest.h"

#include <gmock/gmock.h>

namespace {

class ItemWordsRunTest : public blindplay::RemarkRunTest {
protected:
    // The room of that chapter with the item in the row.
    Core::THolder<Screens::CGameScreen> RoomWith(const std::string& location, int chapter, const std::string& item)
    {
        StartSeasonedPlayer();
        Profile().location = location;
        Profile().chapter = chapter;
        Profile().inventory[item].count = 1;
        return EnterRoomPastItsWords();
    }
    void PickItem(const Screens::CGameScreen& room, const std::string& item)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
        ASSERT_TRUE(inventory);
        const auto held = inventory->GetController()->FindItem(item);
        ASSERT_TRUE(held) << item;
        Pointer(512, 740, 30);
        ClickAt(held->LocalToWorld({0, 0}));
        RunFrames(10);
        ASSERT_EQ(room.GetPlayer()->GetHeldItem(), item);
    }
};

struct EarlyUse {
    const char* item;
    const wchar_t* text;
};

class EarlyUseRunTest : public ItemWordsRunTest, public testing::WithParamInterface<EarlyUse> {};

TEST_P(EarlyUseRunTest, TheBoilerValveBeforeTheSearchSaysWhy)
{
    const auto room = RoomWith("BoilerRoom", 1, GetParam().item);
    ASSERT_TRUE(room);
    ASSERT_NO_FATAL_FAILURE(PickItem(*room, GetParam().item));
    ClickObject(*room, "it_valve");
    RunFrames(30);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(GetParam().text));
    SavePngIfAsked(std::string("valve-early-") + GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(BoilerValve, EarlyUseRunTest,
                         testing::Values(EarlyUse{"wrench", L"Texts.BoilerRoom_1_it_valve_notyet"},
                                         EarlyUse{"lantern", L"Texts.incorrectspot"}),
                         [](const testing::TestParamInfo<EarlyUse>& info) { return std::string(info.param.item); });

// The wheelhouse hatch before the room's search: the lantern the note told to bring, or a bare
// click, gets the hatch's "not yet" line, where the lantern got the general refusal and a click
// nothing.
class EarlyHatchRunTest : public ItemWordsRunTest, public testing::WithParamInterface<const char*> {};

TEST_P(EarlyHatchRunTest, TheWheelhouseHatchBeforeTheSearchSaysWhy)
{
    const auto room = RoomWith("WheelhouseBridge", 3, "lantern");
    ASSERT_TRUE(room);
    if (*GetParam()) ASSERT_NO_FATAL_FAILURE(PickItem(*room, GetParam()));
    ClickObject(*room, "it_hatch");
    RunFrames(30);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.WheelhouseBridge_3_it_hatch_notyet"));
    SavePngIfAsked(std::string("hatch-early-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(WheelhouseHatch, EarlyHatchRunTest, testing::Values("lantern", ""),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return *info.param ? std::string(info.param) : std::string("bare");
                         });

TEST_F(ItemWordsRunTest, TheRadiatorValveSaysWhatItIsWhenTakenUp)
{
    const auto room = RoomWith("Steambaths", 5, "radiatorvalve");
    ASSERT_TRUE(room);
    ASSERT_NO_FATAL_FAILURE(PickItem(*room, "radiatorvalve"));
    RunFrames(20);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.radiatorvalve_inhand"));
    SavePngIfAsked("radiator-valve");
}

// Taken from the fountain's close-up, the handle says what it is as it goes to the row.
TEST_F(ItemWordsRunTest, TheRadiatorValveSaysWhatItIsWhenTakenFromTheFountain)
{
    const auto room = RoomWith("Steambaths", 5, "lantern");
    ASSERT_TRUE(room);
    ClickObject(*room, "it_fountain");
    RunFrames(60);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto handle = inset->GetInset()->FindChild(L"i_valve_handle");
    ASSERT_TRUE(handle);
    const Core::Rect b = handle->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(20);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.radiatorvalve_inhand"));
    SavePngIfAsked("radiator-valve-taken");
}

struct ChapterEnd {
    const char* room;
    int chapter;
    const char* item;
    const char* object;
    const wchar_t* text;
};

class ChapterEndRunTest : public ItemWordsRunTest, public testing::WithParamInterface<ChapterEnd> {};

// The key is used on its lock in the room, by pointer: the words stay on the screen a moment
// before the next chapter's cut scene takes it.
TEST_P(ChapterEndRunTest, TheKeySaysWhatItOpenedBeforeTheCutScene)
{
    const ChapterEnd& c = GetParam();
    const auto room = RoomWith(c.room, c.chapter, c.item);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("after_" + std::string(c.room) + "_HO"));
    RunFrames(200); // the search's remark read out
    ASSERT_NO_FATAL_FAILURE(PickItem(*room, c.item));
    ClickObject(*room, c.object);
    int shownFrames = 0;
    for (int i = 0; i < 300 && TopAs<Screens::CGameScreen>() == room; ++i) {
        if (Said(*room) == Core::GetTextByKey(c.text)) ++shownFrames;
        if (shownFrames == 20) SavePngIfAsked(std::string("chapter-end-") + c.room);
        RunFrames(1);
    }
    EXPECT_GE(shownFrames, 40) << "the words did not stay a moment before the cut scene";
    EXPECT_EQ(Profile().chapter, c.chapter + 1) << "the key did not end the chapter";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChapterEndRunTest,
    testing::Values(ChapterEnd{"MailRoom", 4, "mailslotkey", "it_mailslot", L"Texts.camp_mailslot_open"},
                    ChapterEnd{"Steambaths", 5, "steambathskey", "it_cabinet", L"Texts.camp_cabinet_open"}),
    [](const testing::TestParamInfo<ChapterEnd>& info) { return std::string(info.param.room); });

// The sliding tiles' note, clicked, ends the puzzle; back in the staircase its words are read out.
TEST_F(ItemWordsRunTest, TheStaircaseNoteIsReadOut)
{
    const auto room = RoomWith("FirstClassStaircase", 3, "lantern");
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("slide_note")));
    RunFrames(30);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.puz_slide_note"));
    SavePngIfAsked("staircase-note");
}

} // namespace
