#pragma once
// Shared harness of the scene-play tests (scene-core and every later scene-play label).
//
//   #include "support/scene/SceneHarness.h"
//   using namespace testsupport::scene;
//
//   class MyTest : public SceneTest {};            // headless engine, sound, data, profile, rand
//   TEST_F(MyTest, Something) {
//       Scenario().Location("Deck", 0).Scene("Deck_0", 0).State("Deck_0", "it_key", true, true);
//       Folder("Deck_0").Layer({"it_key", "it_key.png", 3, 10, 20, 31, 30})
//                       .Data({"it_key", {"ClickableObject", "InteractiveObject"}})
//                       .Write();                   // Scenes/Deck_0/... under the test's content root
//       auto& player = StartPlayer("Deck_0", {myStrategy});  // recorder first, HUD double set
//       Frame({100, 200, true});                    // pointer at (100, 200), pressed this frame
//       EXPECT_EQ(Recorder().Types(), (std::vector<int>{3, 29}));
//   }
//
// Pieces (each usable alone):
// - SceneScenario: game-data rows (SceneDef, object definitions) and the current profile's records
//   (location, chapter, scene states, object states, inventory), written straight into
//   CGameData::Instance() and CProfileManager's current profile.
// - SceneFolderWriter: a scene folder of a content root: "<key>_1.xml" (layers), "<key>_1(data).xml"
//   (object kinds, then task cards under "ShopperCards"), "sheetData.xml" and tiny PNG pictures
//   with an alpha shape (opaque core, transparent corners).
// - RecordingStrategy: subscribes to AnyValue (1) and records every event it receives; its Start
//   result and value types can be set to test subscription itself.
// - HudDouble: a control that hit-tests a rectangle, set as the scene player's HUD panel.
// - SceneTest: the fixture. Frame() steps one frame as testsupport::ControlTestBase does (pointer,
//   presses, characters) and then feeds the scene player as the game screen does: the press and
//   release, then a move when the pointer moved, then its update with dt. Sound() is the
//   recording sound layer. rand() is seeded with kRandomSeed in SetUp.
//   StartPlayer's HUD double covers the bottom 100 pixels unless given another rectangle.
// - LookDoubles: a hook list; a label adds an installer (entering its look doubles into the
//   registry folders) with AddLookDoubles, e.g. from a static registrar of its test program, and
//   SceneTest runs every installer in each SetUp, so an installer must bear being run again.
// - The build's demo scenes: UseContentRoot(std::string(QUENLITH_BINARY_DIR) + "/content").
//   The labels listed in scene_play_labels (tests/CMakeLists.txt) are built after demo_content;
//   a new scene-play label is added there.
#include "state/GameDataRecords.h"
#include "state/Records.h"
#include "core2/Rect.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLoader.h"
#include "platform/FakeSoundLayer.h"
#include "support/ControlTestBase.h"
#include "support/TempDir.h"
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace testsupport::scene {

constexpr unsigned kRandomSeed = 12345;

// ---------------------------------------------------------------------------------------------
// Game data and profile

class SceneScenario {
public:
    // The current profile: location and chapter (a new game's profile otherwise).
    SceneScenario& Location(const std::string& location, int chapter);
    // A SceneDef row: kind 0 adventure, 1 hidden-object (nextName: where to go when finished).
    SceneScenario& Scene(const std::string& key, int kind = 0, const std::string& nextName = "");
    // An object definition of a scene (made with the scene row when missing).
    SceneScenario& ObjectDef(const std::string& key, const std::string& name, std::vector<std::string> items = {},
                             bool makeMask = false);
    // An object state of the current profile's scene state.
    SceneScenario& State(const std::string& key, const std::string& name, bool active, bool visible, int counter = 0);
    // An inventory entry of the current profile.
    SceneScenario& Item(const std::string& id, int count = 1);
    // An event (a group of script actions) of a scene, replacing its actions if it exists.
    SceneScenario& Event(const std::string& key, const std::string& name, std::vector<State::GroupItem> actions);

    State::SceneDef& Def(const std::string& key);
    State::ProfileRecord& Profile();
    State::SceneState& SceneStateOf(const std::string& key);
};

// ---------------------------------------------------------------------------------------------
// Scene folders

struct LayerSpec {
    std::string name;
    std::string file; // relative to the scene folder, "\" as separator
    int layer = 0;
    float x = 0, y = 0, width = 16, height = 16;
    float opacity = 1; // 0: hit-tested by box, otherwise by alpha
};

struct DataSpec {
    DataSpec(std::string name_, std::vector<std::string> kinds_, std::map<std::string, std::string> attributes_ = {})
        : name(std::move(name_)), kinds(std::move(kinds_)), attributes(std::move(attributes_))
    {}
    std::string name;
    std::vector<std::string> kinds;
    std::map<std::string, std::string> attributes; // further attributes of the record
};

struct CardSpec {
    int iconId = 0;
    std::vector<std::string> captions;
    std::vector<std::string> items;
};

struct SheetSpec {
    std::string fileName, sheetName;
    int x = 0, y = 0, width = 0, height = 0, group = 0;
};

class SceneFolderWriter {
public:
    // Writes under <contentRoot>/Scenes/<key>/.
    SceneFolderWriter(std::string contentRoot, std::string key);

    // The layer's picture is written too (a tiny alpha-shaped PNG) unless it is a "place_" marker
    // or was given with Picture.
    SceneFolderWriter& Layer(const LayerSpec& layer);
    SceneFolderWriter& Data(const DataSpec& data);
    // Every layer (data row) of the list, in order.
    SceneFolderWriter& Layers(const std::vector<LayerSpec>& layers);
    SceneFolderWriter& DataRows(const std::vector<DataSpec>& data);
    SceneFolderWriter& Card(const CardSpec& card);
    SceneFolderWriter& Sheet(const SheetSpec& entry);
    SceneFolderWriter& Picture(const std::string& file, int width, int height);
    // No "sheetData.xml" even without sheet entries (by default an empty table is written).
    SceneFolderWriter& NoSheetFile();
    void Write() const;

    // The paths the game uses: ".\Scenes\<key>\<key>_1.xml" and "..._1(data).xml".
    std::string SceneFile() const;
    std::string DataFile() const;
    std::string SceneXml() const;
    std::string DataXml() const;
    std::string SheetXml() const;
    // Writes any text as a file of the scene folder (broken files).
    void WriteRaw(const std::string& file, const std::string& text) const;

private:
    std::string m_root, m_key;
    std::vector<LayerSpec> m_layers;
    std::vector<DataSpec> m_data;
    std::vector<CardSpec> m_cards;
    std::vector<SheetSpec> m_sheets;
    std::map<std::string, std::pair<int, int>> m_pictures;
    bool m_sheetFile = true;
};

// A width x height PNG: opaque core, transparent corners.
void WriteAlphaPng(const std::string& path, int width, int height);

// ---------------------------------------------------------------------------------------------
// Doubles

struct RecordedValue {
    ISpy::ScreenValueType type;
    ISpy::CScreenValueData data;
};

class RecordingStrategy : public ISpy::CScreenStrategyBase {
public:
    explicit RecordingStrategy(std::list<ISpy::ScreenValueType> types = {ISpy::AnyValue}, bool start = true);
    static Core::THolder<RecordingStrategy> Create(std::list<ISpy::ScreenValueType> types = {ISpy::AnyValue},
                                                   bool start = true);

    std::list<ISpy::ScreenValueType> GetValueTypes() override { return m_types; }
    void OnValue(ISpy::ScreenValueType type, const ISpy::CScreenValueData& data) override;
    void Leave() override { ++leaves; }
    void Update(float dt) override;
    bool Start() override
    {
        ++starts;
        return m_start;
    }

    std::vector<int> Types() const;
    const RecordedValue* Last(ISpy::ScreenValueType type) const;
    // How many values of the type were recorded (with the text, unless it is empty).
    int Count(ISpy::ScreenValueType type, const std::string& text = "") const;
    void Clear() { values.clear(); }

    std::vector<RecordedValue> values;
    std::function<void(ISpy::ScreenValueType, const ISpy::CScreenValueData&)> onValue; // runs after recording
    int starts = 0, leaves = 0, updates = 0;
    float updatedTime = 0;

private:
    std::list<ISpy::ScreenValueType> m_types;
    bool m_start;
};

class HudDouble : public Core::UI::CControlBase {
public:
    static Core::THolder<HudDouble> Create(const Core::Rect& area);
    bool HitTest(const Core::Vector2& point) override;
    Core::Rect area;
};

// ---------------------------------------------------------------------------------------------
// Look doubles

using LookDoubleInstaller = std::function<void()>;
void AddLookDoubles(LookDoubleInstaller installer);
void InstallLookDoubles();

// ---------------------------------------------------------------------------------------------
// The fixture

class SceneTest : public testsupport::ControlTestBase {
protected:
    void SetUp() override;
    void TearDown() override;

    SceneScenario& Scenario() { return m_scenario; }
    SceneFolderWriter Folder(const std::string& key) const { return SceneFolderWriter(ContentRoot(), key); }
    std::string ContentRoot() const { return m_dir.Str(); }
    // Points the content root elsewhere (the build's demo content).
    void UseContentRoot(const std::string& root);
    // The build's demo content as the game starts on it: its game data and a new profile "Tester".
    // False when the demo's game data cannot be read.
    bool UseDemoContent();

    // Loads the scene folder of key, makes a scene player with the recorder first and then the
    // given strategies, sets the HUD double (covering hudArea) and starts it. A player started
    // before is left and taken apart first.
    ISpy::CISpyScreen& StartPlayer(const std::string& key,
                                   std::vector<Core::THolder<ISpy::CScreenStrategyBase>> strategies = {},
                                   const Core::Rect& hudArea = Core::Rect(0, 1024, 668, 768));
    // Loads a scene folder as the game screen does; the scene is taken apart at the end of the test
    // (parents and children hold each other, so a scene is freed only by its Remove).
    Core::THolder<ISpy::CSceneAnimation> LoadScene(const std::string& key, bool stepwise = false, int layerFactor = 1,
                                                   bool withData = true);
    ISpy::CISpyScreen& Player() { return *m_player; }
    Core::THolder<ISpy::CISpyScreen> PlayerHolder() { return m_player; }
    RecordingStrategy& Recorder() { return *m_recorder; }
    HudDouble& Hud() { return *m_hud; }
    platform::CFakeSoundLayer& Sound() { return *m_sound; }
    // How many plays the sound layer logged, from its log line fromLine on, of samples whose path
    // holds the name.
    int Played(const std::string& name, std::size_t fromLine = 0);

    // One frame: input as ControlTestBase steps it, the mouse forwarded as by the game screen,
    // then the scene player's update.
    void Frame(const testsupport::Step& step, float dt = 1.0f / 60);
    // A whole frame of the game screen: Frame, then the HUD panel's mouse routing and update, where
    // an open inset lives.
    void HudFrame(const testsupport::Step& step, float dt = 1.0f / 60);

private:
    testsupport::TempDir m_dir;
    std::string m_savedRoot;
    SceneScenario m_scenario;
    platform::CFakeSoundLayer* m_sound = nullptr;
    void RetirePlayer();

    std::vector<Core::THolder<ISpy::CSceneAnimation>> m_scenes;
    Core::THolder<ISpy::CISpyScreen> m_player;
    Core::THolder<RecordingStrategy> m_recorder;
    Core::THolder<HudDouble> m_hud;
    Core::Vector2 m_lastMouse{-1, -1};
};

} // namespace testsupport::scene
