#pragma once
// A scene "Deck_0" of the location "Deck" with the interactive-items strategy after the recorder:
// a key ("it_key") and a box ("it_box", counter 2), both active and visible. A fixture adds its
// own rows to layers and data in SetUp; Start writes them as the scene folder.
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/scene/SceneHarness.h"
#include "support/scene/SceneScript.h"
#include <string>
#include <vector>

namespace testsupport::scene {

class InteractiveSceneTest : public SceneTest {
protected:
    void SetUp() override;

    // Writes the scene folder and starts the player with the strategy.
    ISpy::CInteractiveItemsStrategy& Start(const std::string& key = "Deck_0");
    // Adds an event of the scene made of the actions.
    void Event(const std::string& key, std::vector<State::GroupItem> actions, const std::string& scene = "Deck_0");
    // Steps the scene player's time in small steps, so that chained steps each get their pass.
    void Advance(float seconds);
    State::ObjectState& StateOf(const std::string& name, const std::string& scene = "Deck_0");
    Core::THolder<ISpy::CISpyGameObject> Object(const std::string& name) { return Player().FindGameObject(name); }

    Core::Vector2 restingPointer{900, 700}; // where the pointer stays while time runs
    std::vector<LayerSpec> layers;
    std::vector<DataSpec> data;
    Core::THolder<ISpy::CInteractiveItemsStrategy> strategy;
};

} // namespace testsupport::scene
