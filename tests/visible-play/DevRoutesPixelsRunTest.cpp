// Every developer route as the player would see it, in one program run: each close-up inset opened
// by name over the demo room, each chapter's ship map, each puzzle's first level and the first page
// of each cut scene. Each passes the pixel check (what can be clicked shows, nothing shown stands
// off the screen) and matches its picture in reference/routes/. A route that a test of its own
// already checks and pictures (the demo puzzles, the story cut scenes, the first chapter's map) is
// left to it: opening the comics again would double most of this run's time.
#include "catalogue/FolderRows.h"
#include "core2/Sprite.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/screens/DevMinigameScreen.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/MapScreen.h"
#include "game/screens/NextScreens.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"
#include "support/ReferencePicture.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace Screens;
using namespace State;

namespace {

const std::string kOtherReferences = std::string(QUENLITH_SOURCE_DIR) + "/tests/visible-play/reference";
const std::string kRouteReferences = kOtherReferences + "/routes";

using Core::THolder;
using testsupport::PixelCheck;

enum class Route { Inset, Map, Puzzle, CutScene };

struct RouteCase {
    Route route;
    std::string key;
};

#define QUENLITH_ROUTE_KEY(folder, key, kind, cls) #key,
const char* const kInsets[] = {QUENLITH_ROWS_InsetsAnim(QUENLITH_ROUTE_KEY)};
const char* const kMaps[] = {QUENLITH_ROWS_Chapters(QUENLITH_ROUTE_KEY)};
const char* const kPuzzles[] = {QUENLITH_ROWS_MinigamesList(QUENLITH_ROUTE_KEY)};
const char* const kCutScenes[] = {QUENLITH_ROWS_CutScenes(QUENLITH_ROUTE_KEY)};
#undef QUENLITH_ROUTE_KEY

// Every key of the registry's inset, chapter map, puzzle and cut-scene folders.
std::vector<RouteCase> AllRoutes()
{
    std::vector<RouteCase> routes;
    auto add = [&](Route route, const auto& keys) {
        for (const char* key : keys)
            routes.push_back({route, key});
    };
    add(Route::Inset, kInsets);
    add(Route::Map, kMaps);
    add(Route::Puzzle, kPuzzles);
    add(Route::CutScene, kCutScenes);
    return routes;
}

std::string NameOf(const RouteCase& c)
{
    static const char* const kinds[] = {"inset", "map", "puzzle", "cutscene"};
    return std::string(kinds[static_cast<int>(c.route)]) + "-" + c.key;
}

// A screen that another test of this folder checks and keeps a picture of (by its key or the
// route's name).
bool PicturedElsewhere(const RouteCase& c)
{
    for (const std::string& name : {c.key, NameOf(c)})
        if (std::filesystem::exists(kOtherReferences + "/" + name + ".png")) return true;
    return false;
}

class DevRoutesPixelsRunTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        // The check reads the recorded quads and the pictures, not the screen's pixels.
        engine->SetDrawPixels(false);
    }
    void TearDown() override
    {
        GameRunTest::TearDown();
        CurrentCutSceneName().clear();
    }

    // The route's screen opened and settled; the parts that must show besides its controls.
    bool Open(const RouteCase& c, const THolder<CGameScreen>& room,
              std::vector<std::pair<std::string, THolder<Core::CComponent>>>& parts)
    {
        switch (c.route) {
        case Route::Inset: return OpenInset(c.key, room, parts);
        case Route::Map: return OpenMap(c.key, parts);
        case Route::Puzzle:
            Replace(CDevMinigameScreen::Factory(c.key + "-devdone-0", "", MainMenuScreenFactory()));
            RunUntilTop<CDevMinigameScreen>();
            Settle();
            RunFrames(30); // the entry's fades
            WaitForFrame();
            return bool(TopAs<CDevMinigameScreen>());
        case Route::CutScene:
            CurrentCutSceneName() = c.key;
            Replace(CutSceneScreenFactory());
            RunUntilTop<CCutSceneScreen>();
            Settle();
            RunFrames(45); // the buttons' fade-in
            return bool(TopAs<CCutSceneScreen>());
        }
        return false;
    }

    // The puzzle's frame comes once its entry line has been read.
    void WaitForFrame()
    {
        const auto screen = TopAs<CDevMinigameScreen>();
        if (!screen) return;
        THolder<Minigames::CMiniGameCoreBase> core;
        for (const auto& strategy : screen->GetPlayer()->GetStrategies())
            if (auto host = Core::DynamicCast<ISpy::CMinigameStrategy>(strategy)) core = host->GetCore();
        for (int i = 0; core && core->FrameAnim() && i < 400 && core->FrameAnim()->GetWorldAlpha() < 1.0f; ++i)
            RunFrames(1);
    }

    void Replace(THolder<Core::IContainerR> factory)
    {
        ChangeScreen(Top(), std::move(factory), CreateFadeEffect(), true);
    }

    // Opened by name as a scene's script opens it, with empty records where the demo has none.
    bool OpenInset(const std::string& name, const THolder<CGameScreen>& room,
                   std::vector<std::pair<std::string, THolder<Core::CComponent>>>& parts)
    {
        const auto insets = Strategy<ISpy::CInsetStrategy>(*room);
        if (!insets) return false;
        CGameData::Instance().insets[name].name = name;
        Profile().insets[name].name = name;
        if (!insets->OpenInset(name, 0)) return false;
        RunFrames(10); // the fade-in
        // What the player can click: the parts the inset's script answers, and its puzzle.
        const InsetDef& def = CGameData::Instance().insets[name];
        for (const auto& [partName, part] : insets->GetInset()->GetNamedChildren())
            if (part && def.groups.find(partName) != def.groups.end() && PixelCheck::Shown(*part))
                parts.emplace_back(partName, part);
        if (auto helper = insets->GetHelperSpecial(); helper && PixelCheck::Shown(*helper))
            parts.emplace_back("the inset's puzzle", THolder<Core::CComponent>(helper));
        return true;
    }

    bool OpenMap(const std::string& key, std::vector<std::pair<std::string, THolder<Core::CComponent>>>& parts)
    {
        Profile().chapter = std::stoi(key.substr(std::string("chapter").size()));
        Replace(MapScreenFactory());
        const THolder<CMapScreen> map = RunUntilTop<CMapScreen>();
        Settle();
        if (!map || !map->GetChapterMap()) return false;
        for (const auto& [name, button] : map->GetChapterMap()->GetRoomButtons()) {
            THolder<Core::CSprite> on, off;
            button->GetOn(on);
            button->GetOff(off);
            for (const auto& picture : {on, off})
                if (picture && PixelCheck::Shown(*picture))
                    parts.emplace_back(name, THolder<Core::CComponent>(picture));
        }
        return true;
    }

    // The faults of the route's screen, each led by the route's name.
    std::vector<std::string> Check(const RouteCase& c,
                                   const std::vector<std::pair<std::string, THolder<Core::CComponent>>>& parts)
    {
        PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        std::vector<std::string> faults = check.CheckScreen(Top());
        for (const auto& [name, part] : parts) {
            const auto more = check.CheckVisible(name, part);
            faults.insert(faults.end(), more.begin(), more.end());
        }
        if (const std::string differs = testsupport::CompareWithReference(
                *engine, [&] { RunFrames(1); }, kRouteReferences, NameOf(c));
            !differs.empty())
            faults.push_back(differs);
        for (auto& fault : faults)
            fault = NameOf(c) + ": " + fault;
        return faults;
    }
};

TEST_F(DevRoutesPixelsRunTest, EveryInsetMapPuzzleAndCutSceneShowsWhatThePlayerCanClick)
{
    StartSeasonedPlayer();
    SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
    roomState.stateChanged = 0; // the opening dialog has run
    roomState.stateName.clear();
    Profile().location = "ProfessorsRoom";
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    const std::vector<RouteCase> routes = AllRoutes();
    EXPECT_EQ(routes.size(), 30u + 7u + 17u + 10u);
    std::vector<std::string> faults, unopened;
    int checked = 0;
    for (const RouteCase& c : routes) {
        if (PicturedElsewhere(c)) continue;
        ++checked;
        std::vector<std::pair<std::string, THolder<Core::CComponent>>> parts;
        if (!Open(c, room, parts)) {
            unopened.push_back(NameOf(c));
            continue;
        }
        const auto more = Check(c, parts);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    EXPECT_GE(checked, 30 + 6 + 2 + 3)
        << "every inset, the maps and puzzles and cut scenes without a test of their own";
    EXPECT_THAT(unopened, testing::IsEmpty());
    std::string all;
    for (const auto& fault : faults)
        all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

} // namespace
