// The whole campaign played by the real program from the first start to the credits and back to
// the main menu, by pointer and key only: the prologue, then each chapter as the tables of
// tools/content/demo/campaign/ script it (its cut scene skipped, its item taken, the map's travel to the
// room of its hidden-object level, the level's finds, the item used there, on to the next chapter),
// the closing cut scene and the credits. At each chapter's end the chapter, location, inventory and
// save file are checked; every screen met goes through the pixel check; what the run meets is held
// against the coverage table (CampaignCoverage.h).
#include "CampaignBacks.h"
#include "CampaignCoverage.h"
#include "CampaignInsets.h"
#include "platform/DebugOutput.h"
#include "support/RouteRecorder.h"

using namespace Minigames;
using namespace Screens;
using namespace State;

namespace campaigntest {
namespace {

struct ChapterSteps {
    int chapter;
    const char* start;    // the room the chapter opens in
    const char* itemRoom; // where the item lies, reached by the map (null: the first room)
    const char* itemObject;
    const char* item;
    const char* room; // reached by the map; its door leads to the hidden-object level
    const char* lock; // in that room, opened by the item
    bool cutSceneAfterItem = false;
};

constexpr ChapterSteps kChapters[] = {
    {1, "ControlRoom", "TurbineEngineRoom", "it_wrench", "wrench", "BoilerRoom", "it_valve"},
    {2, "ThirdClassGeneralRoom", nullptr, "it_crowbar", "crowbar", "ThirdClassCabin", "it_trunk"},
    {3, "FirstClassStaircase", nullptr, "it_lantern", "lantern", "WheelhouseBridge", "it_hatch"},
    {4, "ForecastleWellDeck", nullptr, "it_mailslotkey", "mailslotkey", "MailRoom", "it_mailslot"},
    {5, "FirstClassParlorSuite", nullptr, "it_steambathskey", "steambathskey", "Steambaths", "it_cabinet"},
    {6, "SmokeRoom", nullptr, "it_screwdriver", "screwdriver", "WirelessRoom", "it_wireless", true},
};

class CampaignRun : public WithBackRooms<CampaignInsets> {
protected:
    using Solver = void (CampaignWalk::*)(CMiniGameCoreBase&, Vector2);
    struct PuzzleStep {
        const char* scene;
        const char* object;
        const char* puzzle;
        Solver solve;
    };
    // The chapters whose room and whose hidden-object level the run asks a hint in: apart, so
    // that the hint has charged again by the second.
    static constexpr int kRoomHintChapter = 1;
    static constexpr int kLevelHintChapter = 2;
    // The puzzles the chapters' rooms hold, solved when the run enters the room.
    static constexpr PuzzleStep kPuzzles[] = {
        {"ThirdClassCabin_2", "it_letters", "raletters", &CampaignRun::SwapLetters},
        {"MailRoom_4", "it_sorting", "mailsorting", &CampaignRun::SortMail},
    };
    void SolvePuzzlesOf(const CGameScreen& room)
    {
        for (const PuzzleStep& step : kPuzzles) {
            if (room.GetPlayer()->GetSceneName() != step.scene) continue;
            EXPECT_TRUE(SolvePuzzle(room, step.object, step.puzzle, [&](CMiniGameCoreBase& core, Vector2 origin) {
                (this->*step.solve)(core, origin);
            })) << step.puzzle;
            EXPECT_EQ(ObjectOf(step.scene, step.object).present, 0) << step.puzzle << " pays once";
        }
        SolveRoomPuzzles(room);
    }

    static std::string Key(const char* location, int chapter)
    {
        return std::string(location) + "_" + std::to_string(chapter);
    }

    // One chapter from its first room to the next chapter's (null after the last chapter's lock).
    THolder<CGameScreen> PlayChapter(THolder<CGameScreen> start, const ChapterSteps& steps)
    {
        EXPECT_EQ(start->GetPlayer()->GetSceneName(), Key(steps.start, steps.chapter));
        EXPECT_EQ(Profile().chapter, steps.chapter);
        testsupport::RouteMark("chapter " + std::to_string(steps.chapter));
        OpenInsetsOf(*start);
        if (steps.itemRoom) {
            TravelTo(*start, steps.itemRoom);
            start = NextRoom(start);
            if (!start) return Lost("no room where the item lies");
        }
        ClickAt(LayerCentre(start->GetPlayer()->GetSceneName(), steps.itemObject));
        RunFrames(60);
        EXPECT_TRUE(Profile().inventory.contains(steps.item)) << steps.item;
        OpenInsetsOf(*start);
        if (steps.cutSceneAfterItem) {
            start = NextRoom(start); // the same room, after its cut scene
            if (!start) return Lost("no room after the item's cut scene");
        }

        SolvePuzzlesOf(*start);
        start = VisitBackRooms(std::move(start), steps.chapter);
        TravelTo(*start, steps.room);
        const THolder<CGameScreen> room = NextRoom(start);
        if (!room) return Lost("no room after the map's travel");
        const std::string roomKey = Key(steps.room, steps.chapter);
        EXPECT_EQ(room->GetPlayer()->GetSceneName(), roomKey);
        SolvePuzzlesOf(*room);
        OpenInsetsOf(*room);
        if (steps.chapter == kRoomHintChapter) {
            EXPECT_EQ(AskHint(*room, false), "it_door") << "the hint points the way on";
        }
        ClickAt(LayerCentre(roomKey, "it_door"));
        const THolder<CGameScreen> level = NextRoom(room);
        if (!level) return Lost("no level behind the door");
        EXPECT_EQ(level->GetPlayer()->GetSceneName(), std::string(steps.room) + "_HO_" + std::to_string(steps.chapter));
        if (steps.chapter == kLevelHintChapter) {
            EXPECT_TRUE(AskHint(*level, true).starts_with("im_")) << "the hint points at a thing to find";
        }
        FindEverything(*level);
        THolder<CGameScreen> back = NextRoom(level);
        if (!back) return Lost("no way back from the level");
        EXPECT_EQ(back->GetPlayer()->GetSceneName(), roomKey);
        if (steps.chapter == m_quitInChapter) back = QuitAndGoOn(roomKey, steps.item);
        if (!back) return nullptr;
        RunFrames(20);
        UseItem(*back, steps.item, steps.lock);
        return steps.chapter < 6 ? NextRoom(back) : nullptr;
    }

    // A step that did not lead where it should: what is on top, for the failure message.
    THolder<CGameScreen> Lost(const std::string& what)
    {
        const auto game = TopAs<CGameScreen>();
        const Core::UI::CScreenBase* top = Top().Get();
        ADD_FAILURE() << what << "; on top: " << (top ? typeid(*top).name() : "nothing")
                      << (game && game->GetPlayer() ? " playing " + game->GetPlayer()->GetSceneName() : std::string());
        return nullptr;
    }

    // The program closed with the level done and the item not used yet, started again, and Play:
    // the room as it was left, the item still there.
    THolder<CGameScreen> QuitAndGoOn(const std::string& roomKey, const char* item)
    {
        RunFrames(20);
        Restart();
        if (!TopAs<CMainMenuScreen>() || !ClickNamed(L"ButtonPlay")) return nullptr;
        THolder<CGameScreen> room = NextRoom(nullptr);
        if (!room) return nullptr;
        EXPECT_EQ(room->GetPlayer()->GetSceneName(), roomKey);
        EXPECT_TRUE(Profile().inventory.contains(item)) << item;
        EXPECT_EQ(ObjectOf(roomKey, "it_door").present, 0) << "the level stays done";
        return room;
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
        testsupport::RouteMark("credits");
        CheckPixels("credits");
        ClickAt(512, 384);
        ASSERT_TRUE(RunUntilTop<CMainMenuScreen>());
        Settle();
        CheckPixels("main menu after the game");
        EXPECT_EQ(Profile().gameCompleted, 1);
    }

    // Every chapter played from the first start; the program quits in that chapter (0: never).
    void PlayCampaign(int quitInChapter)
    {
        m_quitInChapter = quitInChapter;
        StartProgram();
        testsupport::RouteMark("title");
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
        for (const std::string& puzzle : openedSolved)
            ADD_FAILURE() << puzzle << " opened solved: the run did not play it";
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        for (const std::string& line : WholeLog())
            ADD_FAILURE() << "engine log line: " << line;
        // A sound the demo does not make would write its missing-sound line here.
        for (const std::string& text : m_debugOutput)
            ADD_FAILURE() << "debug output line: " << text;
    }

    void SetUp() override
    {
        WithBackRooms<CampaignInsets>::SetUp();
        m_previousSink =
            platform::SetDebugOutputSink([this](const std::string& text) { m_debugOutput.push_back(text); });
    }
    void TearDown() override
    {
        platform::SetDebugOutputSink(m_previousSink);
        WithBackRooms<CampaignInsets>::TearDown();
    }

    int m_quitInChapter = 0;
    std::vector<std::string> m_debugOutput;
    std::function<void(const std::string&)> m_previousSink;
};

TEST_F(CampaignRun, FromTheFirstStartToTheCreditsAndBackToTheMainMenu)
{
    PlayCampaign(0);
    for (const CoverageRow& row : kCoverage)
        EXPECT_TRUE(met.contains(std::string(row.folder) + "/" + row.key))
            << row.folder << "/" << row.key << " (" << row.step << ")";
}

TEST_F(CampaignRun, QuitInTheMiddleOfAChapterThenFinishFromTheRestoredState) { PlayCampaign(3); }

} // namespace
} // namespace campaigntest
