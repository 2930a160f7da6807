/*
 * Turns screen messages into moves of the item row, the task cards and the roller that raises and
 * lowers the panel they share. OnValue takes the messages, and Update then carries on each frame
 * what they left in the members, such as a press waiting for the row to rise. m_hiddenObjectPart
 * picks the mode: at zero the item row shows and the panel follows the pointer unless locked,
 * otherwise the cards show and the panel ignores the pointer. Start reads the mode from the scene
 * record and must run after the screen can supply that record.
 */
#include "game/scene/InventoryStrategy.h"

#include "game/scene/CardPanelBase.h"
#include "game/scene/GamePanel.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "state/ProfileManager.h"
#include "core2/PointerInput.h"
#include "game/scene/ISpyScreen.h"

using namespace State;

namespace ISpy {

namespace {

CShopperCardsPanel::Places CardPlacesOf(const Core::THolder<CCardPanelBase>& panel)
{
    if (!panel) return {};
    const auto& places = panel->GetCardPlaces();
    return CShopperCardsPanel::Places(places.begin(), places.end());
}

} // namespace

CInventoryStrategy::CInventoryStrategy(Core::THolder<CGamePanel> panel) : m_panel(std::move(panel))
{
    const Core::THolder<CCardPanelBase> cards = TaskCardPanel();
    m_roller = Core::Make<CAnimController>(Core::THolder<Core::CAnimation>(m_panel),
                                           Core::DynamicCast<Core::CAnimation>(m_panel->GetRole(L"Lock")));
    m_cardPanel = Core::Make<CShopperCardsPanel>(Core::THolder<Core::CContainer>(cards), CardPlacesOf(cards));
    m_controller = Core::Make<CInventoryController>(cards);
    // The delegates are made once and kept, so that Unsubscribe hands -= the very ones Subscribe
    // added.
    m_downHandler = Core::MakeDelegate(this, &CInventoryStrategy::OnItemMouseDown);
    m_enterHandler = Core::MakeDelegate(this, &CInventoryStrategy::OnItemMouseEnter);
    m_leaveHandler = Core::MakeDelegate(this, &CInventoryStrategy::OnItemMouseLeave);
}

CInventoryStrategy::~CInventoryStrategy()
{
    for (const auto& item : m_controller->GetItems())
        Unsubscribe(item);
    // Handled apart from the loop, so that the held item loses its handlers even if the row does
    // not list it.
    if (m_heldItem) Unsubscribe(m_heldItem);
}

Core::THolder<CInventoryStrategy> CInventoryStrategy::Create(Core::THolder<CGamePanel> panel)
{
    // The rest of the class uses the "Panel" role without testing it, so a panel that lacks it
    // gets no strategy.
    if (!panel || !panel->GetRole<CCardPanelBase>(L"Panel")) return nullptr;
    return Core::THolder<CInventoryStrategy>(new CInventoryStrategy(std::move(panel)));
}

std::list<ScreenValueType> CInventoryStrategy::GetValueTypes()
{
    // Matches the cases of OnValue one for one; keep the two in step.
    return {InventoryLockToggle, HudPointerEnter,     HudPointerLeave,       InsetOpened,         InsetClosed,
            StartDialog,         DialogEnded,         DropHeldItem,          ItemToInventory,     ItemSpent,
            HudMouseDown,        ListedObjectClicked, ClickInventoryItem,    ListedObjectTaken,   HintChoiceBegin,
            HintChoiceEnd,       MouseMove,           HiddenObjectPartBegin, HiddenObjectPartEnd, HintItem,
            MinigameOpened,      MinigameClosed,      HeldItemTargets,       SceneMouseDown};
}

void CInventoryStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    switch (type) {
    case ListedObjectClicked:
        CrossOff(data.Object);
        WriteCountCaption();
        break;
    case ListedObjectTaken: WriteCountCaption(); break;
    case HudMouseDown: OnHudMouseDown(data); break;
    case MouseMove:
        if (m_hintChoice) m_cardPanel->HoverChoice(data.Position);
        break;
    case HudPointerEnter:
        // The pointer is back on the panel, so the next HudPointerLeave decides afresh whether the
        // row stays up.
        m_keptUpByFoot = false;
        if (m_hiddenObjectPart == 0 && !HostedPuzzleWon()) m_roller->Open();
        break;
    case HudPointerLeave:
        // In the hidden-object part, or with the row locked, the pointer's leaving moves nothing.
        if (m_hiddenObjectPart != 0 || m_roller->IsLocked()) break;
        // The rising row leaves the screen's last rows, where the pointer raised it: it stays up
        // for a pointer resting there, rather than bobbing down and up again under it.
        if (PointerBelowRow())
            m_keptUpByFoot = true;
        else
            m_roller->Close();
        break;
    case InventoryLockToggle:
        if (m_hiddenObjectPart == 0) OnLockToggle(data);
        break;
    case InsetClosed: m_openInset = nullptr; break;
    case ItemToInventory: ItemArrives(data.Text, data.Object2); break;
    case ItemSpent: SpendItem(data.Text, data.Flag1, data.Flag2); break;
    case HintChoiceBegin:
        m_hintChoice = true;
        m_cardPanel->BeginChoice();
        break;
    case HintChoiceEnd:
        m_hintChoice = false;
        m_cardPanel->EndChoice();
        break;
    case DropHeldItem: ReleaseHeldItem(); break;
    case StartDialog: m_dialogRunning = true; break;
    case DialogEnded: m_dialogRunning = false; break;
    case HintItem: PulseItem(data.Text); break;
    case InsetOpened:
        m_openInset = data.Object2;
        LowerUnlockedRow();
        break;
    case ClickInventoryItem: OnClickInventoryItem(data.Text); break;
    case HeldItemTargets: m_heldItemHasTargets = !data.Objects.empty(); break;
    case SceneMouseDown: // the player went on in the room
        // Forgets both waiting presses, so that no item is picked up late, after the player has
        // turned to something else.
        m_pickOnLanding = nullptr;
        m_pressOnRise.reset();
        break;
    case HiddenObjectPartBegin:
        // Start reads this kind back, so a later start on the same record opens with the task
        // cards.
        if (SceneState* record = GetScreen()->GetSceneState()) record->kind = 1;
        BeginHiddenObjectPart();
        WriteCountCaption();
        break;
    case HiddenObjectPartEnd:
        if (SceneState* record = GetScreen()->GetSceneState()) record->kind = 0;
        EndHiddenObjectPart();
        break;
    case MinigameOpened:
        m_hostedMinigame = data.Object2;
        LowerUnlockedRow();
        break;
    case MinigameClosed: m_hostedMinigame = nullptr; break;
    default: break;
    }
}

bool CInventoryStrategy::Start()
{
    const SceneState* record = GetScreen()->GetSceneState();
    // A scene without a record counts as mode 0, the inventory row.
    m_hiddenObjectPart = record ? record->kind : 0;
    m_levelComplete = false;
    // The row is filled in both modes and before either is shown, since ShowTaskCards can hide
    // only items already listed.
    RestoreInventory();
    SetUpCards();
    if (m_hiddenObjectPart == 0)
        ShowInventoryRow();
    else
        ShowTaskCards();
    return true;
}

void CInventoryStrategy::Update(float dt)
{
    // The roller moves first, so the pointer tests and the waiting press below work with this
    // frame's panel.
    m_roller->Update(dt);
    if (m_keptUpByFoot && !PointerBelowRow()) {
        m_keptUpByFoot = false;
        // The HudPointerLeave that would have closed the row has already passed, so the closing is
        // made up for here. A pointer that went from the foot back onto the panel leaves the row
        // up.
        if (m_hiddenObjectPart == 0 && !m_roller->IsLocked() && !TaskCardPanel()->HitTest(Core::Input::MousePosition()))
            m_roller->Close();
    }
    TakePressOnRisenRow();
    m_controller->Update(dt);
    // A won puzzle prints its line at the screen's foot, where the raised row's items would lie.
    if (HostedPuzzleWon()) LowerUnlockedRow();
    // While flag 8 (kInsetFlag) is set, the cards do not advance and the level end is not checked.
    if (m_hiddenObjectPart != 0 && !GetScreen()->TestFlags(8)) {
        m_cardPanel->Update(dt);
        CheckLevelEnd();
    }
}

bool CInventoryStrategy::HostedPuzzleWon() const
{
    // The cast comes out empty when no minigame is open or the component is of another kind; both
    // count as not won.
    const auto puzzle = Core::DynamicCast<Minigames::CMiniGameCoreBase>(m_hostedMinigame);
    return puzzle && puzzle->HasWinBanner();
}

bool CInventoryStrategy::PointerBelowRow() const
{
    // The screen's last rows, which the lowered row's foot covers and the raised row no longer does.
    constexpr float kFootTop = 760.0f;
    const Core::Vector2 pointer = Core::Input::MousePosition();
    const Core::Rect row = TaskCardPanel()->GetBounds();
    // The height alone is not enough: at y = 765 a pointer counts only between the row's left and
    // right edges, so one beside the row still lets it close.
    return pointer.y >= kFootTop && pointer.x >= row.left && pointer.x <= row.right;
}

Core::THolder<CCardPanelBase> CInventoryStrategy::TaskCardPanel() const
{
    return m_panel->GetRole<CCardPanelBase>(L"Panel");
}

void CInventoryStrategy::RestoreInventory()
{
    // The table keeps the order in which the items were acquired, which is the row's order.
    for (const auto& [id, entry] : CProfileManager::Instance().GetCurrentProfile().inventory) {
        Core::THolder<CInventoryItem> item = CreateInventoryItem(id, entry.count);
        if (!item) continue;
        Subscribe(item);
        m_controller->AddItem(item);
    }
}

void CInventoryStrategy::ShowInventoryRow()
{
    m_cardPanel->HideCards();
    m_controller->ShowItems();
    SetCaptions(true);
}

void CInventoryStrategy::ShowTaskCards()
{
    // The lock makes LowerUnlockedRow and the pointer handling leave the panel up while the cards
    // stand on it.
    m_roller->Lock();
    m_roller->Open();
    m_cardPanel->ShowCards();
    m_controller->HideItems();
    SetCaptions(false);
    WriteCountCaption();
}

void CInventoryStrategy::SetCaptions(bool inventory)
{
    const Core::THolder<CCardPanelBase> cards = TaskCardPanel();
    // Exactly one of the two captions shows at a time; a panel without one of the labels simply
    // goes without it.
    if (const auto label = cards->FindChild(L"InventoryLabel")) label->SetVisible(inventory);
    if (const auto label = cards->FindChild(L"CountLabel")) label->SetVisible(!inventory);
}

void CInventoryStrategy::Subscribe(const Core::THolder<CInventoryItem>& item)
{
    item->GetMouseDownEvent() += m_downHandler;
    item->GetMouseEnterEvent() += m_enterHandler;
    item->GetMouseLeaveEvent() += m_leaveHandler;
}

void CInventoryStrategy::Unsubscribe(const Core::THolder<CInventoryItem>& item)
{
    item->GetMouseDownEvent() -= m_downHandler;
    item->GetMouseEnterEvent() -= m_enterHandler;
    item->GetMouseLeaveEvent() -= m_leaveHandler;
}

void CInventoryStrategy::Post(ScreenValueType type, CScreenValueData data)
{
    GetScreen()->SendValue(type, std::move(data));
}

void CInventoryStrategy::LowerUnlockedRow()
{
    // A row the pointer raised would lie over the lower edge of what has just opened over the scene;
    // one the player or a flight locked up stays. A row already down is left alone: told to close,
    // it would count as moving for a frame and refuse the press on an item.
    const bool up = m_roller->IsOpening() || m_roller->GetPanelTime() > 0.0f;
    if (m_hiddenObjectPart == 0 && !m_roller->IsLocked() && up) m_roller->Close();
}

// The first toggle locks the row and raises it, the second unlocks it.
void CInventoryStrategy::OnLockToggle(const CScreenValueData& data)
{
    if (!m_roller->IsLocked()) {
        m_roller->Lock();
        m_roller->Open();
        return;
    }
    // With this text the message can only lock: a row already locked stays as it is.
    if (data.Text == kDontUnlock) return;
    m_roller->Unlock();
    // Under the pointer the row stays up for now; being unlocked, it comes down with a later
    // HudPointerLeave.
    if (!TaskCardPanel()->IsHovered()) m_roller->Close();
}

} // namespace ISpy
