// The title's greeting behind the player list never names a player the list has just deleted: it
// follows at once, before the list's OK.
#include "blind-play/ScreenPixels.h"
#include "core2/Label.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "state/ProfileManager.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Screens::CChangePlayerScreen;

class GreetingAfterDeleteRunTest : public gamescreentest::ScreenRunTest {
protected:
    void SetUp() override
    {
        ScreenRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    static std::wstring Greeting(Screens::CMainMenuScreen& menu)
    {
        const auto label = menu.GetRole<Core::CLabel>(L"Label");
        return label ? label->GetText() : std::wstring();
    }
};

TEST_F(GreetingAfterDeleteRunTest, TheGreetingLeavesTheDeletedPlayerAtOnce)
{
    StartProgram();
    auto& profiles = State::CProfileManager::Instance();
    for (const wchar_t* name : {L"Anna", L"Bertram"})
        profiles.CreateProfile(name, false);
    profiles.SelectProfile(L"Bertram", false);
    const auto menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    menu->UpdateGreeting();
    ASSERT_NE(Greeting(*menu).find(L"Bertram"), std::wstring::npos);

    menu->OnProfiles(nullptr, {}, {});
    const auto players = WaitFor<CChangePlayerScreen>();
    ASSERT_TRUE(players && players->GetListBox());
    players->GetListBox()->SelectItem(L"Bertram");
    RunFrames(5);
    ASSERT_TRUE(ClickNamed(L"DeleteButton"));
    RunFrames(20);
    const auto question = players->GetDeleteConfirm();
    ASSERT_TRUE(question);
    question->OnYes(nullptr, {}, {});
    RunFrames(20);
    ASSERT_FALSE(players->GetListBox()->Contains(L"Bertram"));
    SavePngIfAsked("greeting-after-delete");
    EXPECT_EQ(Greeting(*menu).find(L"Bertram"), std::wstring::npos)
        << "the greeting behind the list still names the deleted player";
    const std::wstring now = State::CProfileManager::Current().displayName;
    ASSERT_TRUE(players->GetListBox()->Contains(now));
    EXPECT_NE(Greeting(*menu).find(now), std::wstring::npos) << "the greeting does not name the player now chosen";
    Settle();
}

} // namespace
