#pragma once
// The row of item pictures on the task-card panel: six fixed places, the items in place order,
// their closing up after one has left, and an action runner of its own. More than six items share
// the six places' span, drawn smaller, so that none ever lies over another.
#include "core2/ActionWorker.h"
#include "core2/Vector2.h"
#include "game/scene/InventoryItem.h"
#include <list>
#include <string>

namespace ISpy {

class CCardPanelBase;

class CInventoryController : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr std::size_t kPlaceCount = 6;
    static constexpr std::int32_t kRowLayer = 1;
    // The span from the first place to the sixth, and an item picture's size (its hit square).
    static constexpr float kRowWidth = 500.0f;
    static constexpr float kItemSize = 64.0f;
    static constexpr float kItemGap = 8.0f;

    // The scale of every item of a row of that many.
    static float ItemScale(std::size_t count);

    explicit CInventoryController(Core::THolder<CCardPanelBase> panel);
    ~CInventoryController() override;

    void AddItem(Core::THolder<CInventoryItem> item);
    // The item stays alive: its owner decides when it goes.
    void RemoveItem(Core::THolder<CInventoryItem> item);
    // The last listed item with that id, or empty.
    Core::THolder<CInventoryItem> FindItem(const std::string& id) const;
    Core::Vector2 NextPlacePosition() const;
    void IncreaseCount(Core::THolder<CInventoryItem> item);
    void HideItems();
    void ShowItems();
    bool HitTest(const Core::Vector2& point) const;
    void Update(float dt);

    const std::list<Core::THolder<CInventoryItem>>& GetItems() const { return m_items; }
    bool IsRelayoutPending() const { return m_relayoutPending; }

private:
    // The place at that index in a row of `count` items.
    Core::Vector2 PlacePosition(std::size_t index, std::size_t count) const;
    void Place(CInventoryItem& item, std::size_t index, std::size_t count) const;
    void PlaceAll();

    Core::THolder<CCardPanelBase> m_panel;
    std::list<Core::THolder<CInventoryItem>> m_items;
    bool m_relayoutPending = false;
};

// A new item picture for the id, not yet on the panel; empty (with one log line) when the Items
// folder knows no item of that id.
Core::THolder<CInventoryItem> CreateInventoryItem(const std::string& id, int count);

} // namespace ISpy
