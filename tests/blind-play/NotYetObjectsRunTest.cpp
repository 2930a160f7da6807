// Every room object of the demo that only comes into play later (after its room's search) answers a
// bare click before then with its "not yet" line, where the mail slot and the cabinet said nothing.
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

} // namespace
