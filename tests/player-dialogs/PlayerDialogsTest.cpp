// The player list and the name editor over the title: order, creation, refusal, deletion, the
// editor's OK rules and the full-screen flag.
#include "support/DialogFixture.h"
#include "anims/controls/Buttons.h"
#include "state/GameData.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/DialogPattern.h"
#include "platform/EngineInterface.h"
#include <vector>

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;
using Core::UI::CScreenBase;
using Core::UI::DialogResult;

// The helpers drive real dialogs through Press and frames, while Rows, Named and Current read the
// result from three places: the list box, the manager's records and the game data. A test that
// checks more than one of them proves that the shown rows and the stored profiles agree.
class PlayerDialogsTest : public DialogFixture {
protected:
    // Profiles made directly, each with the given stamp, the first one current.
    void MakeProfiles(const std::vector<std::pair<std::wstring, std::int64_t>>& profiles)
    {
        // The stamps are written after creation because the list sorts by resetTime, and profiles
        // made in one go would otherwise get stamps the test does not control. At least one
        // profile must be given, since front() names the current one, and no name may be empty:
        // CreateProfile refuses it.
        CProfileManager& manager = CProfileManager::Instance();
        for (const auto& [name, stamp] : profiles) {
            manager.CreateProfile(name, false);
            manager.GetProfiles().at(name).resetTime = stamp;
        }
        manager.SelectProfile(profiles.front().first, false);
    }
    THolder<CChangePlayerScreen> OpenList()
    {
        THolder<CChangePlayerScreen> list = PushDialog<CChangePlayerScreen>(Top());
        RunFrames(1);
        return list;
    }
    static std::vector<std::wstring> Rows(const CChangePlayerScreen& list)
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < list.GetListBox()->GetItemCount(); ++i)
            rows.push_back(list.GetListBox()->GetItemText(i));
        return rows;
    }
    // New, the name typed into the editor, then OK (or Cancel); frames until the list has heard.
    // The editor is handed out through `opened` when asked for.
    void EnterName(const THolder<CChangePlayerScreen>& list, const std::wstring& name, bool ok = true,
                   THolder<CEditPlayerScreen>* opened = nullptr)
    {
        // New makes the list open its editor, so GetNameEditor is asked only after the press.
        Press(list->GetNewButton());
        const THolder<CEditPlayerScreen> editor = list->GetNameEditor();
        // A failed ASSERT leaves only this helper and the test runs on, so a test that uses the
        // editor afterwards checks its own holder again.
        ASSERT_TRUE(editor);
        // Handed out before OK or Cancel is pressed: once the editor closes, the list no longer
        // returns it, and its result can be read only through a holder kept from here.
        if (opened) *opened = editor;
        editor->SetName(name);
        Settle();
        Press(ok ? editor->GetOkButton() : editor->GetCancelButton());
        Settle();
        EXPECT_FALSE(IsOpen(THolder<CScreenBase>(editor)));
    }
    // Frames until every queued screen change has run.
    void Settle()
    {
        // One frame runs even if the queue looks empty. The limit of 200 further frames ends the
        // wait should the queue never run dry.
        RunFrames(1);
        for (int i = 0; i < 200 && !TransitionQueue().GetRunningActions().empty(); ++i)
            RunFrames(1);
    }
    static std::size_t Named()
    {
        // The manager can also hold a record under the empty name, which is no row of the list, so
        // the size of the map would count too many.
        std::size_t count = 0;
        for (const auto& [name, profile] : CProfileManager::Instance().GetProfiles())
            count += name.empty() ? 0 : 1;
        return count;
    }
    static std::wstring Current() { return CGameData::Instance().currentProfileName; }
};

TEST_F(PlayerDialogsTest, ListsNewestFirstWithEqualStampsKeptAndTheCurrentSelected)
{
    // Bob (300) comes first and Ann (100) last. Cy and Dee tie at 200, and Dee, who is later both
    // in creation and by name, stands above Cy. Ann is selected because she was given first and so
    // is current, not because of her place.
    MakeProfiles({{L"Ann", 100}, {L"Bob", 300}, {L"Cy", 200}, {L"Dee", 200}});
    const THolder<CChangePlayerScreen> list = OpenList();
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Bob", L"Dee", L"Cy", L"Ann"}));
    EXPECT_EQ(list->GetListBox()->GetSelectedText(), L"Ann");
    // Delete is on while more than one row is listed; with a lone profile it is off, as the next
    // tests show.
    EXPECT_TRUE(list->GetDeleteButton()->IsEnabled());
    EXPECT_EQ(list->GetLayer(), Top()->GetLayer());
    list->FillList(L"ann"); // exact: no row
    EXPECT_EQ(list->GetListBox()->GetSelectedIndex(), -1);
}

// New is a long button, OK and Delete short ones: each carries its caption.
TEST_F(PlayerDialogsTest, TheListsButtonsCarryTheirCaptions)
{
    MakeProfiles({{L"Ann", 100}});
    const THolder<CChangePlayerScreen> list = OpenList();
    EXPECT_EQ(Caption(list->GetRole<Anims::CButtonBase>(L"OkButton")), L"OK");
    EXPECT_EQ(Caption(list->GetRole<Anims::CLongButtonBase>(L"NewButton")), L"New");
    EXPECT_EQ(Caption(list->GetRole<Anims::CButtonBase>(L"DeleteButton")), L"Delete");
}

TEST_F(PlayerDialogsTest, TheEditorsNameGoesOnTopSelectedButNotCurrent)
{
    MakeProfiles({{L"Ann", 100}});
    const THolder<CChangePlayerScreen> list = OpenList();
    EXPECT_FALSE(list->GetDeleteButton()->IsEnabled());
    THolder<CEditPlayerScreen> editor;
    // The blanks are trimmed, and "ann" differs from "Ann" by case alone, which is enough to make
    // it a new name instead of a taken one.
    EnterName(list, L"  ann ", true, &editor);
    ASSERT_TRUE(editor);
    EXPECT_EQ(static_cast<int>(editor->GetResult()), 0);
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"ann", L"Ann"}));
    EXPECT_EQ(list->GetListBox()->GetSelectedText(), L"ann");
    // Creating a profile only selects its row. The current name changes when the list's own OK is
    // pressed.
    EXPECT_EQ(Current(), L"Ann");
    EXPECT_TRUE(list->GetDeleteButton()->IsEnabled());
    // Made within the same second as the one before it, it is still on top.
    EnterName(list, L"Cy");
    EXPECT_EQ(Rows(*list).front(), L"Cy");
}

TEST_F(PlayerDialogsTest, CancelLeavesTheListAlone)
{
    MakeProfiles({{L"Ann", 100}});
    const THolder<CChangePlayerScreen> list = OpenList();
    THolder<CEditPlayerScreen> editor;
    EnterName(list, L"Bob", false, &editor);
    ASSERT_TRUE(editor);
    // Cancel leaves result 1 where OK leaves 0. The list tells the two apart by it and creates
    // nothing here.
    EXPECT_EQ(static_cast<int>(editor->GetResult()), 1);
    EXPECT_FALSE(list->GetNameEditor());
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Ann"}));
    EXPECT_EQ(Named(), 1u);
}

TEST_F(PlayerDialogsTest, ATakenNameIsNamedInTheMessageThenOfferedAgain)
{
    // " Ann" collides with "Ann" only after trimming, so the message must show the trimmed form.
    // "{0}x" looks like a text placeholder and must appear in the message exactly as it was typed.
    const struct {
        std::wstring listed, typed, shown;
    } cases[] = {{L"Ann", L" Ann", L"Ann"}, {L"{0}x", L"{0}x", L"{0}x"}};
    for (const auto& c : cases) {
        MakeProfiles({{c.listed, 100}});
        const THolder<CChangePlayerScreen> list = OpenList();
        EnterName(list, c.typed);
        const THolder<CMessageScreen> message = list->GetExistsMessage();
        ASSERT_TRUE(message);
        const std::wstring text = message->GetMessageLabel()->GetText();
        EXPECT_NE(text.find(L"named " + c.shown + L" is"), std::wstring::npos) << text;
        Press(message->GetOkButton());
        Settle();
        // Closing the message brings an editor back with the refused name in it. OK is on although
        // the name is still taken, because the button follows the text alone and the check for a
        // taken name comes after it is pressed.
        const THolder<CEditPlayerScreen> again = list->GetNameEditor();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetTextBox()->GetText(), c.shown);
        EXPECT_TRUE(again->GetOkButton()->IsEnabled());
        EXPECT_EQ(Rows(*list).size(), 1u);
        Press(again->GetCancelButton());
        Settle();
        list->Close(false);
        // Deleting the last named profile leaves a record under the empty name, so the map is
        // cleared as well and the next round starts with no records.
        CProfileManager::Instance().DeleteProfile(c.listed);
        CProfileManager::Instance().GetProfiles().clear();
    }
}

TEST_F(PlayerDialogsTest, DeleteAsksAloneAndKeepsTheLastProfile)
{
    MakeProfiles({{L"Ann", 100}, {L"Bob", 300}, {L"Cy", 200}});
    const THolder<CChangePlayerScreen> list = OpenList();
    // The steps build on one another in a single open list. No on Cy changes nothing. Yes on Cy,
    // at index 1, selects Bob at index 0 and not Ann, who moves up into index 1. Yes on Bob then
    // leaves Ann alone and selected.
    const struct {
        std::wstring selected;
        bool yes;
        std::vector<std::wstring> rows;
        std::wstring after;
    } steps[] = {{L"Cy", false, {L"Bob", L"Cy", L"Ann"}, L"Cy"},
                 {L"Cy", true, {L"Bob", L"Ann"}, L"Bob"},
                 {L"Bob", true, {L"Ann"}, L"Ann"}};
    for (const auto& step : steps) {
        list->GetListBox()->SelectItem(step.selected);
        Press(list->GetDeleteButton());
        const THolder<CConfirmScreen> confirm = list->GetDeleteConfirm();
        ASSERT_TRUE(confirm);
        // The question has no scene owner, so its layer is kConfirmLayer itself and is not added
        // to the layer of a screen below.
        EXPECT_FALSE(confirm->GetSceneOwner());
        EXPECT_EQ(confirm->GetLayer(), DialogPattern::kConfirmLayer);
        // The question asks about the chosen row, which the list keeps lit and in view.
        EXPECT_EQ(confirm->GetMessageLabel()->GetText(), Core::GetText(L"DeleteProfileConfirm", L"UI"));
        EXPECT_EQ(list->GetListBox()->GetSelectedText(), step.selected);
        EXPECT_FALSE(confirm->GetMode());
        // While the question is open the list takes no input, so the selected row cannot change
        // under it.
        EXPECT_FALSE(list->IsEnabled());
        Press(step.yes ? confirm->GetYesButton() : confirm->GetNoButton());
        EXPECT_TRUE(list->IsEnabled());
        EXPECT_FALSE(list->GetDeleteConfirm());
        EXPECT_EQ(Rows(*list), step.rows);
        EXPECT_EQ(list->GetListBox()->GetSelectedText(), step.after);
        // The count comes from the manager, so a row that vanished from the list while its record
        // stayed would fail here.
        EXPECT_EQ(Named(), step.rows.size());
    }
    EXPECT_FALSE(list->GetDeleteButton()->IsEnabled());
    Press(list->GetOkButton());
    EXPECT_EQ(Current(), L"Ann");
    Settle();
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(list)));
    EXPECT_TRUE(Top()->IsEnabled());
}

// Yes with no row selected deletes nothing and removes no row.
TEST_F(PlayerDialogsTest, DeleteWithNoRowSelectedDeletesNothing)
{
    MakeProfiles({{L"Ann", 100}, {L"Bob", 300}});
    const THolder<CChangePlayerScreen> list = OpenList();
    // With the nameless record gone, "" matches no profile, and the refill below selects nothing.
    CProfileManager::Instance().GetProfiles().erase(L"");
    list->FillList(L""); // refilled selecting no row
    ASSERT_EQ(list->GetListBox()->GetSelectedIndex(), -1);
    Press(list->GetDeleteButton());
    ASSERT_TRUE(list->GetDeleteConfirm());
    Press(list->GetDeleteConfirm()->GetYesButton());
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"Bob", L"Ann"}));
    EXPECT_EQ(Named(), 2u);
    EXPECT_EQ(Current(), L"Ann");
    EXPECT_TRUE(list->IsEnabled());
    // Delete stays on with no row selected: it depends on the number of rows, not on the
    // selection.
    EXPECT_TRUE(list->GetDeleteButton()->IsEnabled());
}

TEST_F(PlayerDialogsTest, OkMakesTheSelectedRowCurrentAndWithNoneKeepsTheCurrent)
{
    const struct {
        std::wstring selected, current;
    } cases[] = {{L"Bob", L"Bob"}, {L"", L"Ann"}};
    for (const auto& c : cases) {
        // In the second round both profiles still exist, so CreateProfile refuses them and keeps
        // their records. The stamps are set again, and SelectProfile turns the current name from
        // Bob back to Ann.
        MakeProfiles({{L"Ann", 100}, {L"Bob", 300}});
        // Without the nameless record "" names no profile, so OK without a row is refused.
        CProfileManager::Instance().GetProfiles().erase(L"");
        const THolder<CChangePlayerScreen> list = OpenList();
        list->FillList(c.selected); // "" selects no row
        EXPECT_EQ(list->GetListBox()->GetSelectedText(), c.selected);
        Press(list->GetOkButton());
        EXPECT_EQ(Current(), c.current);
        Settle();
        EXPECT_FALSE(IsOpen(THolder<CScreenBase>(list)));
    }
}

TEST_F(PlayerDialogsTest, EditorOkFollowsTheTrimmedTextAndEnterPressesIt)
{
    const THolder<CScreenBase> title = Top();
    const THolder<CEditPlayerScreen> editor = PushDialog<CEditPlayerScreen>(title);
    // An editor pushed over a screen adds kEditorLayer to that screen's layer; the first-start
    // form, with its own scene, stands at kEditorLayer alone.
    EXPECT_EQ(editor->GetLayer(), title->GetLayer() + DialogPattern::kEditorLayer);
    EXPECT_TRUE(editor->GetCancelButton()->IsVisible());
    EXPECT_TRUE(editor->GetOkButton()->HasHotKey(Core::Input::KeyEnter));
    EXPECT_EQ(editor->GetTextBox()->GetMaxLength(), 12);
    const struct {
        std::wstring text;
        bool ok;
    } cases[] = {{L"", false}, {L"   ", false}, {L"A", true}, {L" A ", true}, {L"", false}};
    // The last empty text follows an accepted one, so it also checks that OK goes off again. The
    // length is printed because blank texts could not be told apart in a failure.
    for (const auto& c : cases) {
        editor->SetName(c.text);
        EXPECT_EQ(editor->GetOkButton()->IsEnabled(), c.ok) << c.text.size();
    }
    editor->SetName(L"");
    // Thirteen letters go into a box that holds twelve: the "m" is dropped and the first twelve
    // stay.
    for (wchar_t ch : std::wstring(L"abcdefghijklm"))
        editor->GetTextBox()->OnChar(ch);
    EXPECT_EQ(editor->GetTextBox()->GetText(), L"abcdefghijkl");
    editor->SetName(L"");
    // Typing and erasing must update OK just as SetName does, so both go through the text box's
    // own handlers.
    editor->GetTextBox()->OnChar(L'x');
    EXPECT_TRUE(editor->GetOkButton()->IsEnabled());
    editor->GetTextBox()->OnKey(Core::Input::KeyBackspace);
    EXPECT_FALSE(editor->GetOkButton()->IsEnabled());
    // Enter reaches OK through the input: the result is 0 and the editor fades out.
    editor->SetName(L"Ann");
    platform::FrameInput enter;
    enter.key = Core::Input::KeyEnter;
    RunFrames(1, &enter);
    EXPECT_EQ(editor->GetResult(), DialogResult::Ok);
    Settle();
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(editor)));
    // Over the title the editor only reports its result and creates no profile; that is left to
    // whoever opened it. The first-start form in the next test creates and selects the profile
    // itself.
    EXPECT_EQ(Named(), 0u);
}

TEST_F(PlayerDialogsTest, FirstStartFormHasNoCancelAndOkMakesTheProfileCurrent)
{
    const THolder<CEditPlayerScreen> editor = PushDialogWithOwnScene<CEditPlayerScreen>();
    EXPECT_EQ(editor->GetLayer(), DialogPattern::kEditorLayer);
    editor->HideCancel();
    EXPECT_FALSE(editor->GetCancelButton()->IsVisible());
    EXPECT_FALSE(editor->GetCancelButton()->IsEnabled());
    // Without Cancel beside it, OK moves to x = 0, the middle of the dialog.
    EXPECT_EQ(editor->GetOkButton()->GetPosition().x, 0.0f);
    EXPECT_FALSE(editor->GetOkButton()->IsEnabled());
    editor->SetName(L" Ann  ");
    Press(editor->GetOkButton());
    EXPECT_EQ(editor->GetResult(), DialogResult::Ok);
    EXPECT_EQ(Current(), L"Ann");
    EXPECT_TRUE(CProfileManager::Instance().GetProfiles().contains(L"Ann"));
}

TEST_F(PlayerDialogsTest, AWindowModeChangedOutsideReachesTheFlagWithinAFrame)
{
    MakeProfiles({{L"Ann", 100}});
    const THolder<CChangePlayerScreen> list = OpenList();
    for (bool windowed : {false, true}) {
        // The engine state is set directly, past the profile manager, so the flag can only follow
        // if something reads the state during the frame. The flag is the opposite of the state:
        // windowed gives 0, full screen gives 1.
        engine->System_SetStateBool(Windowed, windowed);
        RunFrames(1);
        EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().fullScreen, windowed ? 0 : 1);
    }
}

} // namespace
