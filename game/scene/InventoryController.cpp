/*
 * Lays out the item row on the card panel and builds the pictures that go into it. A listed item
 * is also a child and a control of the panel, and adding or removing it changes all three
 * together. Adding places the picture at once, whereas removing only sets a flag that the next
 * Update turns into a relayout. Position and scale both follow from the item count: up to six
 * items stand on the panel's own places at full size, more are spread evenly.
 */
#include "game/scene/InventoryController.h"

#include "anims/registry/Catalogue.h"
#include "game/scene/CardPanelBase.h"
#include "anims/registry/Folders.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/SceneLog.h"
#include <algorithm>

namespace ISpy {

namespace {
constexpr std::int32_t kFlyingLayer = 1500;
constexpr float kToolTipDelay = 0.1f;
constexpr float kToolTipFade = 0.1f;
} // namespace

CInventoryController::CInventoryController(Core::THolder<CCardPanelBase> panel) : m_panel(std::move(panel)) {}

CInventoryController::~CInventoryController() = default;

void CInventoryController::AddItem(Core::THolder<CInventoryItem> item)
{
    if (!item) return;
    item->SetLayer(kRowLayer);
    item->UpdateCounter();
    m_panel->AddChild(item);
    m_panel->AddControl(item);
    m_items.push_back(item);
    // A seventh item moves the others closer; up to six, only the new one takes its place.
    if (m_items.size() > kPlaceCount)
        PlaceAll();
    else
        Place(*item, m_items.size() - 1, m_items.size());
}

// Several removals before the next Update cost one relayout. Until then the remaining pictures
// keep their old positions, though NextPlacePosition already counts without the item.
void CInventoryController::RemoveItem(Core::THolder<CInventoryItem> item)
{
    m_items.remove(item);
    if (item) {
        m_panel->RemoveChild(item);
        m_panel->RemoveControl(item);
    }
    m_relayoutPending = true;
}

Core::THolder<CInventoryItem> CInventoryController::FindItem(const std::string& id) const
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if ((*it)->GetItemId() == id) return *it;
    return nullptr;
}

// Uses the index and count that the next added item will get: with six listed, index 6 of 7, the
// far end of the row.
Core::Vector2 CInventoryController::NextPlacePosition() const
{
    return PlacePosition(m_items.size(), m_items.size() + 1);
}

void CInventoryController::IncreaseCount(Core::THolder<CInventoryItem> item)
{
    if (item) item->SetFoundCount(item->GetFound() + 1);
}

void CInventoryController::HideItems()
{
    for (const auto& item : m_items)
        item->SetVisible(false);
}

void CInventoryController::ShowItems()
{
    for (const auto& item : m_items)
        item->SetVisible(true);
}

bool CInventoryController::HitTest(const Core::Vector2& point) const
{
    for (const auto& item : m_items)
        if (item->HitTest(point)) return true;
    return false;
}

void CInventoryController::Update(float dt)
{
    if (m_relayoutPending) {
        PlaceAll();
        m_relayoutPending = false;
    }
    UpdateActions(dt);
}

float CInventoryController::ItemScale(std::size_t count)
{
    // Returning here also keeps count - 1 from reaching zero below.
    if (count <= kPlaceCount) return 1.0f;
    const float gap = kRowWidth / static_cast<float>(count - 1);
    // With 7 items the gap is 83.3 and the scale stays 1; with 11 it is 50, so (50 - 8) / 64 gives
    // about 0.66.
    return std::min(1.0f, (gap - kItemGap) / kItemSize);
}

void CInventoryController::PlaceAll()
{
    std::size_t index = 0;
    for (const auto& item : m_items)
        Place(*item, index++, m_items.size());
}

void CInventoryController::Place(CInventoryItem& item, std::size_t index, std::size_t count) const
{
    item.SetPosition(PlacePosition(index, count));
    const float scale = ItemScale(count);
    item.SetScaleXY(scale, scale);
}

Core::Vector2 CInventoryController::PlacePosition(std::size_t index, std::size_t count) const
{
    const auto& places = m_panel->GetItemPlaces();
    if (count <= kPlaceCount) {
        // A place the panel lacks gives the origin.
        if (index >= places.size() || !places[index]) return {0.0f, 0.0f};
        return places[index]->GetPosition();
    }
    // More items than places: they share the span of the six places, first and last on the ends
    // of the row, each drawn small enough to keep clear of its neighbours.
    const bool ends = places.size() >= kPlaceCount && places.front() && places[kPlaceCount - 1];
    const Core::Vector2 first = ends ? places.front()->GetPosition() : Core::Vector2{-kRowWidth / 2, 0.0f};
    const Core::Vector2 last = ends ? places[kPlaceCount - 1]->GetPosition() : Core::Vector2{kRowWidth / 2, 0.0f};
    // The count is at least 7 here, so the divisor cannot be zero. In a row of 7, index 3 gets t =
    // 0.5, the middle, and index 6 gets 1, the last place.
    const float t = static_cast<float>(index) / static_cast<float>(count - 1);
    return {first.x + (last.x - first.x) * t, first.y + (last.y - first.y) * t};
}

Core::THolder<CInventoryItem> CreateInventoryItem(const std::string& id, int count)
{
    Core::THolder<CInventoryItem> item = Anims::Items::TryCreate<CInventoryItem>(id);
    if (!item) {
        ISpy::LogSceneProblem("inventory: no item picture \"" + id + "\"; the entry is skipped");
        return nullptr;
    }
    item->SetItemId(id);
    // Holds until AddItem sets kRowLayer; AddItem also calls UpdateCounter, so no counter label is
    // made here.
    item->SetLayer(kFlyingLayer);
    item->SetFoundCount(count);
    item->SetToolTip(Anims::CatalogueCreator(L"CInventoryToolTip"),
                     Core::GetTextByKey(L"Texts." + Core::Utf8ToWide(id)), kToolTipDelay, kToolTipFade);
    return item;
}

} // namespace ISpy
