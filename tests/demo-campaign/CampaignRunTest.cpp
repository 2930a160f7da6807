// The whole campaign played by the real program from the first start to the credits and back to
// the main menu, by pointer and key only: the prologue, then each chapter as the tables of
// tools/demo/campaign/ script it (its cut scene skipped, its item taken, the map's travel to the
// room of its hidden-object level, the level's finds, the item used there, on to the next chapter),
// the closing cut scene and the credits. At each chapter's end the chapter, location, inventory and
// save file are checked; every screen met goes through the pixel check; what the run meets is held
// against the coverage table (CampaignCoverage.h).
#include "CampaignCoverage.h"
#include "CampaignWalk.h"

namespace campaigntest {
namespace {

struct ChapterSteps {
    int chapter;
    const char* start;      // the room the chapter opens in
    const char* itemObject; // taken there
    const char* item;
    const char* room;       // reached by the map; its door leads to the hidden-object level
    const char* lock;       // in that room, opened by the item
};

constexpr ChapterSteps kChapters[] = {
    {1, "ControlRoom", "it_wrench", "wrench", "TurbineEngineRoom", "it_valve"},
    {2, "ThirdClassGeneralRoom", "it_crowbar", "crowbar", "ThirdClassCabin", "it_trunk"},
    {3, "FirstClassStaircase", "it_lantern", "lantern", "WheelhouseBridge", "it_hatch"},
    {4, "ForecastleWellDeck", "it_mailslotkey", "mailslotkey", "MailRoom", "it_mailslot"},
    {5, "FirstClassParlorSuite", "it_steambathskey", "steambathskey", "Steambaths", "it_cabinet"},
    {6, "SmokeRoom", "it_screwdriver", "screwdriver", "WirelessRoom", "it_wireless"},
};

class CampaignRun : public CampaignWalk {
protected:
    static std::string Key(const char* location, int chapter) { return std::string(location) + "_" + std::to_string(chapter); }

    // One chapter from its first room to the next chapter's (null after the last chapter's lock).
    THolder<CGameScreen> PlayChapter(const THolder<CGameScreen>& start, const ChapterSteps& steps)
    {
        const std::string startKey = Key(steps.start, steps.chapter);
        EXPECT_EQ(start->GetPlayer()->GetSceneName(), startKey);
        EXPECT_EQ(Profile().chapter, steps.chapter);
        ClickAt(LayerCentre(startKey, steps.itemObject));
        RunFrames(60);
        EXPECT_TRUE(Profile().inventory.contains(steps.item)) << steps.item;

        TravelTo(*start, steps.room);
        const THolder<CGameScreen> room = NextRoom(start);
        if (!room) return nullptr;
        const std::string roomKey = Key(steps.room, steps.chapter);
        EXPECT_EQ(room->GetPlayer()->GetSceneName(), roomKey);
        ClickAt(LayerCentre(roomKey, "it_door"));
        const THolder<CGameScreen> level = NextRoom(room);
        if (!level) return nullptr;
        EXPECT_EQ(level->GetPlayer()->GetSceneName(), std::string(steps.room) + "_HO_" + std::to_string(steps.chapter));
        FindEverything(*level);
        const THolder<CGameScreen> back = NextRoom(level);
        if (!back) return nullptr;
        EXPECT_EQ(back->GetPlayer()->GetSceneName(), roomKey);
        RunFrames(20);
        UseItem(*back, steps.item, steps.lock);
        return steps.chapter < 6 ? NextRoom(back) : nullptr;
    }

    // The chapter's end as the player left it and as the save file holds it.
    void CheckChapterEnd(const ChapterSteps& next)
    {
        EXPECT_EQ(Profile().chapter, next.chapter);
        EXPECT_EQ(Profile().location, next.start);
        EXPECT_TRUE(Profile().inventory.contains("blueprints"));
        const std::optional<ProfileRecord> saved = SavedProfile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->chapter, next.chapter);
        EXPECT_EQ(saved->location, next.start);
        EXPECT_EQ(saved->inventory.size(), Profile().inventory.size());
    }

    // After the last lock: the closing cut scene, the credits, a click, the main menu.
    void PlayEnding()
    {
        for (int i = 0; i < 4000 && !TopAs<CCreditsScreen>(); ++i)
            if (!SkipCutSceneOnTop()) RunFrames(1);
        ASSERT_TRUE(TopAs<CCreditsScreen>());
        Settle();
        CheckPixels("credits");
        ClickAt(512, 384);
        ASSERT_TRUE(RunUntilTop<CMainMenuScreen>());
        Settle();
        CheckPixels("main menu after the game");
        EXPECT_EQ(Profile().gameCompleted, 1);
    }
};

TEST_F(CampaignRun, FromTheFirstStartToTheCreditsAndBackToTheMainMenu)
{
    StartProgram();
    CheckPixels("main menu");
    THolder<CGameScreen> room = PlayPrologue();
    ASSERT_TRUE(room);
    for (const ChapterSteps& steps : kChapters) {
        SCOPED_TRACE("chapter " + std::to_string(steps.chapter));
        room = PlayChapter(room, steps);
        if (steps.chapter == 6) break;
        ASSERT_TRUE(room);
        CheckChapterEnd(kChapters[steps.chapter]);
    }
    PlayEnding();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    for (const CoverageRow& row : kCoverage)
        EXPECT_TRUE(met.contains(std::string(row.folder) + "/" + row.key)) << row.folder << "/" << row.key << " (" << row.step << ")";
}

} // namespace
} // namespace campaigntest
