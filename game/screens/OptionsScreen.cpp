/*
 * Runs the options dialog: Init binds the buttons, loads the option controls and adds the version
 * label, and each update checks the window mode again. The credits open as a dialog above this
 * one, which stays disabled until their close event arrives. Remove drops the held dialog and
 * label before the base class cleans up.
 */
#include "game/screens/OptionsScreen.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/DialogPattern.h"

using namespace Core;

namespace Screens {

namespace {

constexpr float kVersionX = 85.0f, kVersionY = 200.0f;
constexpr float kVersionAlpha = 0.8f;
constexpr std::int32_t kVersionLayer = 1000;

} // namespace

COptionsScreen::COptionsScreen() : m_options([this](std::wstring_view role) { return GetRole<CComponent>(role); }) {}

void COptionsScreen::Init()
{
    PlaySoundByName("Dialog window appears", false, 0.0f);
    CDialogBase::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, false);
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"OkButton"), MakeDelegate(this, &COptionsScreen::OnOk));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"OkButton"), L"BtnOk");
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"CreditsButton"),
                              MakeDelegate(this, &COptionsScreen::OnCredits));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"CreditsButton"), L"BtnCredits");
    m_options.Load(MakeDelegate(this, &COptionsScreen::OnCheckBoxChanged),
                   MakeDelegate(this, &COptionsScreen::OnSliderChanged));
    // Load shows the engine's mode but leaves the profile's flag alone; this brings the flag into
    // line at once.
    m_options.FollowWindowMode();
    AddVersionLabel();
}

THolder<UI::CControlBase> COptionsScreen::WayOut() { return GetRole<UI::CControlBase>(L"OkButton"); }

void COptionsScreen::AddVersionLabel()
{
    // Built in code, not taken from the layout, and held in m_version so that GetVersionLabel can
    // return it.
    m_version = CLabel::Create(GetFont("Fonts/TopComment.bin"), GetTextByKey(L"Version.ID"), 1, 6, 0xFFFFFFFF,
                               CLabel::AlignLeft, CLabel::AlignTop, 0.0f, false, false);
    m_version->SetPositionXY(kVersionX, kVersionY);
    m_version->SetAlpha(kVersionAlpha);
    m_version->SetLayer(kVersionLayer); // a child layer counts from its parent
    AddChild(THolder<CComponent>(m_version));
}

void COptionsScreen::OnUpdate(const float& dt)
{
    CDialogBase::OnUpdate(dt);
    // Polled because the window mode can change without any control of this dialog being touched.
    m_options.FollowWindowMode();
}

// Applies no options: each change took effect when its control moved, so OK has only the result to
// set.
void COptionsScreen::OnOk(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    SetResult(UI::DialogResult::Ok);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

void COptionsScreen::OnCredits(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    // A held m_credits means the credits are still open, so a second press does nothing.
    if (m_credits) return;
    m_credits = PushDialog<CCreditsScreen>(SelfScreen());
    m_credits->GetCloseEvent().Add(MakeDelegate(this, &COptionsScreen::OnCreditsClosed));
    SetEnabled(false);
}

void COptionsScreen::OnCreditsClosed(THolder<UI::CControlBase> credits)
{
    // Ignores a close that is not from the credits held now; otherwise this dialog could be
    // enabled again beneath credits still showing.
    if (!credits || credits != THolder<UI::CControlBase>(m_credits)) return;
    m_credits = nullptr;
    SetEnabled(true);
}

void COptionsScreen::OnCheckBoxChanged(THolder<UI::CControlBase> control)
{
    // The guard is a member so that a nested call for the same dialog sees the flag set by the
    // outer one.
    m_options.ApplyCheckBox(control, &m_cursorGuard);
}

void COptionsScreen::OnSliderChanged(THolder<UI::CControlBase> control) { m_options.ApplySlider(control); }

void COptionsScreen::Remove(bool unloadTextures)
{
    m_credits = nullptr; // they remember this dialog as their owner
    m_version = nullptr;
    CDialogBase::Remove(unloadTextures);
}

} // namespace Screens
