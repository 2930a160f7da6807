#pragma once
// A scene "Deck_0" with an interactive-items strategy, its objects written as a scene folder and
// two background doubles ("TestBackA", "TestBackB") entered into the backs folder.
#include "app/GameData.h"
#include "app/ProfileManager.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/scene/SceneHarness.h"
#include <gtest/gtest.h>

namespace scenescripts {

using namespace testsupport::scene;

class ScriptsTest : public SceneTest {
protected:
    void SetUp() override;

    // Writes the scene folder and starts the player with the strategy.
    ISpy::CInteractiveItemsStrategy& Start(const std::string& key = "Deck_0");
    // Adds an event of the scene "Deck_0" made of the actions.
    void Event(const std::string& key, std::vector<GroupItem> actions, const std::string& scene = "Deck_0");
    // Steps the scene player's time.
    void Advance(float seconds);
    ObjectState& StateOf(const std::string& name, const std::string& scene = "Deck_0");
    Core::THolder<CISpyGameObject> Object(const std::string& name) { return Player().FindGameObject(name); }
    int EventsPosted(const std::string& text) const;

    std::vector<LayerSpec> layers;
    std::vector<DataSpec> data;
    Core::THolder<ISpy::CInteractiveItemsStrategy> strategy;
};

GroupItem Action(int kind, const std::string& name, bool value = false, int number = 0);

} // namespace scenescripts
