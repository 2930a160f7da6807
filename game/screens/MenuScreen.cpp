/*
 * Connects the in-game menu's buttons and option controls to their handlers once the base dialog
 * has been initialised. Resume and Exit both end in the same fade, but Exit also changes the music
 * mode and sets a result. Help stacks a further dialog on this one instead of closing it. Changes
 * to a check box or slider go straight on to the shared option code.
 */
#include "game/screens/MenuScreen.h"
#include "core2/SoundByName.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/HelpScreen.h"
#include "game/scene/MusicPlayer.h"

using namespace ISpy;

using namespace Core;

namespace Screens {

namespace {

constexpr int kMenuMusic = 4;

} // namespace

// The lookup captures this and runs at each request, not here, so no role has to exist while the
// dialog is being constructed.
CMenuScreen::CMenuScreen() : m_options([this](std::wstring_view role) { return GetRole<CComponent>(role); }) {}

CMenuScreen::~CMenuScreen() = default;

void CMenuScreen::Init()
{
    CDialogBase::Init();
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, true);
    const struct {
        const wchar_t* role;
        const wchar_t* caption;
        void (CMenuScreen::*handler)(THolder<UI::CControlBase>, const Vector2&, Input::Key);
    } buttons[] = {{L"ResumeButton", L"BtnResume", &CMenuScreen::OnResume},
                   {L"HelpButton", L"BtnHelp", &CMenuScreen::OnHelp},
                   {L"ExitButton", L"BtnExitMenu", &CMenuScreen::OnExit}};
    for (const auto& button : buttons) {
        DialogPattern::CaptionButton(GetRole<UI::CControlBase>(button.role), button.caption);
        DialogPattern::BindButton(GetRole<UI::CControlBase>(button.role), MakeDelegate(this, button.handler));
    }
    // Comes after the base Init because Load looks the controls up by role at once.
    m_options.Load(MakeDelegate(this, &CMenuScreen::OnCheckBoxChanged),
                   MakeDelegate(this, &CMenuScreen::OnSliderChanged));
}

THolder<UI::CControlBase> CMenuScreen::WayOut() { return GetRole<UI::CControlBase>(L"ResumeButton"); }

// Sets no result, which is what tells this close from Exit's Yes.
void CMenuScreen::OnResume(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

void CMenuScreen::OnExit(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    MusicPlayer::Instance().SetMode(kMenuMusic);
    PlaySoundByName("Dialog window closes", false, 0.0f);
    SetResult(UI::DialogResult::Yes);
    CloseDialogWithFade(THolder<UI::CScreenBase>(this));
}

// The help page fades in at once over the menu, which stays beneath, disabled, until help closes.
void CMenuScreen::OnHelp(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    const THolder<UI::CScreenBase> self = SelfScreen();
    ShowDialogWithFade(self, THolder<UI::CScreenBase>(PushHelpScreen(self)));
}

// The null guard means a cursor change that re-enters is not held back here, unlike in the options
// dialog.
void CMenuScreen::OnCheckBoxChanged(THolder<UI::CControlBase> control) { m_options.ApplyCheckBox(control, nullptr); }

void CMenuScreen::OnSliderChanged(THolder<UI::CControlBase> control) { m_options.ApplySlider(control); }

THolder<UI::CScreenBase> PushMenuScreen(const THolder<UI::CScreenBase>& owner)
{
    return PushDialog<CMenuScreen>(owner);
}

} // namespace Screens
