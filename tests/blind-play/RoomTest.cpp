// The rooms: their objects, the things to take, what is used up.
#include "blind-play/PictureWords.h"
#include "blind-play/RemarkRunTest.h"
#include "core2/Container.h"
#include "core2/KeyedMap.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "families/insets/InsetPuzzles.h"
#include "game/scene/InsetAnim.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/scene/SafeLock.h"
#include "game/screens/MenuScreen.h"
#include "support/ContentPicture.h"
#include "support/ProfessorsRoomRun.h"
#include "support/ScreenRunTest.h"
#include "support/scene/DialDrag.h"
#include "tools/content/PlaceholderRoles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Things used up stop standing in the room as if they could still be clicked: the safe, its coin
// paid, and the engine room's lamp, taken up, leave; in the dresser's drawers the things a click
// takes stand out in the colour of clickable things, and the ones that stay do not.
namespace {

using Core::THolder;

class UsedThingsLeaveTest : public gamescreentest::ScreenRunTest {
protected:
    THolder<Screens::CGameScreen> Room(const std::function<void()>& prepare = {})
    {
        StartSeasonedPlayer();
        if (prepare) prepare();
        Core::InsertKeyed(Profile().scenes, Profile().location + "_" + std::to_string(Profile().chapter)).stateChanged =
            0;
        THolder<Screens::CGameScreen> room = PressPlay();
        if (room) PressThroughRoomDialogs(*room);
        return room;
    }
    static Core::Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    // The object's own picture shows at its middle in the next frame.
    bool Shows(Core::CComponent& object)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        return testsupport::PixelCheck(*engine, quads).ShowsAt(object, Middle(object));
    }
    // The colour the next frame has at a point, as 0xRRGGBB.
    std::uint32_t ColourAt(Core::Vector2 p)
    {
        testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
        const HTEXTURE back = engine->BackBuffer();
        const int width = engine->Texture_GetWidth(back);
        std::uint32_t colour = 0;
        if (const std::uint32_t* pixels = engine->Texture_Lock(back, true)) {
            colour = pixels[static_cast<size_t>(p.y) * width + static_cast<size_t>(p.x)] & 0xFFFFFFu;
            engine->Texture_Unlock(back);
        }
        return colour;
    }
    static int Distance(std::uint32_t a, std::uint32_t b)
    {
        int sum = 0;
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return sum;
    }
};

TEST_F(UsedThingsLeaveTest, TheSafeLeavesOnceItHasPaid)
{
    const auto room = Room();
    ASSERT_TRUE(room);
    const auto safe = room->GetPlayer()->FindGameObject("it_safe");
    ASSERT_TRUE(safe && Shows(*safe));
    ClickAt(Middle(*safe));
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    RunFrames(20);
    ASSERT_TRUE(inset->GetInset());
    const auto dial = Core::DynamicCast<Anims::CSafeLockAnim>(inset->GetHelperSpecial());
    ISpy::CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial && dial->GetLock(lock));
    testsupport::scene::DragDial(lock->LocalToWorld({0, 0}), {-0.8f, 4.968f, -4.58f},
                                 [&](const testsupport::Step& s) { Pointer(s.x, s.y, 1, s.press, s.release); });
    ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); }, 100));
    RunFrames(40);
    ASSERT_EQ(Profile().inventory["coin"].count, 1);
    EXPECT_FALSE(Shows(*safe)) << "the paid safe still stands in the room";
}

TEST_F(UsedThingsLeaveTest, TheLampLeavesTheEngineRoomFloorWhenTakenUp)
{
    const auto room = Room([] {
        Profile().chapter = 1;
        Profile().location = "ReciprocatingEngineRoom";
    });
    ASSERT_TRUE(room && room->GetPlayer());
    ASSERT_EQ(room->GetPlayer()->GetSceneName(), "ReciprocatingEngineRoom_1");
    const auto lantern = room->GetPlayer()->FindGameObject("it_lantern");
    ASSERT_TRUE(lantern && Shows(*lantern));
    const Core::Vector2 floor = Middle(*lantern);
    ClickAt(floor);
    RunFrames(30);
    ASSERT_TRUE(Profile().scenes["ReciprocatingEngineRoom_1"].objects.contains("it_lantern"));
    Pointer(900, 150, 10); // the light goes with the pointer, away from the floor
    EXPECT_FALSE(Shows(*lantern)) << "the lamp taken up still lies on the floor";
}

struct DrawerCase {
    const char* inset;
    const char* part;
    bool takes; // a click on it takes it
};

class DrawerThingsTest : public UsedThingsLeaveTest, public testing::WithParamInterface<DrawerCase> {};

TEST_P(DrawerThingsTest, OnlyWhatAClickTakesHasTheColourOfClickableThings)
{
    const DrawerCase& c = GetParam();
    const auto room = Room();
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string(c.inset)));
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room)->GetInset();
    ASSERT_TRUE(inset);
    const auto part = inset->FindChild(Core::Utf8ToWide(c.part));
    ASSERT_TRUE(part) << c.part;
    SavePngIfAsked(std::string("drawer-") + c.part);
    const Core::Rect b = part->GetBounds();
    // Above its name, written across its middle.
    const std::uint32_t middle = ColourAt({(b.left + b.right) / 2, b.top + 0.3f * (b.bottom - b.top)});
    // The drawer's ground just beside the thing.
    const std::uint32_t ground = ColourAt({b.left - 12, (b.top + b.bottom) / 2});
    const int apart = Distance(middle, ground);
    if (c.takes)
        EXPECT_GT(apart, 150) << c.part << " looks like the drawer's ground";
    else
        EXPECT_LT(apart, 100) << c.part << " stands out as if a click took it";
}

INSTANTIATE_TEST_SUITE_P(Drawers, DrawerThingsTest,
                         testing::Values(DrawerCase{"insetSecondDrawer", "i_binocular_case", true},
                                         DrawerCase{"insetSecondDrawer", "i_lemon", false},
                                         DrawerCase{"insetThirdDrawer", "i_tweezers", true},
                                         DrawerCase{"insetThirdDrawer", "i_knife", true},
                                         DrawerCase{"insetThirdDrawer", "apple", false},
                                         DrawerCase{"insetThirdDrawer", "box", false}),
                         [](const auto& info) { return std::string(info.param.part); });

} // namespace

// Every room object of the demo that only comes into play later (after its room's search) answers a
// bare click before then with its "not yet" line, where the mail slot and the cabinet said nothing;
// once the search has brought it into play (the wireless set, the trunk, ...) a bare click says what it
// needs, the words the search's end gave, where it used to say nothing.
namespace {

struct LaterObject {
    std::string scene; // "MailRoom_4": the room and its chapter
    std::string object;
};

// The objects the demo's scene table lists as not present at the start.
std::vector<LaterObject> LaterObjects()
{
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/campaign/Objects.csv");
    std::vector<LaterObject> found;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');)
            cells.push_back(cell);
        if (cells.size() >= 8 && cells[1].starts_with("it_") && cells[7] == "0") found.push_back({cells[0], cells[1]});
    }
    return found;
}

class NotYetObjectsRunTest : public blindplay::RemarkRunTest, public testing::WithParamInterface<LaterObject> {};

TEST_P(NotYetObjectsRunTest, ABareClickBeforeTheSearchSaysNotYet)
{
    const LaterObject& c = GetParam();
    const auto cut = c.scene.rfind('_');
    const std::wstring line = L"Texts." + Core::WideCopy(c.scene + "_" + c.object + "_notyet");
    StartSeasonedPlayer();
    Profile().location = c.scene.substr(0, cut);
    Profile().chapter = std::stoi(c.scene.substr(cut + 1));
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    ASSERT_NE(Core::GetTextByKey(line), line) << "no not-yet line written";
    RunFrames(120); // any words the room opens with read out
    ClickObject(*room, c.object);
    RunFrames(30);
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(line));
    SavePngIfAsked("notyet-" + c.scene + "-" + c.object);
}

INSTANTIATE_TEST_SUITE_P(DemoRooms, NotYetObjectsRunTest, testing::ValuesIn(LaterObjects()),
                         [](const testing::TestParamInfo<LaterObject>& info) {
                             return info.param.scene + "_" + info.param.object;
                         });

TEST(NotYetObjectsTable, ListsTheLaterObjects) { EXPECT_GE(LaterObjects().size(), 6u); }

struct ShutThing {
    const char* room;
    int chapter;
    const char* object;
    const char* line; // its remark's text id
};

class ShutThingSaysWhatItNeedsRunTest : public blindplay::RemarkRunTest,
                                        public testing::WithParamInterface<ShutThing> {};

TEST_P(ShutThingSaysWhatItNeedsRunTest, ABareClickAfterTheSearchSaysWhatItNeeds)
{
    const ShutThing& c = GetParam();
    const std::string scene = std::string(c.room) + "_" + std::to_string(c.chapter);
    StartSeasonedPlayer();
    Profile().location = c.room;
    Profile().chapter = c.chapter;
    State::ObjectState& thing = Profile().scenes[scene].objects[c.object];
    thing.present = thing.enabled = 1; // the search done
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    RunFrames(120); // any words the room opens with read out
    ClickObject(*room, c.object);
    RunFrames(30);
    const std::wstring line = L"Texts." + Core::WideCopy(c.line);
    ASSERT_NE(Core::GetTextByKey(line), line) << "no line written";
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(line));
    EXPECT_EQ(Profile().scenes[scene].objects[c.object].present, 1) << "the click used the thing up";
    SavePngIfAsked(std::string("shut-") + c.object);
}

INSTANTIATE_TEST_SUITE_P(DemoRooms, ShutThingSaysWhatItNeedsRunTest,
                         testing::Values(ShutThing{"BoilerRoom", 1, "it_valve", "camp_valve"},
                                         ShutThing{"ThirdClassCabin", 2, "it_trunk", "camp_trunk"},
                                         ShutThing{"WheelhouseBridge", 3, "it_hatch", "camp_hatch"},
                                         ShutThing{"MailRoom", 4, "it_mailslot", "camp_mailslot"},
                                         ShutThing{"Steambaths", 5, "it_cabinet", "camp_cabinet"},
                                         ShutThing{"WirelessRoom", 6, "it_wireless", "camp_wireless"}),
                         [](const testing::TestParamInfo<ShutThing>& info) {
                             return std::string(info.param.object).substr(3);
                         });

} // namespace

// The small things to take in the rooms are written with words a player reads ("key", "panel
// key"), not a glued id ("steambathskey") squeezed to letters about 4 pixels high inside the oval.
namespace {

struct RoomThing {
    const char* path;
    const char* words;
};

constexpr RoomThing kThings[] = {
    {"Scenes/ForecastleWellDeck_4/it_mailslotkey.png", "key"},
    {"Scenes/FirstClassParlorSuite_5/it_steambathskey.png", "key"},
    {"Scenes/CompassPlatform_4/it_panelkey.png", "panel key"},
    {"Scenes/SmokeRoom_6/it_powderbrush.png", "brush"},
    {"Scenes/WirelessRoom_6/it_doorhandle.png", "door handle"},
};

using blindplay::Brightness;
using blindplay::FillBrightness;
using blindplay::WrittenWords;

bool IsInk(const platform::ArgbImage& image, int x, int y, int fill)
{
    const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
    return p >> 24 == 255 && Brightness(p) * 10 < fill * 6;
}

// The rows inside the oval's dark rim, found down its middle column: [first, last).
std::pair<int, int> InsideTheRim(const platform::ArgbImage& image, int fill)
{
    const int x = image.width / 2;
    int top = 0, bottom = image.height - 1;
    while (top < image.height && !IsInk(image, x, top, fill))
        ++top;
    while (top < image.height && IsInk(image, x, top, fill))
        ++top;
    while (bottom > 0 && !IsInk(image, x, bottom, fill))
        --bottom;
    while (bottom > 0 && IsInk(image, x, bottom, fill))
        --bottom;
    return {top, bottom + 1};
}

// The heights of the bands of rows that hold letters across the middle third of the oval, inside its
// dark rim (whose curve reaches further in at the top and bottom of a wider band).
// Letters that touch the rim down the middle column would be taken for it: they stand clear of it.
std::vector<int> OvalLetterBands(const platform::ArgbImage& image)
{
    const int fill = FillBrightness(image);
    const auto rows = InsideTheRim(image, fill);
    const int first = rows.first, last = rows.second;
    std::vector<int> bands;
    int run = 0;
    // A band that runs on from the rim's inner edge is the rim's curve, not a letter.
    const auto close = [&](int y) {
        if (run > 0 && y - run > first && y < last) bands.push_back(run);
        run = 0;
    };
    for (int y = first; y < last; ++y) {
        bool ink = false;
        for (int x = image.width / 3; x < image.width - image.width / 3 && !ink; ++x)
            ink = IsInk(image, x, y, fill);
        if (ink)
            ++run;
        else
            close(y);
    }
    close(last);
    return bands;
}

TEST(RoomThingWordsRead, EachThingIsWrittenInWords)
{
    for (const RoomThing& thing : kThings)
        EXPECT_EQ(WrittenWords(thing.path), thing.words) << thing.path;
}

TEST(RoomThingWordsRead, EachThingsLettersAreTallEnoughToRead)
{
    for (const RoomThing& thing : kThings) {
        const platform::ArgbImage image = testsupport::ContentPicture(thing.path);
        ASSERT_GT(image.width, 0) << thing.path;
        const std::vector<int> bands = OvalLetterBands(image);
        ASSERT_FALSE(bands.empty()) << thing.path << " carries no words";
        EXPECT_GE(*std::min_element(bands.begin(), bands.end()), 11) << thing.path << ": its letters are too small";
    }
}

} // namespace

// Escape in a room does what the top layer's own way out does: an open close-up closes (its red
// cross), an open puzzle is left (its Exit), and only with neither up does the in-game menu open.
namespace {

class RoomEscapeRunTest : public gamescreentest::ProfessorsRoomRun {
protected:
    // The professor's room after its opening dialog, without tutorials.
    Core::THolder<Screens::CGameScreen> EnterRoom()
    {
        const auto room = EnterProfessorsRoom(Tutorials::Off);
        if (room) Settle();
        return room;
    }
    void Escape()
    {
        PressKey(KeyEscape);
        RunFrames(60);
    }
};

TEST_F(RoomEscapeRunTest, EscapeClosesTheCloseUpThenOpensTheMenu)
{
    const auto room = EnterRoom();
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    const auto safe = room->GetPlayer()->FindGameObject("it_safe");
    ASSERT_TRUE(safe);
    const Core::Rect bounds = safe->GetBounds();
    ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    ASSERT_TRUE(RunUntil([&] { return bool(inset->GetInset()); }));
    RunFrames(30);
    Escape();
    EXPECT_FALSE(TopAs<Screens::CMenuScreen>()) << "Escape opened the menu over the close-up";
    EXPECT_TRUE(RunUntil([&] { return !inset->GetInset(); })) << "Escape left the close-up open";
    Escape();
    EXPECT_TRUE(TopAs<Screens::CMenuScreen>()) << "with the close-up shut Escape opens the menu";
}

TEST_F(RoomEscapeRunTest, EscapeLeavesThePuzzleAsItsExitDoes)
{
    const auto room = EnterRoom();
    ASSERT_TRUE(room);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host);
    room->GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(std::string("doorhandle-escdone-0")));
    ASSERT_TRUE(RunUntil([&] { return host->GetCore() && !host->GetCore()->IsBusy(); }, 400));
    RunFrames(30);
    const auto core = host->GetCore();
    ASSERT_TRUE(core->ExitButton());
    // The frame, with its Exit, fades in over the board.
    ASSERT_TRUE(RunUntil([&] { return core->ExitButton()->GetWorldAlpha() > 0.9f; }, 300));
    Escape();
    EXPECT_FALSE(TopAs<Screens::CMenuScreen>()) << "Escape opened the menu over the puzzle";
    EXPECT_TRUE(RunUntil([&] { return !host->GetCore(); }, 400)) << "Escape did not leave the puzzle";
    EXPECT_FALSE(core->IsSolved());
    Escape();
    EXPECT_TRUE(TopAs<Screens::CMenuScreen>()) << "with the puzzle left Escape opens the menu";
}

} // namespace
