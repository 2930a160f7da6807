#pragma once
// The credits that follow the last cut scene, reached as a player reaches them: by its skip button.
#include "game/screens/CreditsScreen.h"
#include "support/ScreenRunTest.h"

namespace blindplay {

class CreditsRun : public gamescreentest::ScreenRunTest {
protected:
    // The credits reached by skipping comic after comic; empty if they never come.
    Core::THolder<Screens::CCreditsScreen> SkipToTheCredits()
    {
        for (int i = 0; i < 20 && !TopAs<Screens::CCreditsScreen>(); ++i) {
            Settle();
            ClickAt(kSkipX, kSkipY);
            RunFrames(2);
        }
        return RunUntilTop<Screens::CCreditsScreen>(100);
    }
};

} // namespace blindplay
