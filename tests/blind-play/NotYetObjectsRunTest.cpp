// Every room object of the demo that only comes into play later (after its room's search) answers a
// bare click before then with its "not yet" line, where the mail slot and the cabinet said nothing;
// once the search has brought it into play (the wireless set, the trunk, ...) a bare click says what it
// needs, the words the search's end gave, where it used to say nothing.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "blind-play/RemarkRunTest.h"

#include <fstream>
#include <sstream>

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
