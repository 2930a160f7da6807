#pragma once
// A small adventure scene with the hint strategy after the recorder, a hint-button double with a
// "Wheel", the project's effects loaded, and helpers to count sounds and step seconds of play.
#include "game/scene/AdventureHintStrategy.h"
#include "support/scene/SceneHarness.h"
#include "support/scene/SceneScript.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scenehints {

using namespace testsupport::scene;

class HintTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the scene folder (objects it_door, it_box, it_key, it_chest) and starts the player
    // with the hint strategy; hintRecharge is the profile's stored value.
    ISpy::CAdventureHintStrategy& Start(float hintRecharge = 30.0f, const std::string& key = "Deck_0");
    // Seconds of play in frames of 0.1 s.
    void Play(float seconds);
    std::vector<int> Answer(ISpy::ScreenValueType type, ISpy::CScreenValueData data = {});
    void Event(const std::string& name, std::vector<State::GroupItem> actions);
    void SetCheat(bool on);
    int HintEmitters(const char* name) const;
    // How often the recorder saw tutorial name posted.
    int Tutorials(const std::string& name);

    std::string key = "Deck_0";
    Core::THolder<Core::UI::CControlBase> button;
    Core::THolder<ISpy::CAdventureHintStrategy> hint;
};

} // namespace scenehints
