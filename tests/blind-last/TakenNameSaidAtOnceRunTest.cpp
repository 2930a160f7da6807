// A name the player list already holds, typed in its name editor and sent with Return, is refused at
// once: the editor stays open with the refusal under its buttons, and takes the corrected name.
#include "support/PlayerListRun.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/EditPlayerScreen.h"
#include "platform/EngineKeys.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TakenNameSaidAtOnceRunTest : public blindplay::PlayerListRunTest {};

TEST_F(TakenNameSaidAtOnceRunTest, TheEditorSaysTheNameIsTakenAndStaysOpen)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    menu->OnProfiles(nullptr, {}, {});
    const auto players = WaitFor<Screens::CChangePlayerScreen>();
    ASSERT_TRUE(players && players->GetListBox());
    RunFrames(30);
    ASSERT_TRUE(ClickNamed(L"NewButton"));
    const auto editor = RunUntilTop<Screens::CEditPlayerScreen>();
    ASSERT_TRUE(editor && editor->GetTextBox());
    RunFrames(30);
    Type(L"Anna");
    RunFrames(2);
    PressKey(KeyEnter);
    RunFrames(4); // 0.2 s
    const std::wstring refusal = Core::FormatWithWString(Core::GetText(L"ProfileExists", L"UI"), L"Anna");
    const auto top = Top();
    EXPECT_EQ(top, Core::THolder<Core::UI::CScreenBase>(editor)) << "the editor did not stay open";
    EXPECT_GT(testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(top), refusal), 0.9f)
        << "the taken name is not said at once";
    SavePngIfAsked("taken-name");
    // The player corrects it in the same editor, and the list takes the new name.
    Type(L"belle");
    RunFrames(2);
    EXPECT_EQ(testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(editor), refusal), 0.0f)
        << "the refusal stays over a changed name";
    PressKey(KeyEnter);
    ASSERT_TRUE(RunUntil([&] { return Top() == Core::THolder<Core::UI::CScreenBase>(players); }, 100));
    RunFrames(10);
    EXPECT_TRUE(players->GetListBox()->Contains(L"Annabelle"));
}

} // namespace
