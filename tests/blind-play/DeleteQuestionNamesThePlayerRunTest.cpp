// The player list's delete question names the player it deletes and lies below the list: the
// names stay to be read while the question is asked.
#include "blind-play/ScreenPixels.h"
#include "core2/Rect.h"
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

class DeleteQuestionNamesThePlayerRunTest : public gamescreentest::ScreenRunTest {
protected:
    void SetUp() override
    {
        ScreenRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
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

TEST_F(DeleteQuestionNamesThePlayerRunTest, TheQuestionNamesThePlayerAndLeavesTheListToBeRead)
{
    StartProgram();
    for (const wchar_t* name : {L"Anna", L"Bertram"})
        State::CProfileManager::Instance().CreateProfile(name, false);
    const auto menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    menu->OnProfiles(nullptr, {}, {});
    const auto players = WaitFor<CChangePlayerScreen>();
    ASSERT_TRUE(players && players->GetListBox());
    players->GetListBox()->SelectItem(L"Bertram");
    RunFrames(5);

    ASSERT_TRUE(ClickNamed(L"DeleteButton"));
    RunFrames(20);
    const auto question = players->GetDeleteConfirm();
    ASSERT_TRUE(question && question->GetMessageLabel());
    EXPECT_NE(question->GetMessageLabel()->GetText().find(L"Bertram"), std::wstring::npos)
        << "the question does not name the player it deletes";
    ASSERT_FALSE(players->GetListBox()->GetRows().empty());
    EXPECT_FALSE(CoversARow(*players, *question)) << "the question covers the list";
    SavePngIfAsked("delete-question");
    // Answered No, as the player leaves it: the program then closes as usual.
    question->OnNo(nullptr, {}, {});
    RunFrames(20);
    Settle();
}

} // namespace
