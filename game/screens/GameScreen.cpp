#include "game/screens/GameScreen.h"
#include "state/CheatClass.h"
#include "state/ProfileManager.h"
#include "core2/InputManager.h"
#include "core2/Rect.h"
#include "core2/Sprite.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/scene/ActionChain.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/GamePanel.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/scene/SceneFiles.h"
#include "game/scene/SceneLoader.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/ScriptSteps.h"
#include "game/scene/TutorialStrategy.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/MapScreen.h"
#include "game/scene/MusicPlayer.h"
#include "game/screens/NextScreens.h"
#include "game/screens/PuzzleLineEscape.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>

using namespace ISpy;
using namespace State;

using namespace Core;

namespace Screens {

using ISpy::CScreenValueData;

namespace {

using Minigames::kScreenWidth;
using Minigames::kScreenHeight;

constexpr float kReplayRemarkSeconds = 0.05f;

template <class T>
void Add(ISpy::CISpyScreen& player, THolder<T> strategy)
{
    player.AddStrategy(THolder<ISpy::CScreenStrategyBase>(std::move(strategy)));
}

// Dimmed and grey: a HUD button that stands but cannot be used here. Its parts fade, not the
// button, whose alpha the panel's track sets again each frame.
void GreyOutShutHudButton(const THolder<UI::CControlBase>& button)
{
    if (!button) return;
    constexpr float kShutAlpha = 0.45f;
    constexpr std::uint32_t kShutGrey = 0xFF8C8C8C;
    for (const THolder<CComponent>& part : button->GetChildren()) {
        if (const auto sprite = DynamicCast<CSprite>(part)) sprite->SetColor(kShutGrey);
        part->SetAlpha(kShutAlpha);
    }
}

} // namespace

void CGameScreen::Create(THolder<CGameScreen>& out)
{
    out = Anims::CreateLayout<CGameScreen>(kLayout);
    if (out) out->m_scenePending = true;
}

CGameScreen::~CGameScreen()
{
    m_player = nullptr;
    m_journal = nullptr;
    m_menu = nullptr;
}

void CGameScreen::Init()
{
    CLayoutScreenBase::Init();
    SetPositionXY(kScreenWidth / 2, kScreenHeight / 2);
    // The whole screen takes the presses; the scene player tells the HUD from the scene.
    SetHitRect(Rect(0.0f, kScreenWidth, 0.0f, kScreenHeight));
    if (THolder<UI::CControlBase> menu = HudPart(L"MenuButton"))
        menu->GetClickEvent().Add(MakeDelegate(this, &CGameScreen::OnMenuButtonClick));
}

void CGameScreen::Activate() { LoadScene(); }

THolder<Minigames::CMiniGameCoreBase> CGameScreen::OpenPuzzle() const
{
    if (!m_player) return nullptr;
    for (const auto& strategy : m_player->GetStrategies()) {
        const auto host = DynamicCast<CMinigameStrategy>(strategy);
        const THolder<Minigames::CMiniGameCoreBase> core = host ? host->GetCore() : nullptr;
        if (core && !core->IsClosed()) return core;
    }
    return nullptr;
}

THolder<UI::CControlBase> CGameScreen::WayOut()
{
    if (!m_player) return HudPart(L"MenuButton");
    // A puzzle without a way out on show keeps Escape from reaching the menu behind it.
    if (const THolder<Minigames::CMiniGameCoreBase> core = OpenPuzzle()) return core->ShownWayOut();
    for (const auto& strategy : m_player->GetStrategies())
        if (const auto inset = DynamicCast<CInsetStrategy>(strategy); inset && inset->GetInset())
            return inset->GetCloseButton();
    return HudPart(L"MenuButton");
}

bool CGameScreen::FirstDialogLineStanding() const
{
    if (!m_player) return false;
    for (const auto& strategy : m_player->GetStrategies())
        if (const auto dialog = DynamicCast<ISpy::CDialogStrategy>(strategy))
            if (const auto& window = dialog->GetDialogWindow(); window && window->FirstPageStanding()) return true;
    return false;
}

void CGameScreen::OnEscape()
{
    if (IsEnabled() && CutPuzzleLineShort(OpenPuzzle(), m_player)) return;
    // A press meant for the title before the room (which may have ended by itself just then, the
    // player's key already on its way) opens no menu over the first dialog line while it stands
    // its second, as a click then does not page it.
    if (FirstDialogLineStanding()) return;
    CLayoutScreenBase::OnEscape();
}

THolder<UI::CControlBase> CGameScreen::HudPart(const wchar_t* name) const
{
    const std::wstring wanted = name;
    THolder<CContainer> ui = DynamicCast<CContainer>(FindChild(L"UI"));
    if (!ui || wanted == L"UI") return DynamicCast<UI::CControlBase>(ui);
    THolder<CContainer> panel = DynamicCast<CContainer>(ui->FindChild(L"InventoryPanel"));
    if (!panel || wanted == L"InventoryPanel") return DynamicCast<UI::CControlBase>(panel);
    if (wanted == L"Toggle") {
        THolder<CContainer> cards = DynamicCast<CContainer>(panel->FindChild(L"Panel"));
        return cards ? DynamicCast<UI::CControlBase>(cards->FindChild(L"Toggle")) : nullptr;
    }
    return DynamicCast<UI::CControlBase>(panel->FindChild(wanted));
}

void CGameScreen::LoadScene()
{
    CLayoutScreenBase::Activate();
    if (!m_scenePending) return;
    m_scenePending = false;
    // The cut scene before the room is owed until the room has come: its last page stands through
    // the pause and the fade after it, and a program closed meanwhile plays it again.
    NoteCutSceneEnded(CProfileManager::Instance().GetCurrentProfile(), CurrentCutSceneName());
    const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const std::string key = profile.location + "_" + std::to_string(profile.chapter);
    const SceneDef& def = ISpy::FindSceneDef(key);
    const std::string dataFile = ISpy::ScenePath(key, "_1(data).xml");
    const std::string sceneFile = ISpy::ScenePath(key, "_1.xml");

    m_player = THolder<ISpy::CISpyScreen>(new ISpy::CISpyScreen(dataFile, dataFile));
    m_player->SetState(ISpy::ScreenStatePlaying);
    m_player->FlagsChangedEvent.Add(MakeDelegate(this, &CGameScreen::OnFlagsChanged));
    m_player->StateEvent.Add(MakeDelegate(this, &CGameScreen::OnScreenState));
    m_player->ChangeLocationEvent.Add(MakeDelegate(this, &CGameScreen::ChangeLocation));
    m_player->ShowHelpEvent.Add(MakeDelegate(this, &CGameScreen::OnShowHelp));
    m_player->SetHudPanel(HudPart(L"UI"));

    THolder<CSceneAnimation> scene = LoadSceneAnimation(sceneFile, dataFile, false, 1);
    if (!scene) {
        // The loader has logged the file; an empty scene would strand the player.
        LeaveScene();
        LeaveUnreadableScene();
        return;
    }
    scene->SetPositionXY(-kScreenWidth / 2, -kScreenHeight / 2);
    MarkEntered(profile.location);
    const bool hiddenObject = def.kind == 1; // any other kind plays as an adventure scene
    MusicPlayer::Instance().SetMode(hiddenObject ? 3 : 1);
    BindPanel();
    ShowMapAndJournalButtons(!hiddenObject);
    if (hiddenObject)
        AddHiddenObjectStrategies();
    else
        AddAdventureStrategies();
    m_player->Start(scene, key);
    AddChild(THolder<CComponent>(m_player->GetRoot()));
    if (!hiddenObject) ResumeMinigame();
    ReplayPendingState();
}

// Whatever way led here (the map, the title's Play, a cut scene's end), the room is now entered:
// its bonus picture shows in colour.
void CGameScreen::MarkEntered(const std::string& location)
{
    auto& visited = CProfileManager::Instance().GetCurrentProfile().visitedLocations;
    if (std::find(visited.begin(), visited.end(), location) == visited.end()) visited.push_back(location);
}

void CGameScreen::BindPanel()
{
    if (THolder<UI::CControlBase> panel = HudPart(L"Panel")) {
        panel->GetMouseEnterEvent().Add(MakeDelegate(this, &CGameScreen::OnPanelMouseEnter));
        panel->GetMouseLeaveEvent().Add(MakeDelegate(this, &CGameScreen::OnPanelMouseLeave));
    }
    if (THolder<UI::CControlBase> toggle = HudPart(L"Toggle"))
        toggle->GetClickEvent().Add(MakeDelegate(this, &CGameScreen::OnInventoryLockClick));
    if (THolder<UI::CControlBase> hint = HudPart(L"HintButton"))
        hint->GetClickEvent().Add(MakeDelegate(this, &CGameScreen::OnHintButtonClick));
}

void CGameScreen::ShowMapAndJournalButtons(bool bind)
{
    const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    THolder<UI::CControlBase> map = HudPart(L"MapButton");
    THolder<UI::CControlBase> journal = HudPart(L"JournalButton");
    if (map) map->SetVisible(profile.mapAvailable != 0);
    if (journal) journal->SetVisible(profile.journalAvailable != 0);
    if (!bind) {
        // A search is not left for the map or the journal: the two stand greyed, and a click says
        // when they open again instead of doing nothing unexplained.
        GreyOutShutHudButton(map);
        GreyOutShutHudButton(journal);
        if (map) map->GetClickEvent().Add(MakeDelegate(this, &CGameScreen::OnShutMapClick));
        if (journal) journal->GetClickEvent().Add(MakeDelegate(this, &CGameScreen::OnShutJournalClick));
        return;
    }
    if (map) map->GetClickEvent().Add(MakeDelegate(this, &CGameScreen::OnMapButtonClick));
    if (journal) journal->GetClickEvent().Add(MakeDelegate(this, &CGameScreen::OnJournalButtonClick));
    m_player->SetMapButton(map);
    m_player->SetJournalButton(journal);
}

void CGameScreen::AddAdventureStrategies()
{
    ISpy::CISpyScreen& player = *m_player;
    Add(player, ISpy::CInteractiveItemsStrategy::Create());
    Add(player, ISpy::CInventoryStrategy::Create(DynamicCast<CGamePanel>(HudPart(L"InventoryPanel"))));
    Add(player, ISpy::CInsetStrategy::Create());
    Add(player, ISpy::CAdventureHintStrategy::Create(HudPart(L"HintButton")));
    Add(player, ISpy::CDialogStrategy::Create());
    Add(player, ISpy::CMinigameStrategy::Create(HudPart(L"UI")));
    Add(player, ISpy::CTutorialStrategy::Create());
    Add(player, ISpy::CCollectItemStrategy::Create());
}

void CGameScreen::AddHiddenObjectStrategies()
{
    ISpy::CISpyScreen& player = *m_player;
    Add(player, ISpy::CInteractiveItemsStrategy::Create());
    Add(player, ISpy::CAdventureHintStrategy::Create(HudPart(L"HintButton")));
    Add(player, ISpy::CTutorialStrategy::Create());
    Add(player, ISpy::CInventoryStrategy::Create(DynamicCast<CGamePanel>(HudPart(L"InventoryPanel"))));
    Add(player, ISpy::CCollectItemStrategy::Create());
}

void CGameScreen::ResumeMinigame()
{
    const GameStateRecord& game = CProfileManager::Instance().GetCurrentProfile().gameState;
    if (game.minigameOpen == 1 && game.minigameScene == m_player->GetSceneName())
        Post(ISpy::StartMinigame, CScreenValueData(game.pendingMinigame));
}

void CGameScreen::ReplayPendingState()
{
    SceneState* state = m_player ? m_player->GetSceneState() : nullptr;
    if (!state) return;
    if (state->stateChanged) {
        state->stateChanged = 0;
        std::string event = std::move(state->stateName);
        state->stateName.clear();
        Post(ISpy::ScriptEvent, CScreenValueData(std::move(event)));
    }
    // The inset strategy writes the name while an inset is open and clears it when it closes.
    if (m_player && !state->insetName.empty()) {
        // It says what it said as the player opened it (a lock's combination, what lies inside).
        const std::string line =
            ISpy::InsetEntryLine(ISpy::FindSceneDef(m_player->GetSceneName()), *state, state->insetName);
        CScreenValueData open(state->insetName);
        open.Int = state->insetParam;
        Post(ISpy::OpenInset, std::move(open));
        // A frame later: while the scene loads, the close-up's cross is not yet where the bubble
        // must stand aside of it.
        if (!line.empty())
            ISpy::CActionChain()
                .Wait(kReplayRemarkSeconds)
                .Call([player = m_player, line] { player->SendValue(ISpy::PlayerRemark, CScreenValueData(line)); })
                .Run(m_player->GetActions());
    }
}

void CGameScreen::OnUpdate(const float& dt)
{
    const THolder<UI::CScreenBase> keep = SelfScreen(); // the actions may close this screen
    CLayoutScreenBase::OnUpdate(dt);
    const THolder<ISpy::CISpyScreen> player = m_player;
    if (!player) return;
    const Vector2 mouse = Input::GetInputManager().GetMousePosition();
    if (mouse.x != m_lastMouseX || mouse.y != m_lastMouseY) {
        m_lastMouseX = mouse.x;
        m_lastMouseY = mouse.y;
        player->OnMouseMove(mouse.x, mouse.y);
    }
    player->Update(dt);
}

void CGameScreen::OnMouseDown(const Vector2& point, Input::Key key)
{
    CLayoutScreenBase::OnMouseDown(point, key);
    // Where the button went down: a handler above may have read the pointer again since.
    if (const THolder<ISpy::CISpyScreen> player = m_player) player->OnMouseDown(point.x, point.y);
}

void CGameScreen::OnMouseUp(const Vector2& point, Input::Key key)
{
    CLayoutScreenBase::OnMouseUp(point, key);
    // Where the button went up: a handler above may have read the pointer again since.
    if (const THolder<ISpy::CISpyScreen> player = m_player) player->OnMouseUp(point.x, point.y);
}

void CGameScreen::OnChar(wchar_t ch)
{
    if (!CCheatClass::Instance().IsCheatMode() || !IsEnabled() || !m_player) return;
    if (ch == L'H' || ch == L'h')
        Post(ISpy::HintRequested, CScreenValueData(0));
    else if (ch == L'Z' || ch == L'z')
        Post(ISpy::CheatSolve, CScreenValueData(0));
}

void CGameScreen::OnClose()
{
    CLayoutScreenBase::OnClose();
    LeaveScene();
}

void CGameScreen::StoreState()
{
    CLayoutScreenBase::StoreState();
    if (m_player) m_player->StoreStrategyStates();
}

void CGameScreen::LeaveScene()
{
    StoreState(); // the save below keeps an open puzzle's board and the hint charge too
    const THolder<ISpy::CISpyScreen> player = std::move(m_player);
    if (player) {
        ISpy::CISpyScreen::SaveProgress();
        player->FlagsChangedEvent.Remove(MakeDelegate(this, &CGameScreen::OnFlagsChanged));
        player->StateEvent.Remove(MakeDelegate(this, &CGameScreen::OnScreenState));
        player->ChangeLocationEvent.Remove(MakeDelegate(this, &CGameScreen::ChangeLocation));
        player->ShowHelpEvent.Remove(MakeDelegate(this, &CGameScreen::OnShowHelp));
        player->LeaveStrategies();
        if (THolder<CContainer> root = player->GetRoot()) root->Remove(false);
    }
    m_journal = nullptr;
    m_menu = nullptr;
}

void CGameScreen::OnFlagsChanged(ISpy::CISpyScreen*) {}

void CGameScreen::Post(ISpy::ScreenValueType type, CScreenValueData data)
{
    if (const THolder<ISpy::CISpyScreen> player = m_player) player->SendValue(type, std::move(data));
}

void CGameScreen::GoTo(THolder<IContainerR> factory)
{
    if (m_leaving) return;
    m_leaving = true;
    ChangeScreen(SelfScreen(), std::move(factory), CreateFadeEffect(), true);
}

// The map only when it offers a room that can be played: a map whose open rooms all fail would
// send the player back here, and the map has no other way out.
void CGameScreen::LeaveUnreadableScene()
{
    const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const bool map =
        profile.mapAvailable != 0 && ISpy::MapOffersReadableRoom(profile, CMapScreen::ClampChapter(profile.chapter));
    GoTo(map ? MapScreenFactory() : MainMenuScreenFactory());
}

} // namespace Screens
