// A scene that is missing or cannot be read never holds the player in a loop: one log line, then
// the map when it offers a room that can be played, else the main menu, where the player stays.
#include "support/CampaignKit.h"
#include "game/screens/MapScreen.h"
#include "core2/KeyedMap.h"
#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

namespace campaigntest {
namespace {

using Core::THolder;

TEST_F(CampaignRunTest, ACheatKeyToARoomWithoutSceneFilesEndsOnTheMainMenuOnce)
{
    RemoveScene("ControlRoom_1");
    StartProgram();
    Type(L"QUIMBEX");
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Type(L"1");
    EXPECT_EQ(Profile().location, "ControlRoom");
    ClickAt(kPlayX, kPlayY);
    ASSERT_TRUE(RunUntil([] { return Open<CGameScreen>() == 0 && TopAs<CMainMenuScreen>(); }));
    EXPECT_TRUE(StaysOn<CMainMenuScreen>(200));
    EXPECT_EQ(Open<CMapScreen>(), 0);
    EXPECT_EQ(LogCount("ControlRoom_1_1.xml' not loaded"), 1);
    EXPECT_TRUE(TopAs<CMainMenuScreen>()->IsEnabled());
}

struct Case {
    const char* name;
    const char* location; // where the player starts (chapter 0)
    const char* spoilt;   // a scene made unreadable, or null
    bool mapAvailable;
    bool toMap; // where the player lands
    const char* logged;
};

const Case kCases[] = {
    {"NoSceneWithTheMapOpenToAPlayableRoom", "Nowhere", nullptr, true, true, "Nowhere_0_1.xml' not loaded"},
    {"NoSceneWithoutTheMap", "Nowhere", nullptr, false, false, "Nowhere_0_1.xml' not loaded"},
    {"TheMapsOnlyRoomSpoilt", "ProfessorsRoom", "ProfessorsRoom_0", true, false, "ProfessorsRoom_0_1.xml' not loaded"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class UnreadableScene : public CampaignRunTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UnreadableScene, LandsWhereAChoiceIsPossibleWithOneLogLine)
{
    const Case& c = GetParam();
    if (c.spoilt) SpoilScene(c.spoilt);
    StartProgram();
    Profile().pendingDialogId.clear();
    Profile().location = c.location;
    InsertKeyed(Profile().scenes, "ProfessorsRoom_0").visited = 1; // the opening cut scene has been seen
    Profile().mapAvailable = c.mapAvailable ? 1 : 0;
    ClickAt(kPlayX, kPlayY);
    if (c.toMap) {
        const THolder<CMapScreen> map = RunUntilTop<CMapScreen>();
        ASSERT_TRUE(map);
        EXPECT_TRUE(StaysOn<CMapScreen>(100));
        // The map's room plays.
        const auto& rooms = map->GetChapterMap()->GetRoomButtons();
        ASSERT_TRUE(rooms.contains("ProfessorsRoom"));
        ClickAt(rooms.at("ProfessorsRoom")->LocalToWorld({0, 0}));
        EXPECT_TRUE(RunUntil([] {
            auto game = TopAs<CGameScreen>();
            return game && game->GetPlayer();
        }));
    } else {
        EXPECT_TRUE(RunUntil([] { return Open<CGameScreen>() == 0 && TopAs<CMainMenuScreen>(); }));
        EXPECT_TRUE(StaysOn<CMainMenuScreen>(200));
        EXPECT_EQ(Open<CMapScreen>(), 0);
    }
    EXPECT_EQ(LogCount(c.logged), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableScene, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace campaigntest
