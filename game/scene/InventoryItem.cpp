/*
 * Keeps an item's found and total counts and writes them on its picture. The total is looked up by
 * id in the game data, and UpdateCounter makes the label on first need. From then on SetFoundCount
 * rewrites the text; before that it only stores the number.
 */
#include "game/scene/InventoryItem.h"

#include "state/GameData.h"
#include "core2/FontCache.h"
#include "core2/StringUtils.h"

#include <cmath>

using namespace State;

namespace ISpy {

namespace {
constexpr const char* kCounterFont = ".\\fonts\\TopComment.bin";
constexpr std::int32_t kBlendAlpha = 2;
constexpr std::int32_t kAlignOne = 1;
// The font's letters are white; the cards are pale, so the count is written in dark ink to be read.
constexpr std::uint32_t kCounterInk = 0xFF1C1C24u;
} // namespace

CInventoryItem::CInventoryItem() = default;

CInventoryItem::~CInventoryItem() = default;

void CInventoryItem::SetItemId(std::string id)
{
    m_itemId = std::move(id);
    // Zero stands for a total not yet known. An id the table lacks leaves it at zero, so
    // UpdateCounter makes no label.
    if (m_total != 0) return;
    const auto& items = CGameData::Instance().inventoryItems;
    const auto it = items.find(m_itemId);
    if (it != items.end()) m_total = it->second.requiredCount;
}

void CInventoryItem::SetFoundCount(int found)
{
    m_found = found;
    if (m_counterLabel) WriteCounter();
}

void CInventoryItem::UpdateCounter()
{
    if (m_total <= 1) return;
    if (!m_counterLabel) CreateCounterLabel();
    // Creation fails without the font; the label then stays empty and the next UpdateCounter tries
    // again.
    if (m_counterLabel) WriteCounter();
}

void CInventoryItem::CreateCounterLabel()
{
    Core::THolder<Core::CFontBase> font = Core::GetFont(kCounterFont);
    if (!font) return;
    m_counterLabel = Core::CLabel::CreateWithBlendType(font, L"", kBlendAlpha, kCounterInk, 0, 0, 0.0f, false, false);
    if (!m_counterLabel) return;
    const Core::Rect bounds = GetBounds();
    m_counterLabel->SetSize({std::abs(bounds.Width()), std::abs(bounds.Height())});
    AddChild(m_counterLabel);
    m_counterLabel->SetHAlign(kAlignOne);
    m_counterLabel->SetVAlign(kAlignOne);
}

// Needs a label, which both callers check first. Two found of five reads "2/5".
void CInventoryItem::WriteCounter() { m_counterLabel->SetText(Core::FormatWithTwoInts(L"{0}/{1}", m_found, m_total)); }

} // namespace ISpy
