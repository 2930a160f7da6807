// The title's greeting behind the player list never names a player the list has just deleted: it
// follows at once, before the list's OK.
#include "blind-play/PlayerListRun.h"
#include "core2/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Screens::CChangePlayerScreen;

// Makes Bertram the current player, deletes him through the list's own confirm question, and reads
// the menu's greeting label before and after. The profile manager, the list box and the greeting
// must then agree on who is current.
class GreetingAfterDeleteRunTest : public blindplay::PlayerListRunTest {
protected:
    static std::wstring Greeting(Screens::CMainMenuScreen& menu)
    {
        // A missing label reads as empty text, which would pass the check that Bertram is gone;
        // the checks that a name is present catch it.
        const auto label = menu.GetRole<Core::CLabel>(L"Label");
        return label ? label->GetText() : std::wstring();
    }
};

TEST_F(GreetingAfterDeleteRunTest, TheGreetingLeavesTheDeletedPlayerAtOnce)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    State::CProfileManager::Instance().SelectProfile(L"Bertram", false);
    // The test refreshes the greeting only here, so the change after the delete must come from the
    // program itself.
    menu->UpdateGreeting();
    ASSERT_NE(Greeting(*menu).find(L"Bertram"), std::wstring::npos);

    Core::THolder<CChangePlayerScreen> players;
    ASSERT_NO_FATAL_FAILURE(PressDelete(*menu, L"Bertram", players));
    const auto question = players->GetDeleteConfirm();
    ASSERT_TRUE(question);
    question->OnYes(nullptr, {}, {});
    RunFrames(20);
    ASSERT_FALSE(players->GetListBox()->Contains(L"Bertram"));
    SavePngIfAsked("greeting-after-delete");
    EXPECT_EQ(Greeting(*menu).find(L"Bertram"), std::wstring::npos)
        << "the greeting behind the list still names the deleted player";
    // Whoever became current is asked of the manager, not assumed.
    const std::wstring now = State::CProfileManager::Current().displayName;
    ASSERT_TRUE(players->GetListBox()->Contains(now));
    EXPECT_NE(Greeting(*menu).find(now), std::wstring::npos) << "the greeting does not name the player now chosen";
    Settle();
}

} // namespace
