// The inventory strategy's press rules: picking an item up from the row and putting it back,
// the cursor over the row, presses on the heads-up panel and the hint's item pulse.
#include "game/scene/InventoryStrategy.h"

#include "game/scene/CardPanelBase.h"
#include "game/scene/GamePanel.h"
#include "anims/registry/Folders.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/StoryRules.h"

#include <algorithm>
#include <cmath>

namespace ISpy {

namespace {

constexpr std::uint32_t kPulseFlag = 4;
// Over the item's picture and its counter.
constexpr std::int32_t kPulseFrameLayer = 1000;

bool Hits(const Core::THolder<Core::CComponent>& part, const Core::Vector2& point)
{
    return part && part->HitTest(point);
}

} // namespace

bool CInventoryStrategy::RollerMoving() const
{
    return m_roller->IsOpening() || m_roller->IsClosing() || m_roller->IsLocking() || m_roller->IsUnlocking();
}

bool CInventoryStrategy::RowRisingOrUp() const
{
    // Told to go down but not yet moved (the pointer passing from the row's foot onto an item
    // leaves the foot first) is still up.
    if (m_roller->IsOpening() || m_roller->IsPanelUp()) return true;
    return !m_roller->IsClosing() && m_roller->GetPanelTime() > 0.0f;
}

bool CInventoryStrategy::ItemPressesBlocked() const
{
    // A row on its way up, or up with its lock still moving, shows its items: a press on one is
    // meant for it. Only a row on its way down refuses.
    return m_dialogRunning || (RollerMoving() && !RowRisingOrUp()) || m_hiddenObjectPart == 1;
}

Core::THolder<CInventoryItem> CInventoryStrategy::ItemAt(const Core::Vector2& point) const
{
    for (const auto& item : m_controller->GetItems())
        if (item && item->IsVisible() && item->HitTest(point)) return item;
    return nullptr;
}

void CInventoryStrategy::TakePressOnRisenRow()
{
    if (!m_pressOnRise || m_roller->IsOpening() || (m_roller->IsClosing() && m_roller->GetPanelTime() > 0.0f)) return;
    const Core::Vector2 point = *m_pressOnRise;
    m_pressOnRise.reset();
    if (!m_roller->IsPanelUp() || !GetScreen()->GetHeldItem().empty() || ItemPressesBlocked()) return;
    if (const auto item = ItemAt(point)) PickUp(item);
}

bool CInventoryStrategy::ArrivalPressesBlocked() const { return m_dialogRunning || m_hiddenObjectPart != 0; }

void CInventoryStrategy::OnItemMouseDown(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2&,
                                         Core::Input::Key)
{
    const auto item = Core::DynamicCast<CInventoryItem>(control);
    // Still on its way into the row: taken up as it lands, also while the row still rises for it.
    if (item && IsArriving(item) && GetScreen()->GetHeldItem().empty() && !ArrivalPressesBlocked()) {
        m_pickOnLanding = item;
        return;
    }
    if (ItemPressesBlocked()) return;
    if (!GetScreen()->GetHeldItem().empty()) {
        ReleaseHeldItem();
        return;
    }
    if (!item || IsArriving(item)) return;
    PickUp(item);
}

bool CInventoryStrategy::IsArriving(const Core::THolder<CInventoryItem>& item) const
{
    return std::any_of(m_arriving.begin(), m_arriving.end(), [&](const auto& a) { return a.first == item; });
}

bool CInventoryStrategy::PressOnArrival(const Core::Vector2& point, Core::THolder<CInventoryItem>& arriving) const
{
    if (m_arriving.empty() || m_hiddenObjectPart != 0) return false;
    for (const auto& [item, pieces] : m_arriving)
        if (item->HitTest(point)) {
            arriving = item;
            return true;
        }
    // The first arrival lands on the row's next place: a press there, on the row the flight has
    // raised, waits for it.
    const Core::THolder<CInventoryItem>& first = m_arriving.front().first;
    const Core::Rect bounds = first->GetBounds();
    const Core::Vector2 place = TaskCardPanel()->LocalToWorld(m_controller->NextPlacePosition());
    const float halfWidth = (bounds.right - bounds.left) / 2, halfHeight = (bounds.bottom - bounds.top) / 2;
    if (std::fabs(point.x - place.x) > halfWidth || std::fabs(point.y - place.y) > halfHeight) return false;
    arriving = first;
    return true;
}

void CInventoryStrategy::PickUp(const Core::THolder<CInventoryItem>& item)
{
    Core::PlaySoundByName(kPickSound, false, 0.0f);
    m_heldItem = item;
    // Hidden and disabled, the item keeps its place empty while the pointer carries its picture.
    item->SetVisible(false);
    item->SetEnabled(false);
    const std::string id = item->GetItemId();
    GetScreen()->SetHeldItem(id);
    Post(InventoryItemPicked, CScreenValueData(id));

    CScreenValueData cursor("locked_hand");
    DropCursorPicture();
    m_cursorPicture = Core::DynamicCast<Core::CContainer>(Anims::Items::TryCreate<CInventoryItem>(id));
    cursor.Object2 = m_cursorPicture;
    cursor.Flag1 = true;
    Post(SetCursor, std::move(cursor));
    if (TeachesInventory(id)) Post(ShowTutorial, CScreenValueData("InventoryItemIcon"));
    SayInHandLine(id);
}

// An item with a line of its own (one the game never asks for) says what it is when taken, both
// from the scene and from the row.
void CInventoryStrategy::SayInHandLine(const std::string& id)
{
    const std::string said = id + "_inhand";
    if (!Core::FindTextRecord(Core::WideCopy(said), L"TEXTS").id.empty()) Post(PlayerRemark, CScreenValueData(said));
}

void CInventoryStrategy::DropCursorPicture()
{
    if (m_cursorPicture) m_cursorPicture->Remove(false);
    m_cursorPicture = nullptr;
}

void CInventoryStrategy::Leave()
{
    DropCursorPicture();
    DropArrivals();
}

// An item still on its way belongs to no row yet: its parts count it as their parent, so unless it
// is taken apart here it outlives the scene.
void CInventoryStrategy::DropArrivals()
{
    std::vector<std::pair<Core::THolder<CInventoryItem>, int>> arriving;
    arriving.swap(m_arriving);
    for (const auto& [item, pieces] : arriving) {
        Unsubscribe(item);
        item->Remove(false);
    }
    m_pickOnLanding = nullptr;
}

void CInventoryStrategy::OnItemMouseEnter(Core::THolder<Core::UI::CControlBase>) { PostCursor("hand"); }

void CInventoryStrategy::OnItemMouseLeave(Core::THolder<Core::UI::CControlBase>) { PostCursor("none"); }

void CInventoryStrategy::PostCursor(const std::string& shape)
{
    // While something is held, its picture stays the cursor.
    if (m_heldItem || m_heldItemHasTargets || !GetScreen()->GetHeldItem().empty()) return;
    Post(SetCursor, CScreenValueData(shape));
}

void CInventoryStrategy::ReleaseHeldItem()
{
    if (GetScreen()->GetHeldItem().empty()) return;
    if (m_heldItem) {
        m_heldItem->SetVisible(true);
        m_heldItem->SetEnabled(true);
        m_heldItem = nullptr;
    }
    GetScreen()->SetHeldItem("");
    m_heldItemHasTargets = false;
}

void CInventoryStrategy::OnHudMouseDown(const CScreenValueData& data)
{
    const Core::Vector2 point = data.Position;
    Core::THolder<CInventoryItem> arriving;
    if (GetScreen()->GetHeldItem().empty() && !ArrivalPressesBlocked() && PressOnArrival(point, arriving))
        m_pickOnLanding = arriving;
    // A press on the row while it is not yet up (the pointer coming onto an item raises it), before
    // the item has come under the pointer, is the one on that item: taken once the row stands up, if
    // the item is there then; forgotten if the row goes down instead.
    m_pressOnRise.reset();
    if (!m_roller->IsPanelUp() && m_hiddenObjectPart == 0 && GetScreen()->GetHeldItem().empty() && !ItemAt(point))
        m_pressOnRise = point;
    if (!m_controller->HitTest(point) && !Hits(m_openInset, point) && !Hits(m_hostedMinigame, point))
        Post(DropHeldItem, CScreenValueData(0));
    PressTaskCard(point);
}

void CInventoryStrategy::PressTaskCard(const Core::Vector2& point)
{
    const Core::THolder<CShopperCardSlot> slot = m_cardPanel->SlotAt(point);
    const Core::THolder<CShopperCard> card = slot ? slot->GetCard() : nullptr;
    if (!card) {
        if (!Hits(m_panel->GetRole(L"HintButton"), point)) Post(HudPressMissed, CScreenValueData());
        return;
    }
    if (card->GetItems().empty()) return;
    CScreenValueData entry;
    entry.Object = card->GetItems().front();
    // On the screen, as every other position of the HUD's events: the look's own position is only
    // its place inside its slot.
    auto picture = Core::Make<CScreenValueData>();
    if (card->GetLook()) picture->Position = card->GetLook()->LocalToWorld(Core::Vector2{0, 0});
    entry.Objects.push_back(picture);
    Post(TaskEntryPressed, std::move(entry));
}

void CInventoryStrategy::OnClickInventoryItem(const std::string& id)
{
    if (const auto item = m_controller->FindItem(id))
        OnItemMouseDown(item, item->GetPosition(), Core::Input::KeyLButton);
}

void CInventoryStrategy::PulseItem(const std::string& id)
{
    const Core::THolder<CInventoryItem> item = m_controller->FindItem(id);
    if (!item) return;
    // An unlocked panel is raised and held for the pulse, then let go again.
    const bool raise = !m_roller->IsLocked();
    Core::CActionWorker& actions = GetScreen()->GetActions();
    QueueCall(&CInventoryStrategy::PushPulseFlag);
    if (raise) QueueCall(&CInventoryStrategy::RaiseForPulse);
    m_pulseItem = item;
    // About the item's own scale: a crowded row draws its items smaller.
    const Core::Vector2 one = item->GetScale();
    const Core::Vector2 big{one.x * kPulseScale, one.y * kPulseScale};
    actions.QueueAction(
        Core::MakeScaleAction(item, kPulseStep, Core::DoLineStrategy<Core::Vector2>::Create(one, big), false));
    actions.QueueAction(
        Core::MakeScaleAction(item, kPulseStep, Core::DoLineStrategy<Core::Vector2>::Create(big, one), false));
    actions.QueueAction(Core::CWaitAction::Create(kPulseRest));
    if (raise) QueueCall(&CInventoryStrategy::LowerAfterPulse);
    QueueCall(&CInventoryStrategy::PopPulseFlag);
}

void CInventoryStrategy::QueueCall(void (CInventoryStrategy::*method)())
{
    GetScreen()->GetActions().QueueAction(Core::CExecuteAction::Create(Core::MakeDelegate(this, method)));
}

// The frame comes and goes with the pulse's own steps, so that it adds no step to the pulse's time.
void CInventoryStrategy::PushPulseFlag()
{
    GetScreen()->PushFlags(kPulseFlag);
    ShowPulseFrame();
}

void CInventoryStrategy::PopPulseFlag()
{
    HidePulseFrame();
    GetScreen()->PopFlags(kPulseFlag);
}

void CInventoryStrategy::RaiseForPulse() { m_roller->OpenAndLock(); }

void CInventoryStrategy::LowerAfterPulse()
{
    HidePulseFrame();
    m_roller->CloseAndUnlock();
}

void CInventoryStrategy::ShowPulseFrame()
{
    if (!m_pulseItem) return;
    // The frame is the item's own child, so it grows with the pulse and goes with the item; its
    // measure is taken in the item's unscaled coordinates.
    const Core::Vector2 scale = m_pulseItem->GetScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const Core::Rect bounds = m_pulseItem->GetLocalBounds();
    m_pulseFrame = Core::Make<Minigames::CChosenFrame>(*m_pulseItem, kPulseFrameLayer, true, false);
    m_pulseFrame->Show(
        Core::Rect{bounds.left / scale.x, bounds.right / scale.x, bounds.top / scale.y, bounds.bottom / scale.y});
}

void CInventoryStrategy::HidePulseFrame()
{
    m_pulseFrame = nullptr;
    m_pulseItem = nullptr;
}

} // namespace ISpy
