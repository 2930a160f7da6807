#pragma once
// The shared interactive scene with two background doubles ("TestBackA", "TestBackB") entered into
// the backs folder.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "support/scene/InteractiveSceneTest.h"
#include <gtest/gtest.h>

namespace scenescripts {

using namespace testsupport::scene;

class ScriptsTest : public InteractiveSceneTest {
protected:
    void SetUp() override;

    int EventsPosted(const std::string& text) { return Recorder().Count(ISpy::ScriptEvent, text); }
};

} // namespace scenescripts
