// The game screen's answers to the HUD, to the scene player's events and to its child screens.
#include "state/ProfileManager.h"
#include "core2/ContainerRImplement.h"
#include "core2/SoundByName.h"
#include "core2/UI/DialogResult.h"
#include "core2/UI/DialogScreen.h"
#include "game/screens/GameScreen.h"
#include "game/scene/SceneRecords.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/HelpScreen.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/scene/MusicPlayer.h"
#include "game/screens/NextScreens.h"
#include <algorithm>

using namespace ISpy;
using namespace State;

using namespace Core;

namespace Screens {

using ISpy::CScreenValueData;

namespace {

// Values the bus shares with other meanings under other names.
constexpr ISpy::ScreenValueType kJournalOpened = ISpy::StopLoopEffect;        // 70
constexpr ISpy::ScreenValueType kLeavingForMap = ISpy::CancelPendingTutorial; // 71
// While the player has this flag set, HudInert makes the hint, map, journal and inventory lock
// handlers ignore their clicks.
constexpr std::uint32_t kHudInert = 32;
// Pushed while the menu stands open and when a search is done; the inventory lock refuses clicks
// under it too.
constexpr std::uint32_t kScenePressesBlocked = 4;
// The lines a click on the map or journal button gets during a search.
constexpr const char* kMapShutLine = "search_shuts_map";
constexpr const char* kJournalShutLine = "search_shuts_journal";

// A room is listed once, but the door entry is added on each call: three calls for "Steambaths"
// leave one "Steambaths" and three "Steambaths_Door".
void AddVisited(std::vector<std::string>& visited, const std::string& location)
{
    if (std::find(visited.begin(), visited.end(), location) == visited.end()) visited.push_back(location);
    // The door of the baths counts each entry: the map's door state follows it.
    if (location == "Steambaths") visited.push_back("Steambaths_Door");
}

} // namespace

// Having no player counts as inert, so a handler that gets past this test may use m_player at
// once.
bool CGameScreen::HudInert() const { return !m_player || m_player->TestFlags(kHudInert); }

void CGameScreen::OnHintButtonClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (!HudInert()) Post(ISpy::HintRequested);
}

void CGameScreen::OnMapButtonClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (HudInert()) return;
    Post(ISpy::DropHeldItem, CScreenValueData(0));
    // Read after the post above, and held locally so the player outlives whatever the check sets
    // off.
    const THolder<ISpy::CISpyScreen> player = m_player;
    if (!player || !player->MayLeaveForMap()) return; // the check has started a dialog
    // Sent once the check has passed and before GoTo, because Post reaches nobody after the scene
    // has been left and m_player is empty.
    Post(kLeavingForMap);
    GoTo(MapScreenFactory());
}

void CGameScreen::OnShutMapClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (!HudInert()) Post(ISpy::PlayerRemark, CScreenValueData(std::string(kMapShutLine)));
}

void CGameScreen::OnShutJournalClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (!HudInert()) Post(ISpy::PlayerRemark, CScreenValueData(std::string(kJournalShutLine)));
}

void CGameScreen::OnJournalButtonClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (HudInert()) return;
    Post(ISpy::DropHeldItem, CScreenValueData(0));
    Post(kJournalOpened, CScreenValueData(0));
    m_journal = PushJournalScreen(SelfScreen());
    if (!m_journal) return;
    // Bound before the journal is shown, so that its closing reaches OnChildScreenClosed, which
    // drops m_journal and enables this screen again.
    m_journal->GetCloseEvent().Add(MakeDelegate(this, &CGameScreen::OnChildScreenClosed));
    ShowDialogWithFade(SelfScreen(), THolder<UI::CScreenBase>(m_journal));
}

void CGameScreen::OnInventoryLockClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    // The order matters: HudInert rules out a null player before TestFlags is called on it.
    if (HudInert() || m_player->TestFlags(kScenePressesBlocked)) return;
    PlaySoundByName("Clicking the Inventory sign to lock or unlock the inventory", false, 0.0f);
    // The lock is flipped before the event goes out, so whoever handles it reads the new state.
    m_player->SetInventoryLocked(!m_player->IsInventoryLocked());
    Post(ISpy::InventoryLockToggle, CScreenValueData(0));
}

void CGameScreen::OnPanelMouseEnter(THolder<UI::CControlBase>) { Post(ISpy::HudPointerEnter); }

void CGameScreen::OnPanelMouseLeave(THolder<UI::CControlBase>) { Post(ISpy::HudPointerLeave); }

void CGameScreen::OnMenuButtonClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    // A menu still held in m_menu is open already; a second click must not stack another one or
    // push the flag twice.
    if (m_menu || !m_player) return;
    m_menu = PushMenuScreen(SelfScreen());
    if (!m_menu) return;
    m_menu->GetCloseEvent().Add(MakeDelegate(this, &CGameScreen::OnChildScreenClosed));
    ShowDialogWithFade(SelfScreen(), THolder<UI::CScreenBase>(m_menu));
    // This push is matched by the PopFlags in OnChildScreenClosed when the player returns to the
    // room.
    m_player->PushFlags(kScenePressesBlocked);
}

void CGameScreen::OnChildScreenClosed(THolder<UI::CControlBase> closed)
{
    if (closed && closed == THolder<UI::CControlBase>(m_menu)) {
        // This second holder keeps the menu alive after m_menu is cleared, so its result can still
        // be read.
        const auto dialog = DynamicCast<UI::CDialogScreen<UI::DialogResult>>(m_menu);
        m_menu = nullptr;
        // Yes means leaving for the main menu, so the flag stays pushed; with any other result the
        // room goes on and takes presses again.
        if (dialog && dialog->GetResult() == UI::DialogResult::Yes)
            GoTo(MainMenuScreenFactory());
        else if (m_player)
            m_player->PopFlags(kScenePressesBlocked);
    } else if (closed && closed == THolder<UI::CControlBase>(m_journal)) {
        m_journal = nullptr;
        SetEnabled(true);
    }
}

void CGameScreen::OnShowHelp()
{
    // Unsubscribing first means that later help requests from this player open no second page.
    if (m_player) m_player->ShowHelpEvent.Remove(MakeDelegate(this, &CGameScreen::OnShowHelp));
    const THolder<UI::CScreenBase> self = SelfScreen();
    ShowDialogWithFade(self, THolder<UI::CScreenBase>(PushHelpScreen(self)));
}

void CGameScreen::OnScreenState(int state)
{
    if (state != ISpy::ScreenStateDone || !m_player) return;
    const SceneDef& def = ISpy::FindSceneDef(m_player->GetSceneName());
    // A finished search leaves at once for the room its record names; an adventure scene stays and
    // only announces the end of the part.
    if (def.kind == 1) {
        m_player->PushFlags(kScenePressesBlocked);
        ChangeLocation(def.nextName, false);
    } else {
        Post(ISpy::HiddenObjectPartEnd, CScreenValueData(0));
    }
}

void CGameScreen::ChangeLocation(std::string target, bool cutScene)
{
    Post(ISpy::DropHeldItem);
    // "Journal" is a target that opens over the room instead of leaving it, through the same path
    // as a click on its button.
    if (target == "Journal") {
        OnJournalButtonClick(nullptr, Vector2{}, Input::Key{});
        return;
    }
    if (cutScene) {
        MusicPlayer::Instance().SetMode(2);
        CurrentCutSceneName() = target;
        // Noted as begun before the screen changes, so that the save made on leaving the scene
        // already holds the owed cut scene.
        NoteCutSceneBegun(CProfileManager::Instance().GetCurrentProfile(), target);
        GoTo(CutSceneScreenFactory());
        return;
    }
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    // Must be written before BeginOpeningCutScene, which builds its scene key from the profile's
    // location.
    profile.location = target;
    if (BeginOpeningCutScene(profile)) {
        GoTo(CutSceneScreenFactory());
        return;
    }
    AddVisited(profile.visitedLocations, target);
    // Even room to room, a new screen is made, and it finds its scene through the profile's
    // location.
    GoTo(ContainerRImplement<CGameScreen>::Make());
}

} // namespace Screens
