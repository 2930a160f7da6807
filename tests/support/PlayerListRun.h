#pragma once
// The title's player list as a player meets it: two players made, the list opened from the menu, a
// name chosen there and Delete pressed, its question then up.
#include "support/ScreenPixels.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "state/ProfileManager.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace blindplay {

class PlayerListRunTest : public gamescreentest::ScreenRunTest {
protected:
    void SetUp() override
    {
        ScreenRunTest::SetUp();
        GameScreenSize(*engine);
    }
    // The program started with the players Anna and Bertram made, on its menu.
    void StartWithTwoPlayers(Core::THolder<Screens::CMainMenuScreen>& menu)
    {
        StartProgram();
        for (const wchar_t* name : {L"Anna", L"Bertram"})
            State::CProfileManager::Instance().CreateProfile(name, false);
        menu = TopAs<Screens::CMainMenuScreen>();
        ASSERT_TRUE(menu);
    }
    // The list opened from the menu, `name` chosen in it and Delete pressed.
    void PressDelete(Screens::CMainMenuScreen& menu, const wchar_t* name,
                     Core::THolder<Screens::CChangePlayerScreen>& players)
    {
        menu.OnProfiles(nullptr, {}, {});
        players = WaitFor<Screens::CChangePlayerScreen>();
        ASSERT_TRUE(players && players->GetListBox());
        players->GetListBox()->SelectItem(name);
        RunFrames(5);
        ASSERT_TRUE(ClickNamed(L"DeleteButton"));
        RunFrames(20);
    }
};

} // namespace blindplay
