// Scripted: the real program over the demo content and a fresh per-user folder. A first start
// asks for a name (the editor opened in place of the title) and comes back to the title greeting
// that player; the players button lists, creates, refuses and deletes profiles; Play then starts
// the chosen player's game.
#include "support/GameRunKit.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/EditPlayerScreen.h"
#include <filesystem>

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;
using Core::UI::CScreenBase;

class PlayerDialogsRunTest : public gamescreentest::GameRunTest {
protected:
    static constexpr float kX = 512, kY = 384; // every dialog stands at the centre

    void PressEnter()
    {
        PressKey(KeyEnter);
        RunFrames(4); // a button answers a moment after its release
    }
    static std::vector<std::wstring> Rows(const CChangePlayerScreen& list)
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < list.GetListBox()->GetItemCount(); ++i)
            rows.push_back(list.GetListBox()->GetItemText(i));
        return rows;
    }
    static std::wstring Greeting(const CMainMenuScreen& title)
    {
        return title.GetRole<Core::CLabel>(L"Label")->GetText();
    }
};

TEST_F(PlayerDialogsRunTest, FirstStartNamesThePlayerThenTheListChoosesCreatesAndDeletes)
{
    // The loading screen ends a first start with the editor alone, in place of the title.
    StartApplication();
    const THolder<CEditPlayerScreen> first = RunUntilTop<CEditPlayerScreen>(2000);
    Settle();
    ASSERT_TRUE(first);
    EXPECT_EQ(Core::UI::CScreenManager::Instance().GetScreens().size(), 1u); // the loading screen went
    EXPECT_FALSE(first->GetSceneOwner());
    EXPECT_FALSE(first->GetCancelButton()->IsVisible());
    EXPECT_EQ(first->GetOkButton()->GetPosition().x, 0.0f);
    EXPECT_FALSE(first->GetOkButton()->IsEnabled());
    Type(L"  Ann ");
    EXPECT_TRUE(first->GetOkButton()->IsEnabled());
    PressEnter();
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");
    EXPECT_TRUE(std::filesystem::exists(m_dir.Str() + "/data/Quenlith/Setting"));

    // OK leads to the main-menu entry: here the title, now greeting Ann.
    const THolder<CMainMenuScreen> title = WaitFor<CMainMenuScreen>();
    ASSERT_TRUE(title);
    EXPECT_NE(Greeting(*title).find(L"Ann"), std::wstring::npos);

    ClickAt(kX, kY + 141); // the players button
    const THolder<CChangePlayerScreen> list = WaitFor<CChangePlayerScreen>();
    ASSERT_TRUE(list);
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Ann"}));
    EXPECT_FALSE(list->GetDeleteButton()->IsEnabled());

    ClickAt(kX + 6, kY + 77); // New
    ASSERT_TRUE(WaitFor<CEditPlayerScreen>());
    Type(L"Bob");
    ClickAt(kX - 78, kY + 40); // OK
    ASSERT_EQ(WaitFor<CChangePlayerScreen>(), list);
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Bob", L"Ann"}));
    EXPECT_EQ(list->GetListBox()->GetSelectedText(), L"Bob");
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");

    ClickAt(kX + 6, kY + 77);
    ASSERT_TRUE(WaitFor<CEditPlayerScreen>());
    Type(L"Ann");
    PressEnter();
    const THolder<CMessageScreen> message = WaitFor<CMessageScreen>();
    ASSERT_TRUE(message);
    EXPECT_NE(message->GetMessageLabel()->GetText().find(L"named Ann is"), std::wstring::npos);
    ClickAt(kX + 4, kY + 50); // its OK
    const THolder<CEditPlayerScreen> again = WaitFor<CEditPlayerScreen>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetTextBox()->GetText(), L"Ann");
    EXPECT_TRUE(again->GetOkButton()->IsEnabled());
    ClickAt(kX + 89, kY + 40); // Cancel
    ASSERT_EQ(WaitFor<CChangePlayerScreen>(), list);
    EXPECT_EQ(Rows(*list).size(), 2u);

    ClickAt(kX + 88, kY + 136); // Delete, "Bob" selected
    ASSERT_TRUE(WaitFor<CConfirmScreen>());
    ClickAt(kX - 78, kY + 194 + 56); // Yes, on the question below the list
    RunFrames(2);
    Settle();
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Ann"}));
    EXPECT_FALSE(list->GetDeleteButton()->IsEnabled());
    ClickAt(kX - 78, kY + 136); // OK
    ASSERT_EQ(WaitFor<CMainMenuScreen>(), title);
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");
    EXPECT_FALSE(CProfileManager::Instance().GetProfiles().contains(L"Bob"));

    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");
}

} // namespace
