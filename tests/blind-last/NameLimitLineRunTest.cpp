// The name editor tells a full field why it takes no more letters: a name of 12 letters shows the
// limit under the buttons, a shorter one shows nothing, and Backspace from a full field clears it.
#include "support/PlayerListRun.h"
#include "core2/TextTable.h"
#include "game/screens/EditPlayerScreen.h"
#include "platform/EngineKeys.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NameLimitLineRunTest : public blindplay::PlayerListRunTest {};

TEST_F(NameLimitLineRunTest, AFullFieldSaysHowManyLettersANameHolds)
{
    StartProgram();
    const auto menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    menu->OnProfiles(nullptr, {}, {});
    const auto players = WaitFor<Screens::CChangePlayerScreen>();
    ASSERT_TRUE(players);
    RunFrames(30);
    ASSERT_TRUE(ClickNamed(L"NewButton"));
    const auto editor = RunUntilTop<Screens::CEditPlayerScreen>();
    ASSERT_TRUE(editor && editor->GetTextBox());
    RunFrames(30);
    const std::wstring limit = Core::GetText(L"NameLimit", L"UI");
    const auto shown = [&] { return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(editor), limit); };
    struct Case {
        const wchar_t* typed;
        std::size_t kept;
        bool told;
    };
    for (const Case& c :
         {Case{L"Cornelius", 9, false}, Case{L"Bartholomews", 12, true}, Case{L"Bartholomewsson", 12, true}}) {
        editor->SetName(L"");
        RunFrames(2);
        Type(c.typed);
        RunFrames(3);
        ASSERT_EQ(editor->GetTextBox()->GetText().size(), c.kept);
        EXPECT_EQ(shown() > 0.9f, c.told) << c.kept << " letters";
    }
    SavePngIfAsked("name-limit");
    PressKey(KeyBackspace);
    RunFrames(3);
    EXPECT_EQ(editor->GetTextBox()->GetText().size(), 11u);
    EXPECT_EQ(shown(), 0.0f) << "Backspace leaves the limit said";
}

} // namespace
