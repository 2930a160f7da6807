// One run of the real program from the first start to the first chapter's map, by pointer and key
// only: the name editor, Play, the prologue (CampaignWalk::PlayPrologue), the first chapter's cut
// scene skipped; the ship's first room brings the map and the journal, and the map shows chapter 1.
// Nothing of the profile is set by the test.
#include "CampaignWalk.h"

using namespace Screens;

namespace campaigntest {
namespace {

using FirstChapterRun = CampaignWalk;

TEST_F(FirstChapterRun, FromTheFirstStartToTheFirstChaptersMap)
{
    StartProgram(); // the splash, the loading and the name editor answered "Player"
    ASSERT_TRUE(TopAs<CMainMenuScreen>());
    const THolder<CGameScreen> ship = PlayPrologue();
    ASSERT_TRUE(ship);
    EXPECT_TRUE(met.contains("CutScenes/CutScene0001"));
    EXPECT_TRUE(met.contains("CutScenes/CutScene1"));
    EXPECT_EQ(ship->GetPlayer()->GetSceneName(), "ControlRoom_1");
    EXPECT_EQ(Profile().chapter, 1);
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
    EXPECT_EQ(Profile().mapAvailable, 1);
    EXPECT_EQ(Profile().journalAvailable, 1);
    RunFrames(20);
    const auto mapButton = ship->HudPart(L"MapButton");
    ASSERT_TRUE(mapButton->IsVisible());
    EXPECT_TRUE(ship->HudPart(L"JournalButton")->IsVisible());
    PressThrough(*ship);
    ClickAt(mapButton->LocalToWorld({0, 0}));
    const THolder<CMapScreen> map = RunUntilTop<CMapScreen>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GetChapter(), 1);
    EXPECT_EQ(map->GetChapterMap()->GetRoomButtons().at("ControlRoom")->GetState(), 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // Saved: a restart goes on in chapter 1.
    Restart();
    EXPECT_EQ(Profile().chapter, 1);
    EXPECT_EQ(Profile().location, "ControlRoom");
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
}

} // namespace
} // namespace campaigntest
