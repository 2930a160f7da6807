#pragma once
// A whole-game run whose save folder is at fault: what it turns off to tell the player (saving, the
// failure kept for the menu, the frame watcher) is turned back for the next test.
#include "state/ProfileManager.h"
#include "support/GameRunKit.h"

namespace gamescreentest {

class SaveNoticeRunTest : public GameRunTest {
protected:
    void TearDown() override
    {
        engine->SetShownObserver(nullptr);
        State::CProfileManager::Instance().SetSavingEnabled(true);
        State::CProfileManager::Instance().TakeSaveFailureMessage();
        GameRunTest::TearDown();
    }
};

} // namespace gamescreentest
