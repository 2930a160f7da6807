/*
 * Lets the player type a name and keeps the OK button and the limit line in step with the text.
 * The Cancel button's state doubles as the dialog's mode: while it is enabled and visible, closing
 * fades back to the owner and OK only stores its result. After HideCancel, OK also creates and
 * selects a profile, and closing leads to the main menu.
 */
#include "game/screens/EditPlayerScreen.h"
#include "state/ProfileManager.h"
#include "core2/FontCache.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/NextScreens.h"

using namespace State;

using namespace Core;

namespace Screens {

namespace {

// The line under the buttons that tells a full field why it takes no more letters.
constexpr char kLimitFont[] = "fonts/DialogText.bin";
constexpr std::uint32_t kLimitColour = 0xFFFFE08Au;
constexpr float kLimitTop = 84.0f, kLimitWidth = 380.0f;

} // namespace

void CEditPlayerScreen::Init()
{
    PlaySoundByName("Dialog window appears", false, 0.0f);
    CDialogBase::Init();
    // The last argument is false because the opening sound has already been played above.
    DialogPattern::InitDialog(*this, DialogPattern::kEditorLayer, false);
    DialogPattern::BindButton(GetOkButton(), MakeDelegate(this, &CEditPlayerScreen::OnOk));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"OkButton"), L"BtnOk");
    if (THolder<UI::CButton> ok = GetOkButton()) ok->AddHotKey(Input::KeyEnter);
    DialogPattern::BindButton(GetCancelButton(), MakeDelegate(this, &CEditPlayerScreen::OnCancel));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"CancelButton"), L"BtnCancel");
    if (THolder<UI::CTextBox> box = GetTextBox()) {
        box->GetChangedEvent().Add(MakeDelegate(this, &CEditPlayerScreen::OnTextChanged));
        // UpdateLimitLine compares with the same constant, so the line appears exactly when the
        // box is full.
        box->SetMaxLength(kMaxNameLength);
        box->SetKeepFocus(true);
    }
    AddLimitLine();
    // Sets the first state by hand, before any typing: an empty field starts with OK disabled.
    UpdateOkButton();
}

THolder<UI::CControlBase> CEditPlayerScreen::WayOut() { return GetRole<UI::CControlBase>(L"CancelButton"); }

void CEditPlayerScreen::AddLimitLine()
{
    // Keeps a repeated Init from adding a second line.
    if (m_limitLine) return;
    m_limitLine = CLabel::Create(GetFont(kLimitFont), L"", 1, 6, kLimitColour, CLabel::AlignCenter, CLabel::AlignTop,
                                 kLimitWidth, true, true);
    if (!m_limitLine) return;
    m_limitLine->SetPositionXY(0.0f, kLimitTop);
    m_limitLine->SetLayer(2);
    AddChild(THolder<CComponent>(m_limitLine));
}

void CEditPlayerScreen::UpdateLimitLine()
{
    const THolder<UI::CTextBox> box = GetTextBox();
    if (!m_limitLine || !box) return;
    // Counts the raw text, spaces included, unlike GetName: ten letters and two spaces make 12 and
    // show the line, though the name has only ten characters.
    const bool full = static_cast<std::int32_t>(box->GetText().size()) >= kMaxNameLength;
    m_limitLine->SetText(full ? GetText(L"NameLimit", L"UI") : std::wstring());
}

void CEditPlayerScreen::Remove(bool unloadTextures)
{
    // The screen's own handle to the label is let go before the base removes the screen;
    // UpdateLimitLine then does nothing.
    m_limitLine = nullptr;
    CDialogBase::Remove(unloadTextures);
}

std::wstring CEditPlayerScreen::GetName() const
{
    const THolder<UI::CTextBox> box = GetTextBox();
    return box ? Trim(box->GetText(), L" ", 3) : std::wstring();
}

void CEditPlayerScreen::SetName(const std::wstring& name)
{
    if (THolder<UI::CTextBox> box = GetTextBox()) box->SetText(name);
}

void CEditPlayerScreen::UpdateOkButton()
{
    // Tests the trimmed name, so a field holding only spaces keeps OK disabled, as does a missing
    // text box.
    if (THolder<UI::CButton> ok = GetOkButton()) ok->SetEnabled(!GetName().empty());
}

// Both flags matter: OnOk reads the enabled one to decide on making a profile, CloseEditor the
// visible one to choose where to go, so they have to change together. OK moves to the middle and
// keeps its height.
void CEditPlayerScreen::HideCancel()
{
    if (THolder<UI::CButton> cancel = GetCancelButton()) {
        cancel->SetEnabled(false);
        cancel->SetVisible(false);
    }
    if (THolder<UI::CButton> ok = GetOkButton()) ok->SetPositionXY(0.0f, ok->GetPosition().y);
}

void CEditPlayerScreen::OnTextChanged(THolder<UI::CControlBase>)
{
    UpdateOkButton();
    UpdateLimitLine();
}

void CEditPlayerScreen::OnOk(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    // Stored before closing, so that the answer is there when the owner hears of the close.
    SetResult(UI::DialogResult::Ok);
    const THolder<UI::CButton> cancel = GetCancelButton();
    // A disabled Cancel marks the first start, where no player list is waiting to create the
    // profile.
    if (cancel && !cancel->IsEnabled()) {
        const std::wstring name = GetName();
        CProfileManager& profiles = CProfileManager::Instance();
        // The profile has to exist before it can be selected by name, and the settings are applied
        // once it is current.
        profiles.CreateProfile(name, true);
        profiles.SelectProfile(name, true);
        profiles.ApplySettings();
    }
    CloseEditor();
}

void CEditPlayerScreen::OnCancel(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    SetResult(UI::DialogResult::Cancel);
    CloseEditor();
}

void CEditPlayerScreen::CloseEditor()
{
    // Read from the button rather than from the result, so OK and Cancel share one way of closing.
    const THolder<UI::CButton> cancel = GetCancelButton();
    if (cancel && cancel->IsVisible())
        CloseDialogWithFade(THolder<UI::CScreenBase>(this));
    else
        ChangeScreen(THolder<UI::CScreenBase>(this), MainMenuScreenFactory(), CreateFadeEffect(), true);
}

} // namespace Screens
