#pragma once
// A scene with a few objects, the collect strategy after the recorder, and helpers that post one
// input event and return what followed it.
#include "game/scene/CollectItemStrategy.h"
#include "support/scene/SceneHarness.h"
#include "support/scene/SceneScript.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scenecollect {

using namespace testsupport::scene;

class CollectTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the scene folder of layers and data and starts the player with the collect strategy.
    ISpy::CCollectItemStrategy& Start(const std::string& key = "Deck_0");
    // Starts a scene folder that exists: the recorder of posts, then the given strategies, then
    // the collect strategy.
    ISpy::CCollectItemStrategy& StartStrategies(const std::string& key,
                                                std::vector<Core::THolder<ISpy::CScreenStrategyBase>> before = {});
    // Posts the event and returns the types posted in answer to it (the event itself left out).
    std::vector<int> Answer(ISpy::ScreenValueType type, ISpy::CScreenValueData data);
    std::vector<int> Press(Core::Vector2 point) { return Answer(ISpy::SceneMouseDown, {point.x, point.y}); }
    std::vector<int> Move(Core::Vector2 point) { return Answer(ISpy::MouseMove, {point.x, point.y}); }
    std::vector<int> Release(Core::Vector2 point) { return Answer(ISpy::SceneMouseUp, {point.x, point.y}); }
    // A SetCursor event; scripted events carry an object.
    void SetCursor(const std::string& shape, bool scripted, Core::THolder<Core::CComponent> picture = nullptr);
    // A scene object that travels as a picture leaves the scene: the test takes it apart at the end.
    Core::THolder<Core::CComponent> Loose(Core::THolder<Core::CComponent> picture);
    Core::THolder<ISpy::CISpyGameObject> Object(const std::string& name) { return Player().FindGameObject(name); }
    Core::Vector2 Centre(const std::string& name);
    State::ObjectState& StateOf(const std::string& name);
    State::SceneState& Record();
    void Event(const std::string& name, std::vector<State::GroupItem> actions);
    void SetCustomCursor(bool on);
    // The lamp lights in the scene container.
    int LampLights();

    std::string key = "Deck_0";
    std::vector<LayerSpec> layers;
    std::vector<DataSpec> data;
    Core::THolder<ISpy::CCollectItemStrategy> collect;
    Core::THolder<RecordingStrategy> posts;
    std::vector<Core::THolder<Core::CComponent>> loose;
};

} // namespace scenecollect
