/*
 * Starts a small scene with three layers, or a folder that already exists, and lets a test post
 * one event and read what followed. Start writes layers and data to the scene folder, so a test
 * changes them before calling it, while states and player objects are set on the running scene.
 * StartStrategies puts the recorder first and the collect strategy last, which is why Answer can
 * tell an event from its replies. TearDown clears the shared pointer look and takes apart the
 * pictures gathered in loose.
 */
#include "CollectFixture.h"
#include "anims/controls/Cursors.h"
#include "state/ProfileManager.h"
#include "core2/InputManager.h"
#include "core2/KeyedMap.h"

using namespace State;

namespace scenecollect {

namespace {

// Plain numbers, cast to ScreenValueType in StartStrategies; the tests compare recorded answers
// with the same numbers.
constexpr int kEveryType[] = {3,  4,  5,  6,  9,  11, 13, 15, 16, 20, 21, 22, 29, 30, 31, 32,
                              34, 35, 37, 38, 39, 40, 41, 42, 44, 47, 48, 49, 50, 51, 52, 53,
                              54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 67, 68, 69, 70, 71};

} // namespace

void CollectTest::SetUp()
{
    SceneTest::SetUp();
    Scenario().Location("Deck", 0).Scene("Deck_0", 0);
    layers = {{"it_door", "it_door.png", 2, 200, 200, 60, 60},
              {"it_key", "it_key.png", 3, 400, 200, 40, 40},
              {"im_cup", "im_cup.png", 4, 600, 200, 40, 40}};
    data = {{"it_door", {"ClickableObject", "InteractiveObject"}},
            {"it_key", {"ClickableObject", "InteractiveObject"}},
            {"im_cup", {"ClickableObject", "GameObject"}}};
    SetCustomCursor(true);
}

void CollectTest::TearDown()
{
    // The input manager is shared by the whole process, so a look left here would reach the next
    // test.
    Core::Input::GetInputManager().SetCursor(nullptr);
    SceneTest::TearDown();
    // One picture may be listed several times, because Loose adds an entry per call, so
    // Remove(false) can run repeatedly on the same object.
    for (auto& picture : loose)
        picture->Remove(false);
    loose.clear();
}

ISpy::CCollectItemStrategy& CollectTest::Start(const std::string& sceneKey)
{
    key = sceneKey;
    Folder(key).Layers(layers).DataRows(data).Write();
    return StartStrategies(key);
}

ISpy::CCollectItemStrategy& CollectTest::StartStrategies(const std::string& sceneKey,
                                                         std::vector<Core::THolder<ISpy::CScreenStrategyBase>> before)
{
    key = sceneKey;
    collect = ISpy::CCollectItemStrategy::Create();
    // Subscribed to every type ahead of the collect strategy, so it sees posts in the order made.
    std::list<ISpy::ScreenValueType> every;
    for (int type : kEveryType)
        every.push_back(static_cast<ISpy::ScreenValueType>(type));
    posts = RecordingStrategy::Create(every);
    before.insert(before.begin(), posts);
    before.push_back(collect);
    StartPlayer(key, before);
    return *collect;
}

std::vector<int> CollectTest::Answer(ISpy::ScreenValueType type, ISpy::CScreenValueData value)
{
    posts->Clear();
    Player().SendValue(type, std::move(value));
    std::vector<int> types = posts->Types();
    // The recorder stands first, so entry 0 is the posted event itself: 3, 9, 44 comes back as 9,
    // 44.
    if (!types.empty()) types.erase(types.begin());
    return types;
}

void CollectTest::SetCursor(const std::string& shape, bool scripted, Core::THolder<Core::CComponent> picture)
{
    ISpy::CScreenValueData value(shape);
    // Any object makes the event scripted; the door has no bearing on the shape.
    if (scripted) value.Object = Object("it_door");
    value.Object2 = std::move(picture);
    Player().SendValue(ISpy::SetCursor, value);
}

Core::THolder<Core::CComponent> CollectTest::Loose(Core::THolder<Core::CComponent> picture)
{
    loose.push_back(picture);
    return picture;
}

Core::Vector2 CollectTest::Centre(const std::string& name)
{
    const Core::Rect bounds = Object(name)->GetBounds();
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

SceneState& CollectTest::Record() { return Scenario().SceneStateOf(key); }

// Inserts a blank record when the name has none, so a test that checks for a missing record counts
// in Record().objects instead.
ObjectState& CollectTest::StateOf(const std::string& name) { return Core::InsertKeyed(Record().objects, name); }

void CollectTest::Event(const std::string& name, std::vector<GroupItem> actions)
{
    Scenario().Event(key, name, std::move(actions));
}

void CollectTest::SetCustomCursor(bool on)
{
    CProfileManager::Instance().GetCurrentProfile().customCursor = on ? 1 : 0;
}

int CollectTest::LampLights()
{
    int count = 0;
    for (const auto& child : Player().GetSceneAnimation()->GetChildren())
        count += Core::DynamicCast<Anims::CRECLampLight>(child) ? 1 : 0;
    return count;
}

} // namespace scenecollect
