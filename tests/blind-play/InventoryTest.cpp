// The inventory row and its items' cards.
#include "SearchRun.h"
#include "anims/registry/Folders.h"
#include "blind-play/PictureWords.h"
#include "blind-play/PlaceholderArtRun.h"
#include "blind-play/RemarkRunTest.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryItem.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/ScreenValueData.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"
#include "support/CheatMode.h"
#include "support/ContentPicture.h"
#include "support/DemoContentTest.h"
#include "support/ScreenRunTest.h"
#include "support/TempDir.h"
#include "tools/content/PlaceholderRoles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// What the game says about the player's items where it used to say nothing or the wrong thing: an
// object's own item used on it too early gets the object's "not yet" line (another item, the
// general refusal); the radiator valve, which nothing asks for, says what it is when taken up; the
// keys that end chapters 4 and 5 say what they opened before the chapter's cut scene; the sliding
// tiles' note is read out in the staircase once clicked.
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

// The items' cards in the inventory row are written with the words the inventory names them by
// ("mail slot key", not "mailslotkey"), their letters as tall as a player reads them (they were
// squeezed to about 7 pixels high to fit the glued name on one line), as are the mail rack's
// letters' labels, and the slider knobs of the
// options carry no name at all, which could only be drawn too small to read on them.
namespace {

struct ItemCard {
    const char* name; // under images/Items, without ".png"
    const char* words;
};

constexpr ItemCard kCards[] = {
    {"mailslotkey", "mail slot key"},
    {"panelkey", "panel key"},
    {"steambathkey", "steam baths key"},
    {"screwdriver", "screw driver"},
    {"photo", "photograph"},
    {"s_lamppiece12", "lamp pieces 1 2"},
    {"footlockerkey", "footlocker key"},
    {"radiatorvalve", "radiator valve"},
};

using blindplay::Brightness;
using blindplay::FillBrightness;
using blindplay::WrittenWords;

// The heights of the bands of rows that hold letters: opaque pixels far darker than the card's own
// colour, inside its outline.
std::vector<int> LetterBands(const platform::ArgbImage& image)
{
    const int fill = FillBrightness(image);
    std::vector<int> bands;
    int run = 0;
    for (int y = 2; y < image.height - 2; ++y) {
        bool ink = false;
        for (int x = 2; x < image.width - 2 && !ink; ++x) {
            const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            ink = p >> 24 == 255 && Brightness(p) * 10 < fill * 6;
        }
        if (ink)
            ++run;
        else if (run > 0)
            bands.push_back(run), run = 0;
    }
    if (run > 0) bands.push_back(run);
    return bands;
}

TEST(ItemCardWordsRead, EachCardIsWrittenWithTheItemsWords)
{
    for (const ItemCard& card : kCards) {
        const std::string path = std::string("images/Items/") + card.name + ".png";
        EXPECT_EQ(WrittenWords(path), card.words) << path;
    }
}

TEST(ItemCardWordsRead, EachCardsLettersAreTallEnoughToRead)
{
    std::vector<std::string> paths;
    for (const ItemCard& card : kCards)
        paths.push_back(std::string("images/Items/") + card.name + ".png");
    // The mail rack's letters are as small, and written inside their ovals.
    for (const char* letter : {"MSItem0_0", "MSItem0_2", "MSItem1_2", "MSItem4_0", "MSItem4_2"})
        paths.push_back(std::string("images/Minigames/MailSorting/") + letter + ".png");
    for (const std::string& path : paths) {
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        const std::vector<int> bands = LetterBands(image);
        ASSERT_FALSE(bands.empty()) << path << " carries no words";
        EXPECT_GE(*std::min_element(bands.begin(), bands.end()), 11) << path << ": its letters are too small";
    }
}

TEST(ItemCardWordsRead, TheOptionsSliderKnobCarriesNoName)
{
    testsupport::TempDir dir;
    const std::string folder = dir.Str() + "/knob";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/manifest.csv") << "images/ui/controls/polzunok.png,28,30,sized,drawn,1\n";
    const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string named = blindplay::FileBytes(folder + "/out/images/ui/controls/polzunok.png");
    ASSERT_FALSE(named.empty());
    // The same picture made without a font, which writes no name: a knob with a name differs.
    const std::string build = QUENLITH_BINARY_DIR, source = QUENLITH_SOURCE_DIR;
    const testsupport::ToolRun bare =
        testsupport::RunCommand(build + "/tools/make_placeholder_art --manifest " + folder + "/manifest.csv --out " +
                                folder + "/bare --roles " + source + "/tools/content/demo/PlaceholderRoles.csv");
    ASSERT_EQ(bare.status, 0) << bare.out;
    EXPECT_TRUE(named == blindplay::FileBytes(folder + "/bare/images/ui/controls/polzunok.png"))
        << "the slider knob carries a name too small to read";
}

} // namespace

// The boxes that send the player to the inventory row point their tail at the raised row, in the
// professor's room and in the chapters' rooms alike, where the room's objects fill the place just
// above the row; the box stays wholly on the screen and off the row.
namespace {

struct TailCase {
    int chapter; // 0: the professor's room
    const char* name;
};

class InventoryBoxTailRunTest : public blindplay::SearchRun, public testing::WithParamInterface<TailCase> {
protected:
    // The chapter's first room, started from the title with its cheat key, its dialogs pressed through.
    Screen ReachRoom(int chapter)
    {
        if (chapter == 0) return ReachTheDoor();
        StartProgram();
        testsupport::SetCheatMode(true);
        Type(std::wstring(1, static_cast<wchar_t>(L'0' + chapter)));
        testsupport::SetCheatMode(false);
        const Screen room = PressPlay();
        if (!room || !room->GetPlayer()) return nullptr;
        PressThroughRoomDialogs(*room);
        Settle();
        return room;
    }
    static bool Shown(Core::CComponent& part)
    {
        for (const Core::CComponent* c = &part; c; c = Core::ParentContainerOf(*c).Get())
            if (!c->IsVisible()) return false;
        return part.GetWorldAlpha() > 0.01f;
    }
    static std::string Describe(const Core::Rect& r)
    {
        return "(" + std::to_string(static_cast<int>(r.left)) + ", " + std::to_string(static_cast<int>(r.top)) + " - " +
               std::to_string(static_cast<int>(r.right)) + ", " + std::to_string(static_cast<int>(r.bottom)) + ")";
    }
    // The bubble's own picture and words, without the tails.
    static Core::Rect Bubble(ISpy::CTutorialBox& look)
    {
        Core::Rect bubble = Core::Rect::Empty();
        const std::vector<Core::THolder<Core::CSprite>> tails = {look.GetTopLeftTail(), look.GetTopRightTail(),
                                                                 look.GetBottomLeftTail(), look.GetBottomRightTail()};
        for (const auto& part : look.GetChildren())
            if (part && Shown(*part) && std::find(tails.begin(), tails.end(), part) == tails.end())
                part->ExtendBounds(bubble);
        return bubble;
    }
    static Core::THolder<Core::CSprite> DownTail(ISpy::CTutorialBox& look)
    {
        for (const auto& tail : {look.GetBottomLeftTail(), look.GetBottomRightTail()})
            if (tail && tail->GetWorldAlpha() > 0.5f) return tail;
        return nullptr;
    }
};

TEST_P(InventoryBoxTailRunTest, TheBoxPointsAtTheRow)
{
    const auto [chapter, name] = GetParam();
    const Screen room = ReachRoom(chapter);
    ASSERT_TRUE(room);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials);
    // A box the room brought stays until closed, the one asked for waiting behind it: a press on its
    // words closes it.
    const auto before = tutorials->GetBox();
    if (before) {
        ASSERT_TRUE(RunUntil([&] { return before->GetWorldAlpha() > 0.99f; }, 80));
        const Core::Rect words = before->GetBox()->GetTextBox()->GetBounds();
        ClickAt((words.left + words.right) / 2, (words.top + words.bottom) / 2);
        ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() != before; }, 20));
    }
    State::CProfileManager::Current().shownTutorials.clear();
    room->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(name));
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto box = tutorials->GetBox();
            return box && box != before && box->GetWorldAlpha() > 0.99f;
        },
        80));
    Pointer(512, 762, 40); // rests on the screen's foot: the row rises, as it does when an item flies in
    SavePngIfAsked("inventory-box-" + std::to_string(chapter) + "-" + name);
    const auto bar = Core::DynamicCast<Core::CContainer>(room->HudPart(L"InventoryPanel"));
    const auto cards = bar ? bar->FindChild(L"Panel") : nullptr;
    ASSERT_TRUE(cards);
    const Core::Rect row = cards->GetBounds();
    ISpy::CTutorialBox& look = *tutorials->GetBox()->GetBox();
    const auto shown = DownTail(look);
    ASSERT_TRUE(shown) << name << ": no tail points down";
    const Core::Rect tail = shown->GetBounds();
    EXPECT_LE(row.top - tail.bottom, 40.0f) << name << " in chapter " << chapter << ": the tail's tip (" << tail.left
                                            << ", " << tail.bottom << ") stands far above the row's top " << row.top;
    EXPECT_LE(tail.bottom, row.top + 1.0f) << name << ": the tail reaches into the row";
    EXPECT_GE(tail.left, row.left) << name << ": the tail stands left of the row";
    EXPECT_LE(tail.right, row.right) << name << ": the tail stands right of the row";
    const Core::Rect words = look.GetTextBox()->GetBounds();
    EXPECT_GE(words.left, 0.0f) << name;
    EXPECT_GE(words.top, 0.0f) << name;
    EXPECT_LE(words.right, 1024.0f) << name;
    EXPECT_LE(words.bottom, row.top + 1.0f) << name << ": the box lies over the row";
}

INSTANTIATE_TEST_SUITE_P(Rooms, InventoryBoxTailRunTest,
                         testing::Values(TailCase{0, "InventoryItem"}, TailCase{0, "UseInventory"},
                                         TailCase{1, "UseInventory2"}, TailCase{4, "InventoryItem"}),
                         [](const testing::TestParamInfo<TailCase>& info) {
                             return info.param.name + std::string("_chapter") + std::to_string(info.param.chapter);
                         });

// After the search the key on the floor goes to the row, and its box comes: it stands over neither
// the room's objects (the box the key opens is the next click) nor the bar's buttons, its tail still
// on the row.
TEST_F(InventoryBoxTailRunTest, TheKeysBoxLeavesTheRoomsObjectsAndTheBarClear)
{
    const Screen level = EnterSearch();
    ASSERT_TRUE(level);
    for (const char* object : {"im_cup", "im_book", "im_globe", "im_pipe", "im_clock", "im_lamp"})
        Find(*level, object);
    ASSERT_TRUE(RunUntil([&] {
        const Screen top = TopAs<Screens::CGameScreen>();
        return top && top != level && top->GetPlayer() && top->GetPlayer()->FindGameObject("it_key");
    }));
    const Screen room = TopAs<Screens::CGameScreen>();
    PressThroughRoomDialogs(*room);
    Settle();
    ClickAt(Middle(*room, "it_key"));
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials);
    ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 120));
    Pointer(512, 762, 40);
    SavePngIfAsked("inventory-box-after-the-key");
    ASSERT_TRUE(tutorials->GetBox());
    ISpy::CTutorialBox& look = *tutorials->GetBox()->GetBox();
    const auto tail = DownTail(look);
    ASSERT_TRUE(tail) << "no tail points down";
    const auto bar = Core::DynamicCast<Core::CContainer>(room->HudPart(L"InventoryPanel"));
    const auto cards = bar ? bar->FindChild(L"Panel") : nullptr;
    ASSERT_TRUE(cards);
    const Core::Rect row = cards->GetBounds(), tip = tail->GetBounds(), bubble = Bubble(look);
    EXPECT_LE(row.top - tip.bottom, 40.0f) << "the tail's tip stands far above the row";
    EXPECT_LE(tip.bottom, row.top + 1.0f) << "the tail reaches into the row";
    EXPECT_GE(tip.left, row.left);
    EXPECT_LE(tip.right, row.right);
    std::vector<std::pair<std::string, Core::Rect>> clear;
    for (const auto& object : room->GetPlayer()->GetSceneAnimation()->GetObjects()) {
        const std::string name = object ? object->GetObjectName() : std::string();
        if ((name.starts_with("it_") || name.starts_with("im_")) && Shown(*object))
            clear.emplace_back(name, object->GetBounds());
    }
    const auto hint = Core::DynamicCast<Core::CContainer>(bar->FindChild(L"HintButton"));
    const auto wheel = hint ? hint->FindChild(L"Wheel") : nullptr;
    const auto menu = bar->FindChild(L"MenuButton");
    ASSERT_TRUE(wheel && menu);
    clear.emplace_back("the hint wheel", wheel->GetBounds());
    clear.emplace_back("the menu button", menu->GetBounds());
    EXPECT_GE(clear.size(), 5u);
    for (const auto& [what, place] : clear) {
        EXPECT_FALSE(bubble.Overlaps(place))
            << "the box " << Describe(bubble) << " covers " << what << " " << Describe(place);
        EXPECT_FALSE(tip.Overlaps(place))
            << "the tail " << Describe(tip) << " covers " << what << " " << Describe(place);
    }
}

} // namespace

// Every item the row can hold is labelled, when pointed at, with its name as the item texts give
// it: never the journal's task that shares its key ("Find a powder brush" over the brush's card).
namespace {

// The ids and texts of one of the demo's text files, read as written.
std::map<std::string, std::string> TextsOf(const std::string& file)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR "/content/data/") + file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::map<std::string, std::string> texts;
    const std::regex record("ID=\"([^\"]+)\" Text=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), record); it != std::sregex_iterator(); ++it)
        texts[(*it)[1]] = (*it)[2];
    return texts;
}

class ItemNamesNotTasksTest : public testsupport::DemoContentTest {};

TEST_F(ItemNamesNotTasksTest, EveryItemIsLabelledWithItsName)
{
    const auto names = TextsOf("itemtexts.xml");
    const auto tasks = TextsOf("journal.xml");
    ASSERT_FALSE(names.empty());
    (void)Anims::Items::Create(""); // a folder registers on its first lookup
    for (const std::string& id : Anims::Items::GetRegisteredKeys()) {
        if (id == "ItemBase") continue;
        SCOPED_TRACE(id);
        const auto item = ISpy::CreateInventoryItem(id, 1);
        ASSERT_TRUE(item);
        const std::string label = Core::WideToUtf8(item->GetToolTipText());
        const auto name = names.find("Texts." + id);
        ASSERT_NE(name, names.end()) << "no name in the item texts";
        EXPECT_EQ(label, name->second);
        EXPECT_EQ(tasks.count("Texts." + id), 0u) << "a journal task shares the item's key";
        item->Remove(false); // its parts hold it back until it leaves, as the row would let it
    }
}

} // namespace

// An item pressed in the row in the very frame a close-up or a puzzle opens is taken in hand: the
// opening tells a row that is already down to close no more, which would count as moving and
// refuse the press.
namespace {

class ItemPressAsInsetOpensTest : public gamescreentest::ScreenRunTest,
                                  public testing::WithParamInterface<ISpy::ScreenValueType> {};

TEST_P(ItemPressAsInsetOpensTest, TheItemIsTakenInHand)
{
    StartSeasonedPlayer();
    Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
    Profile().inventory["key"].count = 1;
    const auto room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    const auto key = inventory->GetController()->FindItem("key");
    ASSERT_TRUE(key);
    RunFrames(30);
    ASSERT_EQ(inventory->GetRoller()->GetPanelTime(), 0.0f) << "the row is not down";

    ISpy::CScreenValueData opened(0);
    opened.Object2 = Core::THolder<Core::CComponent>(room);
    room->GetPlayer()->SendValue(GetParam(), std::move(opened));
    inventory->OnItemMouseDown(Core::THolder<Core::UI::CControlBase>(key), key->LocalToWorld({0, 0}),
                               Core::Input::Key{});
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "key") << "the press on the key was refused";
}

INSTANTIATE_TEST_SUITE_P(Openings, ItemPressAsInsetOpensTest, testing::Values(ISpy::InsetOpened, ISpy::MinigameOpened),
                         [](const auto& info) { return info.param == ISpy::InsetOpened ? "Inset" : "Puzzle"; });

} // namespace

// The counter on the card of an item gathered in pieces ("2/3": found of those the game needs) is
// read on its card in the raised row: its letters stand well apart from what is drawn behind them.
namespace {

class CoinCounterContrastRunTest : public gamescreentest::ScreenRunTest {};

// The relative luminance's contrast ratio of two brightnesses (0-255).
float ContrastRatio(float a, float b)
{
    const float la = a / 255.0f + 0.05f, lb = b / 255.0f + 0.05f;
    return std::max(la, lb) / std::min(la, lb);
}

TEST_F(CoinCounterContrastRunTest, TheCountersLettersStandOutOnTheCard)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    for (int piece = 0; piece < 2; ++piece) {
        room->GetPlayer()->SendValue(ISpy::ItemToInventory, ISpy::CScreenValueData("coin"));
        RunFrames(120);
    }
    Pointer(512, 762, 40); // rests on the screen's foot: the row rises
    const auto row = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(row && row->GetController());
    const auto coin = row->GetController()->FindItem("coin");
    ASSERT_TRUE(coin && coin->GetCounterLabel());
    const auto label = coin->GetCounterLabel();
    ASSERT_EQ(label->GetText(), L"2/3");
    const blindplay::ScreenPixels shown(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("coin-counter");
    label->SetText(L"");
    const blindplay::ScreenPixels behind(*engine, [&] { RunFrames(1); });
    label->SetText(L"2/3");
    // The letters' pixels: those the words change, each set against the same pixel without them; the
    // strongest quarter, the strokes' cores, as the thin letters' soft edges blend into the card.
    std::vector<std::pair<float, float>> letters; // brightness with the words, without them
    for (int y = 600; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const blindplay::Colour with = shown.At(x, y), without = behind.At(x, y);
            if (std::abs(with.r - without.r) + std::abs(with.g - without.g) + std::abs(with.b - without.b) < 40)
                continue;
            letters.emplace_back(with.Brightness(), without.Brightness());
        }
    ASSERT_GT(letters.size(), 20u) << "the counter draws nothing";
    std::sort(letters.begin(), letters.end(),
              [](const auto& a, const auto& b) { return std::abs(a.first - a.second) > std::abs(b.first - b.second); });
    const std::size_t cores = letters.size() / 4;
    float ink = 0, back = 0;
    for (std::size_t i = 0; i < cores; ++i)
        ink += letters[i].first, back += letters[i].second;
    ink /= static_cast<float>(cores), back /= static_cast<float>(cores);
    EXPECT_GE(ContrastRatio(ink, back), 3.0f)
        << "the counter's letters (brightness " << ink << ") stand on brightness " << back;
}

} // namespace
