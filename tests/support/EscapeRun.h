#pragma once
// The real program with Escape pressed as a player presses it, and the ship map, which Escape
// leaves as it is: a room is its only way out.
#include "game/screens/MapScreen.h"
#include "support/GameRunKit.h"

#include <gtest/gtest.h>

namespace gamescreentest {

class EscapeRunTest : public GameRunTest {
protected:
    // Escape, then frames until the screens have settled.
    void Escape()
    {
        PressKey(KeyEscape);
        RunFrames(4);
        Settle();
        RunFrames(2);
    }

    // The ship map of the first chapter opened over the top screen for a seasoned player; empty
    // when it does not come.
    Core::THolder<Screens::CMapScreen> OpenShipMap()
    {
        StartSeasonedPlayer();
        Profile().chapter = 1;
        Profile().location = "ControlRoom";
        ChangeScreen(Top(), Screens::MapScreenFactory(), CreateFadeEffect(), true);
        return WaitFor<Screens::CMapScreen>();
    }

    // Escape on the map: the map stays on top.
    void ExpectEscapeKeepsMap(const Core::THolder<Screens::CMapScreen>& map)
    {
        Escape();
        EXPECT_EQ(TopAs<Screens::CMapScreen>(), map) << "Escape left the map";
    }
};

} // namespace gamescreentest
