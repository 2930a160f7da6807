#include "game/screens/ChangePlayerScreen.h"
#include "state/EngineState.h"
#include "state/ProfileManager.h"
#include "core2/FontCache.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/DialogPattern.h"
#include "platform/EngineInterface.h"
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

using namespace State;

using namespace Core;

namespace Screens {

namespace {

// The delete question's middle: its top clears the list's last row.
constexpr float kDeleteQuestionY = 578.0f;
// The line under the buttons that says why a press did nothing, or what a chosen player's state
// means: in the dialogs' small type, gold on the dialog's dark face.
constexpr char kNoteFont[] = "fonts/DialogText.bin";
constexpr std::uint32_t kNoteColour = 0xFFFFE08Au;
constexpr float kNoteTop = 170.0f, kNoteWidth = 400.0f;

// Newest first. Equal stamps keep the later profile first, so a profile made within the same
// second as another still lands on top, and none is lost.
std::vector<std::wstring> NamesNewestFirst()
{
    std::vector<std::pair<std::int64_t, std::wstring>> rows;
    for (const auto& [name, profile] : CProfileManager::Instance().GetProfiles())
        if (!name.empty()) rows.emplace_back(profile.resetTime, name);
    std::reverse(rows.begin(), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::wstring> names;
    for (auto& row : rows)
        names.push_back(std::move(row.second));
    return names;
}

} // namespace

void CChangePlayerScreen::Init()
{
    CDialogBase::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, true);
    DialogPattern::BindButton(GetOkButton(), MakeDelegate(this, &CChangePlayerScreen::OnOk));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"OkButton"), L"BtnOk");
    DialogPattern::BindButton(GetNewButton(), MakeDelegate(this, &CChangePlayerScreen::OnNew));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"NewButton"), L"BtnNew");
    DialogPattern::BindButton(GetDeleteButton(), MakeDelegate(this, &CChangePlayerScreen::OnDelete));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"DeleteButton"), L"BtnDelete");
    FillList(CProfileManager::Instance().GetCurrentProfile().displayName);
    UpdateDeleteButton();
    AddNote();
}

THolder<UI::CControlBase> CChangePlayerScreen::WayOut() { return GetRole<UI::CControlBase>(L"OkButton"); }

void CChangePlayerScreen::AddNote()
{
    if (m_note) return;
    m_note = CLabel::Create(GetFont(kNoteFont), L"", 1, 6, kNoteColour, CLabel::AlignCenter, CLabel::AlignTop,
                            kNoteWidth, true, true);
    if (!m_note) return;
    m_note->SetPositionXY(0.0f, kNoteTop);
    m_note->SetLayer(2);
    AddChild(THolder<CComponent>(m_note));
}

// Says what the buttons cannot: a player whose voyage is over is told what to do, and with one
// player left a line says why Delete is greyed, under the voyage's line when both hold (its greyed
// look is its pressed plate, which would otherwise read as lit).
void CChangePlayerScreen::UpdateNote()
{
    const THolder<UI::CListBox> list = GetListBox();
    if (!m_note || !list) return;
    const std::wstring chosen = list->GetSelectedText();
    const auto& profiles = CProfileManager::Instance().GetProfiles();
    const auto found = chosen.empty() ? profiles.end() : profiles.find(chosen);
    std::wstring text;
    if (found != profiles.end() && found->second.gameCompleted)
        text = FormatWithWString(GetText(L"VoyageOver", L"UI"), chosen);
    if (list->GetItemCount() <= 1) text += (text.empty() ? L"" : L"\n") + GetText(L"LastPlayerKept", L"UI");
    if (text != m_note->GetText()) m_note->SetText(text);
}

void CChangePlayerScreen::OnUpdate(const float& dt)
{
    CDialogBase::OnUpdate(dt);
    // The window mode may change outside the options (a shortcut the engine handles itself).
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const bool windowed = EngineWindowed();
    if (windowed == (profile.fullScreen != 0)) profile.fullScreen = windowed ? 0 : 1;
    UpdateNote();
}

void CChangePlayerScreen::Remove(bool unloadTextures)
{
    // Each dialog remembers this screen as its owner: let go of them so neither keeps the other.
    m_newProfileEditor = nullptr;
    m_deleteConfirm = nullptr;
    m_existsMessage = nullptr;
    m_note = nullptr;
    CDialogBase::Remove(unloadTextures);
}

void CChangePlayerScreen::FillList(const std::wstring& selectName)
{
    const THolder<UI::CListBox> list = GetListBox();
    if (!list) return;
    list->Clear();
    list->BeginUpdate();
    for (const std::wstring& name : NamesNewestFirst())
        list->AddItem(name);
    list->EndUpdate(true);
    list->SelectItem(selectName);
}

void CChangePlayerScreen::UpdateDeleteButton()
{
    const THolder<UI::CListBox> list = GetListBox();
    if (THolder<UI::CButton> button = GetDeleteButton()) button->SetEnabled(list && list->GetItemCount() > 1);
}

void CChangePlayerScreen::OnOk(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    const THolder<UI::CListBox> list = GetListBox();
    CProfileManager::Instance().SelectProfile(list ? list->GetSelectedText() : std::wstring(), true);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

void CChangePlayerScreen::OnNew(THolder<UI::CControlBase>, const Vector2&, Input::Key) { OpenNameEditor(L""); }

void CChangePlayerScreen::Subscribe(UI::CControlBase& dialog)
{
    dialog.GetCloseEvent().Add(MakeDelegate(static_cast<UI::CScreenBase*>(this), &UI::CScreenBase::OnDialogClosed));
}

void CChangePlayerScreen::OpenNameEditor(const std::wstring& name)
{
    m_newProfileEditor = PushDialog<CEditPlayerScreen>(SelfScreen());
    Subscribe(*m_newProfileEditor);
    m_newProfileEditor->SetName(name);
    ShowSubDialog(SelfScreen(), THolder<UI::CScreenBase>(m_newProfileEditor));
}

void CChangePlayerScreen::OnDelete(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    m_deleteConfirm = PushDialogWithOwnScene<CConfirmScreen>();
    Subscribe(*m_deleteConfirm);
    // Below the list, over the buttons it has disabled: the chosen name stays lit in the list while
    // the question asks about it.
    m_deleteConfirm->SetPositionXY(512.0f, kDeleteQuestionY);
    if (THolder<CLabel> text = m_deleteConfirm->GetMessageLabel())
        text->SetText(GetText(L"DeleteProfileConfirm", L"UI"));
    SetEnabled(false);
}

void CChangePlayerScreen::ShowExistsMessage(const std::wstring& name)
{
    m_existsMessage = PushDialog<CMessageScreen>(SelfScreen());
    Subscribe(*m_existsMessage);
    if (THolder<CLabel> text = m_existsMessage->GetMessageLabel())
        text->SetText(FormatWithWString(GetText(L"ProfileExists", L"UI"), name));
    ShowSubDialog(SelfScreen(), THolder<UI::CScreenBase>(m_existsMessage));
}

void CChangePlayerScreen::OnDialogClosed(THolder<UI::CControlBase> dialog)
{
    if (dialog && dialog == THolder<UI::CControlBase>(m_newProfileEditor))
        OnEditorClosed();
    else if (dialog && dialog == THolder<UI::CControlBase>(m_deleteConfirm))
        OnDeleteConfirmClosed();
    else if (dialog && dialog == THolder<UI::CControlBase>(m_existsMessage)) {
        m_existsMessage = nullptr;
        OpenNameEditor(m_pendingName);
    }
    UpdateDeleteButton();
}

void CChangePlayerScreen::OnEditorClosed()
{
    if (m_newProfileEditor->GetResult() == UI::DialogResult::Ok) {
        m_pendingName = m_newProfileEditor->GetName();
        const THolder<UI::CListBox> list = GetListBox();
        if (list && list->Contains(m_pendingName)) {
            ShowExistsMessage(m_pendingName);
        } else {
            CProfileManager::Instance().CreateProfile(m_pendingName, false);
            FillList(m_pendingName);
        }
    }
    m_newProfileEditor = nullptr;
}

void CChangePlayerScreen::OnDeleteConfirmClosed()
{
    SetEnabled(true);
    if (m_deleteConfirm->GetResult() == UI::DialogResult::Yes) {
        const THolder<UI::CListBox> list = GetListBox();
        if (list) {
            CProfileManager::Instance().DeleteProfile(list->GetSelectedText());
            list->RemoveSelectedItem();
        }
    }
    m_deleteConfirm = nullptr;
}

} // namespace Screens
