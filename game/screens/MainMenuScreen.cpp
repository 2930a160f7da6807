#include "game/screens/MainMenuScreen.h"
#include "game/screens/IcebergsBase.h"
#include "anims/registry/TextureTable.h"
#include "state/ShellHooks.h"
#include "state/CheatClass.h"
#include "state/ProfileManager.h"
#include "core2/ContainerRImplement.h"
#include "core2/InputManager.h"
#include "core2/SetVisibleAction.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/Xml/XmlDocument.h"
#include "core2/Xml/XmlElement.h"
#include "core2/Xml/XmlException.h"
#include "game/scene/ActionChain.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/scene/MusicPlayer.h"
#include "game/screens/NextScreens.h"
#include <algorithm>
#include <utility>

using namespace ISpy;
using namespace State;

using namespace Core;

namespace Screens {

namespace {

constexpr float kMenuPopupSeconds = 0.3f;
constexpr float kPartsOutSeconds = 0.3f;
constexpr float kPartsInSeconds = 0.2f;
constexpr std::int32_t kIcebergBlendSrc = 1, kIcebergBlendDst = 6;
constexpr int kNoIceberg = -1;
constexpr const wchar_t* kMenuButtons[] = {L"ButtonPlay", L"ButtonOption", L"ChangeUserButton", L"ButtonBonus",
                                           L"ButtonExit"};

const char* const kLogoFile = "images\\Logo.xml";

CMainMenuScreen::RandomFunction& IcebergRandom()
{
    static CMainMenuScreen::RandomFunction random = &std::rand;
    return random;
}

struct CheatRow {
    wchar_t key;
    const char* location;
    std::int32_t chapter;
};

// The start of each chapter, and the dialog test scene.
constexpr CheatRow kCheatRows[] = {
    {L'0', "ProfessorsRoom", 0},
    {L'1', "ControlRoom", 1},
    {L'2', "ThirdClassGeneralRoom", 2},
    {L'3', "FirstClassStaircase", 3},
    {L'4', "ForecastleWellDeck", 4},
    {L'5', "FirstClassParlorSuite", 5},
    {L'6', "SmokeRoom", 6},
    {L'D', "Dialogs", 0},
    {L'd', "Dialogs", 0},
};

} // namespace

THolder<CMainMenuScreen> CMainMenuScreen::Create() { return Anims::CreateLayout<CMainMenuScreen>(kLayout); }

THolder<CMainMenuScreen> CMainMenuScreen::CreateStepwise()
{
    return Anims::CreateLayout<CMainMenuScreen>(kLayout, true);
}

const std::vector<std::wstring>& CMainMenuScreen::BonusHiddenParts()
{
    static const std::vector<std::wstring> parts = {L"ButtonBonus",      L"ButtonExit", L"ButtonOption", L"ButtonPlay",
                                                    L"ChangeUserButton", L"Label",      L"Logo"};
    return parts;
}

void CMainMenuScreen::SetRandomFunction(RandomFunction random) { IcebergRandom() = random ? random : &std::rand; }

// Only the first "Logo" counts, and only the exact "Professor" with the exact "yes"; a file that
// cannot be read leaves the value as it was.
void CMainMenuScreen::ReadLogoFile()
{
    try {
        Xml::CXmlDocument doc;
        doc.LoadFile(kLogoFile);
        const Xml::CXmlElement logo = doc.FirstChildElement("Logos").FirstChildElement("Logo");
        if (logo.GetAttributeOrDefault("name", "") == "Professor")
            showProfessorLogo = logo.GetAttributeOrDefault("show", "no") == "yes";
    } catch (const Xml::CXmlException&) {}
}

void CMainMenuScreen::Init()
{
    if (!logoFileRead) {
        logoFileRead = true;
        ReadLogoFile();
    }
    if (THolder<CComponent> professor = GetRole<CComponent>(L"professor")) professor->SetVisible(showProfessorLogo);
    // Closing this menu frees its pictures; the loading screen's copy is never initialised, so
    // its pictures stay loaded for this one.
    SetForceRemoveFlag(true);
    CLayoutScreenBase::Init();
    UpdateGreeting();
    const auto bind = [this](const wchar_t* part, auto handler) {
        DialogPattern::BindButton(GetRole<UI::CControlBase>(part), MakeDelegate(this, handler));
    };
    bind(L"ChangeUserButton", &CMainMenuScreen::OnProfiles);
    SetPositionXY(512.0f, 384.0f);
    bind(L"ButtonPlay", &CMainMenuScreen::OnPlay);
    bind(L"ButtonOption", &CMainMenuScreen::OnOptions);
    bind(L"ButtonExit", &CMainMenuScreen::OnExit);
    bind(L"ButtonBonus", &CMainMenuScreen::OnBonus);
    if (THolder<CIcebergsBase> icebergs = GetRole<CIcebergsBase>(L"IceBergs"))
        icebergs->GetFinishedEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnIcebergsLoop));
    for (const Anims::TextureId id : {Anims::TextureId::ui_mainmenu_iceberg1, Anims::TextureId::ui_mainmenu_iceberg2,
                                      Anims::TextureId::ui_mainmenu_iceberg3})
        m_icebergTextures.push_back(Anims::GetTextureEntry(id));
    FillIcebergPlaces();
    AddCheatNotice();
}

THolder<UI::CControlBase> CMainMenuScreen::WayOut() { return GetRole<UI::CControlBase>(L"ButtonExit"); }

// Typing the cheat word draws nothing of what was typed; this line alone tells that it worked.
void CMainMenuScreen::AddCheatNotice()
{
    const THolder<CLabel> greeting = GetRole<CLabel>(L"Label");
    if (!greeting || !greeting->GetFont()) return;
    m_cheatNotice = CLabel::CreateWithBlendType(greeting->GetFont(), std::wstring(), 0, 0xFFFFE070, CLabel::AlignCenter,
                                                CLabel::AlignTop, 0.0f, true, false);
    m_cheatNotice->SetPositionXY(0.0f, -370.0f);
    m_cheatNotice->SetLayer(1000);
    m_cheatNotice->SetVisible(false);
    AddChild(THolder<CComponent>(m_cheatNotice));
    m_cheatModeShown = CCheatClass::Instance().IsCheatMode();
}

// A cheat key changes nothing on the menu itself; the notice line says what it did.
void CMainMenuScreen::ShowNotice(const std::wstring& text)
{
    if (!m_cheatNotice) return;
    m_cheatNotice->SetText(text);
    m_cheatNotice->SetVisible(true);
    m_cheatNoticeLeft = kCheatNoticeSeconds;
}

void CMainMenuScreen::UpdateCheatNotice(float dt)
{
    if (!m_cheatNotice) return;
    const bool on = CCheatClass::Instance().IsCheatMode();
    if (on != m_cheatModeShown) {
        m_cheatModeShown = on;
        ShowNotice(GetText(on ? L"CheatModeOn" : L"CheatModeOff", L"UI"));
        return;
    }
    if (m_cheatNoticeLeft <= 0.0f) return;
    m_cheatNoticeLeft -= dt;
    if (m_cheatNoticeLeft <= 0.0f) m_cheatNotice->SetVisible(false);
}

void CMainMenuScreen::UpdateGreeting()
{
    THolder<CLabel> greeting = GetRole<CLabel>(L"Label");
    if (!greeting) return;
    // A developer start may come with no named player: a greeting with an empty name reads broken.
    const std::wstring& name = CProfileManager::Current().displayName;
    m_greetedName = name;
    greeting->SetText(name.empty() ? GetText(L"GreetingNoName", L"UI")
                                   : FormatWithWString(GetText(L"GreatingsText", L"UI"), name));
}

// A place whose draw repeats the one before stays empty, so neighbours never show the same picture.
void CMainMenuScreen::FillIcebergPlaces()
{
    const THolder<CIcebergsBase> icebergs = GetRole<CIcebergsBase>(L"IceBergs");
    if (!icebergs || m_icebergTextures.empty()) return;
    int previous = kNoIceberg;
    for (const THolder<CComponent>& place : icebergs->GetIcebergPlaces()) {
        const int r = IcebergRandom()() % static_cast<int>(m_icebergTextures.size());
        const THolder<CContainer> container = DynamicCast<CContainer>(place);
        const THolder<CTextureResource>& texture = m_icebergTextures[static_cast<std::size_t>(r)];
        if (r == previous || !container || !texture) continue;
        THolder<CSprite> sprite = CSprite::Create(texture, kIcebergBlendSrc, kIcebergBlendDst, 0xFFFFFFFF);
        sprite->SetScaleXY(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
        container->AddChild(THolder<CComponent>(sprite));
        previous = r;
    }
}

void CMainMenuScreen::OnIcebergsLoop(THolder<CAnimation>)
{
    if (const THolder<CIcebergsBase> icebergs = GetRole<CIcebergsBase>(L"IceBergs"))
        for (const THolder<CComponent>& place : icebergs->GetIcebergPlaces())
            if (const THolder<CContainer> container = DynamicCast<CContainer>(place)) {
                const CContainer::ChildList children = container->GetChildren();
                for (const THolder<CComponent>& child : children)
                    child->Remove(false); // the three pictures stay loaded for the next pass
            }
    FillIcebergPlaces();
}

// A dialog or a transition disables the menu; its own fades go on all the same.
void CMainMenuScreen::Tick(const float& dt)
{
    // Decided before the tick: an action that disables the menu must not run twice this frame.
    const bool enabled = IsEnabled();
    const THolder<UI::CScreenBase> keep = SelfScreen(); // the tick's actions may close the menu
    CLayoutScreenBase::Tick(dt);
    if (!enabled) UpdateActions(dt);
    UpdateCheatNotice(dt);
    // The player list over the menu may delete the greeted player: the greeting follows at once.
    if (CProfileManager::Current().displayName != m_greetedName) UpdateGreeting();
}

// The menu takes no click while its opening fade runs; a player who presses one of its buttons
// then would see nothing happen, so the press is kept for the moment the menu is shown.
void CMainMenuScreen::ProcessMouse(const Vector2& point)
{
    if (!IsEnabled() && !m_shownOnce && Input::GetInputManager().IsKeyDown(Input::KeyLButton)) {
        for (const wchar_t* role : kMenuButtons)
            if (const THolder<UI::CControlBase> button = GetRole<UI::CControlBase>(role);
                button && button->IsVisible() && button->TakesPoint(point))
                m_pressedEarly = role;
    }
    if (m_hoversHeld && point == m_hoversHeldAt && !Input::GetInputManager().IsKeyDown(Input::KeyLButton)) {
        DropHovers();
        return;
    }
    m_hoversHeld = false;
    CLayoutScreenBase::ProcessMouse(point);
}

void CMainMenuScreen::HoldHovers()
{
    m_hoversHeld = true;
    m_hoversHeldAt = Input::GetInputManager().GetMousePosition();
}

// A button asked about a point off the screen leaves its hover, with its look and events.
void CMainMenuScreen::DropHovers()
{
    constexpr Vector2 kNowhere{-10000.0f, -10000.0f};
    for (const wchar_t* role : kMenuButtons)
        if (const THolder<UI::CControlBase> button = GetRole<UI::CControlBase>(role); button && button->IsHovered())
            button->ProcessMouse(kNowhere);
}

void CMainMenuScreen::OnShown()
{
    CLayoutScreenBase::OnShown();
    if (m_shownOnce) {
        HoldHovers(); // back from the options
        return;
    }
    m_shownOnce = true;
    const std::wstring pressed = std::exchange(m_pressedEarly, std::wstring());
    const THolder<UI::CControlBase> button = pressed.empty() ? nullptr : GetRole<UI::CControlBase>(pressed);
    // Answered as the click it was: whatever the button is bound to.
    if (button) button->GetClickEvent().Invoke(button, Vector2{}, Input::KeyLButton);
}

void CMainMenuScreen::OnClose()
{
    CLayoutScreenBase::OnClose();
    // The loading screen's copy closes without Init, perhaps before its band is even built.
    if (THolder<CIcebergsBase> icebergs = GetRole<CIcebergsBase>(L"IceBergs"))
        icebergs->GetFinishedEvent().Remove(MakeDelegate(this, &CMainMenuScreen::OnIcebergsLoop));
    m_icebergTextures.clear();
    m_playerDialog = nullptr; // they remember this screen as their owner
    m_bonusDialog = nullptr;
    m_cheatNotice = nullptr;
}

void CMainMenuScreen::OnPlay(THolder<UI::CControlBase> sender, const Vector2& point, Input::Key key)
{
    ProfileRecord& profile = CProfileManager::Current();
    if (profile.gameCompleted) {
        OnProfiles(sender, point, key);
        return;
    }
    if (const std::optional<std::string> owed = OwedCutScene(profile)) {
        // Closed during a cut scene (a room's opening one or one a room started): it plays again
        // from its start (the ending leads to the credits).
        PlayCutScene(*owed);
        return;
    }
    if (const std::optional<std::string> opening = BeginOpeningCutScene(profile)) {
        PlayCutScene(*opening);
        return;
    }
    if (std::find(profile.visitedLocations.begin(), profile.visitedLocations.end(), profile.location) ==
        profile.visitedLocations.end())
        profile.visitedLocations.push_back(profile.location);
    ChangeScreen(SelfScreen(), GameScreenFactory(), CreateFadeEffect(), true);
}

void CMainMenuScreen::PlayCutScene(const std::string& name)
{
    CurrentCutSceneName() = name;
    MusicPlayer::Instance().SetMode(2);
    ChangeScreen(SelfScreen(), CutSceneScreenFactory(), CreateFadeEffect(), true);
}

// The options dialog shares the menu's scene and answers nothing the menu needs to hear.
void CMainMenuScreen::OnOptions(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    QueueScreenChangeEx(SelfScreen(), ContainerRImplement<COptionsScreen>::Make(), SelfScreen(),
                        CreateHideEffect(false, true, kMenuPopupSeconds, true), false);
}

void CMainMenuScreen::OnProfiles(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    m_playerDialog = PushDialog<CChangePlayerScreen>(SelfScreen());
    m_playerDialog->GetCloseEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnDialogClosed));
    ShowDialogWithFade(SelfScreen(), THolder<UI::CScreenBase>(m_playerDialog));
}

void CMainMenuScreen::OnBonus(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    m_bonusDialog = PushDialog<CBonusScreen>(SelfScreen());
    m_bonusDialog->GetCloseEvent().Add(MakeDelegate(this, &CMainMenuScreen::OnDialogClosed));
    for (const std::wstring& name : BonusHiddenParts())
        if (const THolder<CComponent> part = GetRole<CComponent>(name)) {
            THolder<CActionBase> fade = AddAction(ISpy::MakeAlphaFade(part, kPartsOutSeconds, 1.0f, 0.0f));
            fade->AddFollowUp(CSetVisibleAction::Create(part, false));
        }
    ShowDialogWithFade(SelfScreen(), THolder<UI::CScreenBase>(m_bonusDialog));
}

void CMainMenuScreen::OnExit(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    CShellHooks::Instance().RequestExit();
}

// The player list may close with no named player (its last one deleted): the menu still greets
// the current profile and comes back enabled.
void CMainMenuScreen::OnDialogClosed(THolder<UI::CControlBase> dialog)
{
    if (!dialog) return;
    HoldHovers();
    if (dialog == THolder<UI::CControlBase>(m_playerDialog)) {
        UpdateGreeting();
        SetEnabled(true);
        m_playerDialog = nullptr;
        return;
    }
    if (dialog != THolder<UI::CControlBase>(m_bonusDialog)) return;
    for (const std::wstring& name : BonusHiddenParts())
        if (const THolder<CComponent> part = GetRole<CComponent>(name)) {
            part->SetAlpha(0.0f);
            THolder<CActionBase> show = AddAction(CSetVisibleAction::Create(part, true));
            show->AddFollowUp(ISpy::MakeAlphaFade(part, kPartsInSeconds, 0.0f, 1.0f));
        }
    m_bonusDialog = nullptr;
}

// Cheat mode: a key moves the current profile to the start of a chapter (Play then starts it);
// any key also opens the map and the journal.
void CMainMenuScreen::OnChar(wchar_t character)
{
    if (!CCheatClass::Instance().IsCheatMode() || !IsEnabled()) return;
    ProfileRecord& profile = CProfileManager::Current();
    for (const CheatRow& row : kCheatRows)
        if (row.key == character) {
            profile.location = row.location;
            profile.chapter = row.chapter;
            ShowNotice(row.chapter == 0 && row.key != L'0'
                           ? GetText(L"CheatDialogsChosen", L"UI")
                           : FormatWithWString(GetText(L"CheatChapterChosen", L"UI"), std::wstring(1, row.key)));
        }
    if (character == L'T' || character == L't') {
        profile.itemListUnlimited = profile.itemListUnlimited ? 0 : 1;
        ShowNotice(GetText(L"CheatListLimit", L"UI"));
    }
    profile.mapAvailable = 1;
    profile.journalAvailable = 1;
}

} // namespace Screens
