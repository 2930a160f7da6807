#pragma once
// A scene "Deck_0" with an interactive-items strategy: a key, a box and a cup with its shadow, the
// recorder first, and helpers to run time, hold items and read what was posted or heard.
#include "app/GameData.h"
#include "app/ProfileManager.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/scene/SceneHarness.h"
#include <gtest/gtest.h>

namespace sceneactivation {

using namespace testsupport::scene;

class ActivationTest : public SceneTest {
protected:
    void SetUp() override;

    ISpy::CInteractiveItemsStrategy& Start(const std::string& key = "Deck_0");
    void Event(const std::string& key, std::vector<GroupItem> actions, const std::string& scene = "Deck_0");
    void Advance(float seconds);
    ObjectState& StateOf(const std::string& name, const std::string& scene = "Deck_0");
    Core::THolder<CISpyGameObject> Object(const std::string& name) { return Player().FindGameObject(name); }
    // Holds the item as the inventory strategy would and activates the object.
    void Activate(const std::string& object, const std::string& held = "");
    std::vector<int> Posted() { return Recorder().Types(); }
    int Count(ISpy::ScreenValueType type, const std::string& text = "");
    // Whether a sound (or ambient) of the name was asked for since the last Start.
    bool Heard(const std::string& name);
    // Enters a text of the group "TEXTS".
    static void Text(const std::string& id, const std::wstring& text);

    std::vector<LayerSpec> layers;
    std::vector<DataSpec> data;
    Core::THolder<ISpy::CInteractiveItemsStrategy> strategy;
    std::size_t heardFrom = 0; // sounds asked for before the last Start do not count
};

GroupItem Action(int kind, const std::string& name, bool value = false, int number = 0);

} // namespace sceneactivation
