// The player list.
#include "blind-play/PlayerListRun.h"
#include "core2/Label.h"
#include "core2/Rect.h"

#include <gtest/gtest.h>
#include <string>

// The player list's delete question lies below the list: the names stay to be read while the
// question is asked, the player it deletes lit among them.
namespace {

using Screens::CChangePlayerScreen;

class DeleteQuestionNamesThePlayerRunTest : public blindplay::PlayerListRunTest {
protected:
    // Whether the question's box lies over a row of the list.
    static bool CoversARow(CChangePlayerScreen& players, Core::CComponent& question)
    {
        const Core::Rect box = question.GetBounds();
        for (const auto& row : players.GetListBox()->GetRows()) {
            const Core::Rect r = row->GetBounds();
            if (r.left < box.right && box.left < r.right && r.top < box.bottom && box.top < r.bottom) return true;
        }
        return false;
    }
};

TEST_F(DeleteQuestionNamesThePlayerRunTest, TheQuestionLeavesTheChosenPlayerToBeRead)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    Core::THolder<CChangePlayerScreen> players;
    ASSERT_NO_FATAL_FAILURE(PressDelete(*menu, L"Bertram", players));
    const auto question = players->GetDeleteConfirm();
    ASSERT_TRUE(question && question->GetMessageLabel());
    EXPECT_EQ(players->GetListBox()->GetSelectedText(), L"Bertram")
        << "the list does not keep the player it deletes chosen";
    ASSERT_FALSE(players->GetListBox()->GetRows().empty());
    EXPECT_FALSE(CoversARow(*players, *question)) << "the question covers the list";
    SavePngIfAsked("delete-question");
    // Answered No, as the player leaves it: the program then closes as usual.
    question->OnNo(nullptr, {}, {});
    RunFrames(20);
    Settle();
}

} // namespace

// The title's greeting behind the player list never names a player the list has just deleted: it
// follows at once, before the list's OK.
namespace {

using Screens::CChangePlayerScreen;

class GreetingAfterDeleteRunTest : public blindplay::PlayerListRunTest {
protected:
    static std::wstring Greeting(Screens::CMainMenuScreen& menu)
    {
        const auto label = menu.GetRole<Core::CLabel>(L"Label");
        return label ? label->GetText() : std::wstring();
    }
};

TEST_F(GreetingAfterDeleteRunTest, TheGreetingLeavesTheDeletedPlayerAtOnce)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    State::CProfileManager::Instance().SelectProfile(L"Bertram", false);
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
    const std::wstring now = State::CProfileManager::Current().displayName;
    ASSERT_TRUE(players->GetListBox()->Contains(now));
    EXPECT_NE(Greeting(*menu).find(now), std::wstring::npos) << "the greeting does not name the player now chosen";
    Settle();
}

} // namespace
