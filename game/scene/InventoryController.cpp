#include "game/scene/InventoryController.h"

#include "anims/registry/Catalogue.h"
#include "game/scene/CardPanelBase.h"
#include "anims/registry/Folders.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/SceneLog.h"

namespace {
constexpr std::int32_t kFlyingLayer = 1500;
constexpr float kToolTipDelay = 0.1f;
constexpr float kToolTipFade = 0.1f;
} // namespace

CInventoryController::CInventoryController(Core::THolder<CCardPanelBase> panel) : m_panel(std::move(panel)) {}

CInventoryController::~CInventoryController() = default;

void CInventoryController::AddItem(Core::THolder<CInventoryItem> item)
{
    if (!item)
        return;
    item->SetLayer(kRowLayer);
    item->SetPosition(PlacePosition(m_items.size()));
    item->UpdateCounter();
    m_panel->AddChild(item);
    m_panel->AddControl(item);
    m_items.push_back(item);
}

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
        if ((*it)->GetItemId() == id)
            return *it;
    return nullptr;
}

Core::Vector2 CInventoryController::NextPlacePosition() const
{
    return PlacePosition(m_items.size());
}

void CInventoryController::IncreaseCount(Core::THolder<CInventoryItem> item)
{
    if (item)
        item->SetFoundCount(item->GetFound() + 1);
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
        if (item->HitTest(point))
            return true;
    return false;
}

void CInventoryController::Update(float dt)
{
    if (m_relayoutPending) {
        std::size_t index = 0;
        for (const auto& item : m_items)
            item->SetPosition(PlacePosition(index++));
        m_relayoutPending = false;
    }
    UpdateActions(dt);
}

Core::Vector2 CInventoryController::PlacePosition(std::size_t index) const
{
    // Items past the sixth share the panel's origin, on adding and on closing up alike.
    const auto& places = m_panel->GetItemPlaces();
    if (index >= kPlaceCount || index >= places.size() || !places[index])
        return {0.0f, 0.0f};
    return places[index]->GetPosition();
}

Core::THolder<CInventoryItem> CreateInventoryItem(const std::string& id, int count)
{
    Core::THolder<CInventoryItem> item = Anims::Items::TryCreate(id);
    if (!item) {
        ISpy::LogSceneProblem("inventory: no item picture \"" + id + "\"; the entry is skipped");
        return nullptr;
    }
    item->SetItemId(id);
    item->SetLayer(kFlyingLayer);
    item->SetFoundCount(count);
    item->SetToolTip(Anims::CatalogueCreator(L"CInventoryToolTip"), Core::GetTextByKey(L"Texts." + Core::Utf8ToWide(id)),
                     kToolTipDelay, kToolTipFade);
    return item;
}
