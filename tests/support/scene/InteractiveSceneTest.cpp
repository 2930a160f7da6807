#include "support/scene/InteractiveSceneTest.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include <algorithm>

using namespace State;

namespace testsupport::scene {

void InteractiveSceneTest::SetUp()
{
    SceneTest::SetUp();
    Scenario().Location("Deck", 0).Scene("Deck_0", 0);
    layers = {{"it_key", "it_key.png", 3, 200, 200, 40, 40}, {"it_box", "it_box.png", 2, 400, 300, 60, 60}};
    data = {{"it_key", {"ClickableObject", "InteractiveObject"}}, {"it_box", {"ClickableObject", "InteractiveObject"}}};
    Scenario().State("Deck_0", "it_key", true, true).State("Deck_0", "it_box", true, true, 2);
    Scenario().ObjectDef("Deck_0", "it_key").ObjectDef("Deck_0", "it_box");
}

ISpy::CInteractiveItemsStrategy& InteractiveSceneTest::Start(const std::string& key)
{
    Folder(key).Layers(layers).DataRows(data).Write();
    strategy = ISpy::CInteractiveItemsStrategy::Create();
    StartPlayer(key, {strategy});
    return *strategy;
}

void InteractiveSceneTest::Event(const std::string& key, std::vector<GroupItem> actions, const std::string& scene)
{
    Scenario().Event(scene, key, std::move(actions));
}

void InteractiveSceneTest::Advance(float seconds)
{
    while (seconds > 1e-4f) {
        const float dt = std::min(seconds, 0.01f);
        Frame({restingPointer.x, restingPointer.y}, dt);
        seconds -= dt;
    }
}

ObjectState& InteractiveSceneTest::StateOf(const std::string& name, const std::string& scene)
{
    return Scenario().SceneStateOf(scene).objects[name];
}

} // namespace testsupport::scene
