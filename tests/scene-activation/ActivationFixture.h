#pragma once
// The shared interactive scene plus a cup with its shadow, the pointer resting at the top right, and
// helpers to hold items and read what was posted or heard.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "support/scene/InteractiveSceneTest.h"
#include <gtest/gtest.h>

namespace sceneactivation {

using namespace testsupport::scene;

class ActivationTest : public InteractiveSceneTest {
protected:
    void SetUp() override;

    ISpy::CInteractiveItemsStrategy& Start(const std::string& key = "Deck_0");
    // Holds the item as the inventory strategy would and activates the object.
    void Activate(const std::string& object, const std::string& held = "");
    std::vector<int> Posted() { return Recorder().Types(); }
    int Count(ISpy::ScreenValueType type, const std::string& text = "") { return Recorder().Count(type, text); }
    // Whether a sound (or ambient) of the name was asked for since the last Start.
    bool Heard(const std::string& name);
    // Enters a text of the group "TEXTS".
    static void Text(const std::string& id, const std::wstring& text);

    std::size_t heardFrom = 0; // sounds asked for before the last Start do not count
};

} // namespace sceneactivation
