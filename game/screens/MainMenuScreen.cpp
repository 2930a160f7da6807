#include "game/screens/MainMenuScreen.h"
#include "app/Application.h"
#include "app/ProfileManager.h"
#include "core2/StringUtils.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/Scene.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "anims/registry/TextureTable.h"
#include "core2/TextTable.h"
#include "game/screens/DialogPattern.h"
#include "game/scene/SceneRecords.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/MusicPlayer.h"
#include "game/screens/NextScreens.h"
#include "core2/UI/ScreenTransitions.h"
#include "platform/EngineInterface.h"

using namespace Core;

namespace {

constexpr float kPopupSeconds = 0.3f;

// The scene's opening cut scene comes before it once per profile; it is marked shown as it starts.
bool TakeOpeningCutScene()
{
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const std::string key = profile.location + "_" + std::to_string(profile.chapter);
    const SceneDef& def = ISpy::FindSceneDef(key);
    if (def.kind != 0 || def.nextName.empty())
        return false;
    SceneState& state = InsertKeyed(profile.scenes, key);
    if (state.visited != 0)
        return false;
    state.visited = 1;
    CurrentCutSceneName() = def.nextName;
    return true;
}

} // namespace

THolder<CMainMenuScreen> CMainMenuScreen::Create()
{
    THolder<CMainMenuScreen> screen(new CMainMenuScreen());
    return screen;
}

THolder<CMainMenuScreen> CMainMenuScreen::CreateStepwise()
{
    return THolder<CMainMenuScreen>(new CMainMenuScreen(true));
}

void CMainMenuScreen::Activate()
{
    Anims::CMainMenuScreen::Activate();
    SetPositionXY(512.0f, 384.0f);
    if (m_bound)
        return;
    m_bound = true;
    MusicPlayer::Instance().SetMode(4); // the menu track, as the title always starts it
    UpdateGreeting();
    if (THolder<UI::CButton> play = GetRole<UI::CButton>(L"ButtonPlay"))
        play->GetClickEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnPlay));
    if (THolder<UI::CButton> players = GetRole<UI::CButton>(L"ChangeUserButton"))
        players->GetClickEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnProfiles));
    if (THolder<UI::CButton> options = GetRole<UI::CButton>(L"ButtonOption"))
        options->GetClickEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnOptions));
    if (THolder<UI::CButton> exit = GetRole<UI::CButton>(L"ButtonExit"))
        exit->GetClickEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnExit));
    if (THolder<UI::CButton> bonus = GetRole<UI::CButton>(L"ButtonBonus"))
        bonus->GetClickEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnBonus));
}

void CMainMenuScreen::UpdateGreeting()
{
    if (THolder<CLabel> greeting = GetRole<CLabel>(L"Label"))
        greeting->SetText(FormatWithWString(GetText(L"GreatingsText", L"UI"),
                                            CProfileManager::Instance().GetCurrentProfile().displayName));
}

void CMainMenuScreen::OnPlay(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (m_leaving)
        return;
    m_leaving = true;
    if (CProfileManager::Instance().GetCurrentProfile().displayName.empty()) {
        OpenFirstNameEditor();
        return;
    }
    if (TakeOpeningCutScene()) {
        MusicPlayer::Instance().SetMode(2); // the short track before a cut scene
        ChangeScreen(THolder<UI::CScreenBase>(this), CutSceneScreenFactory(), CreateFadeEffect(), true);
        return;
    }
    ChangeScreen(THolder<UI::CScreenBase>(this), GameScreenFactory(), CreateFadeEffect(), true);
}

// No player yet: the editor alone, without Cancel, in place of the title; its OK makes the first
// profile and leads to the main menu.
void CMainMenuScreen::OpenFirstNameEditor()
{
    const THolder<CEditPlayerScreen> editor = PushDialogWithOwnScene<CEditPlayerScreen>();
    editor->HideCancel();
    QueueScreenChange(THolder<UI::CScreenBase>(this), THolder<UI::CScreenBase>(editor),
                      CreateHideEffect(true, true, kPopupSeconds, true), true, true);
}

void CMainMenuScreen::OnProfiles(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (m_leaving || m_playerDialog)
        return;
    m_playerDialog = PushDialog<CChangePlayerScreen>(SelfScreen());
    m_playerDialog->GetCloseEvent().Add(MakeDelegate(static_cast<UI::CScreenBase*>(this), &UI::CScreenBase::OnDialogClosed));
    QueueScreenChange(THolder<UI::CScreenBase>(this), THolder<UI::CScreenBase>(m_playerDialog),
                      CreateHideEffect(false, true, kPopupSeconds, true), false, false);
}

void CMainMenuScreen::OnOptions(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (m_leaving || m_playerDialog || m_optionsDialog)
        return;
    m_optionsDialog = PushDialog<COptionsScreen>(SelfScreen());
    m_optionsDialog->GetCloseEvent().Add(MakeDelegate(static_cast<UI::CScreenBase*>(this), &UI::CScreenBase::OnDialogClosed));
    QueueScreenChange(THolder<UI::CScreenBase>(this), THolder<UI::CScreenBase>(m_optionsDialog),
                      CreateHideEffect(false, true, kPopupSeconds, true), false, false);
}

void CMainMenuScreen::OnBonus(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (m_leaving || m_playerDialog || m_optionsDialog || m_bonusDialog)
        return;
    m_bonusDialog = PushDialog<CBonusScreen>(SelfScreen());
    m_bonusDialog->GetCloseEvent().Add(MakeDelegate(static_cast<UI::CScreenBase*>(this), &UI::CScreenBase::OnDialogClosed));
    QueueScreenChange(THolder<UI::CScreenBase>(this), THolder<UI::CScreenBase>(m_bonusDialog),
                      CreateHideEffect(false, true, kPopupSeconds, true), false, false);
}

void CMainMenuScreen::OnDialogClosed(THolder<UI::CControlBase> dialog)
{
    if (dialog && dialog == THolder<UI::CControlBase>(m_bonusDialog)) {
        m_bonusDialog = nullptr;
        return;
    }
    if (dialog && dialog == THolder<UI::CControlBase>(m_optionsDialog)) {
        m_optionsDialog = nullptr;
        return;
    }
    if (!dialog || dialog != THolder<UI::CControlBase>(m_playerDialog))
        return;
    if (!CProfileManager::Instance().GetCurrentProfile().displayName.empty())
        UpdateGreeting();
    m_playerDialog = nullptr;
}

void CMainMenuScreen::Remove(bool unloadTextures)
{
    m_playerDialog = nullptr; // they remember this screen as their owner
    m_optionsDialog = nullptr;
    m_bonusDialog = nullptr;
    Anims::CMainMenuScreen::Remove(unloadTextures);
}

void CMainMenuScreen::OnExit(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    Application::Instance().OnExitRequest();
}
