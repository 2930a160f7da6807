// The player list's delete question is the text "DeleteProfileConfirm" of group "UI", as it stands.
#include "support/PlayerListRun.h"
#include "core2/TextTable.h"

#include <gtest/gtest.h>

namespace {

class PlayersDeleteQuestionTest : public blindplay::PlayerListRunTest {};

TEST_F(PlayersDeleteQuestionTest, TheQuestionIsTheDeleteProfileConfirmText)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    // A fatal assertion inside a helper only returns from that helper, so the wrapper is what
    // stops this test before it dereferences an empty menu.
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    for (const wchar_t* name : {L"Bertram", L"Anna"}) {
        Core::THolder<Screens::CChangePlayerScreen> players;
        ASSERT_NO_FATAL_FAILURE(PressDelete(*menu, name, players));
        const auto question = players->GetDeleteConfirm();
        ASSERT_TRUE(question && question->GetMessageLabel());
        EXPECT_EQ(question->GetMessageLabel()->GetText(), Core::GetText(L"DeleteProfileConfirm", L"UI"));
        EXPECT_FALSE(question->GetMode());
        // Answering No and then closing the list with Ok, with frames run after each, brings the
        // second name to the same menu as the first.
        question->OnNo(nullptr, {}, {});
        RunFrames(10);
        players->OnOk(nullptr, {}, {});
        RunFrames(40);
    }
}

} // namespace
