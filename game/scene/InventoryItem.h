#pragma once
// The control base of every inventory item picture: its inventory id and, for items collected in
// pieces, a centred "found/total" counter.
#include "core2/Label.h"
#include "core2/UI/ControlBase.h"
#include <cstdint>
#include <string>

namespace ISpy {

class CInventoryItem : public Core::UI::CControlBase {
public:
    CInventoryItem();
    ~CInventoryItem() override;

    // The total comes once from the item table; a total already set is kept.
    void SetItemId(std::string id);
    void SetFoundCount(int found);
    // Items of one piece never show a counter.
    void UpdateCounter();

    const std::string& GetItemId() const { return m_itemId; }
    std::int32_t GetFound() const { return m_found; }
    std::int32_t GetTotal() const { return m_total; }
    const Core::THolder<Core::CLabel>& GetCounterLabel() const { return m_counterLabel; }

private:
    void CreateCounterLabel();
    void WriteCounter();

    std::string m_itemId;
    Core::THolder<Core::CLabel> m_counterLabel;
    std::int32_t m_found = 0;
    std::int32_t m_total = 0;
};

} // namespace ISpy
