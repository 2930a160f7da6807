#include "game/scene/ShopperCard.h"

#include "anims/registry/Catalogue.h"
#include "core2/Label.h"

#include <algorithm>

namespace ISpy {

namespace {
constexpr std::int32_t kCardLayer = 4;
} // namespace

CShopperCard::CShopperCard(Core::THolder<CShopperCardData> data_) : data(std::move(data_)) {}

CShopperCard::~CShopperCard()
{
    // The look's parts and plates hold it back; it is taken apart with the card.
    if (cardLook) cardLook->Remove(false);
}

void CShopperCard::Build(Core::THolder<Core::CContainer> container)
{
    cardLook = Anims::CreateCatalogued<CShopperCardBaseAnim>(L"CShoperCardAnim");
    if (!cardLook) return;
    cardLook->SetLayer(kCardLayer);
    cardLook->PlayRoll();
    cardLook->SetAlpha(0.0f);
    if (container) container->AddChild(cardLook);
}

void CShopperCard::AddItem(Core::THolder<CISpyGameObject> object)
{
    if (object) items.push_back(std::move(object));
}

int CShopperCard::FindItem(const Core::THolder<CISpyGameObject>& object) const
{
    if (!object) return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetObjectName() == object->GetObjectName()) return static_cast<int>(i);
    return -1;
}

bool CShopperCard::RemoveItem(const Core::THolder<CISpyGameObject>& object)
{
    const int index = FindItem(object);
    if (index < 0) return false;
    items.erase(items.begin() + index);
    complete = items.empty();
    UpdateCaption();
    return true;
}

void CShopperCard::UpdateCaption()
{
    if (!cardLook) return;
    Core::THolder<Core::CLabel> caption;
    cardLook->GetCaption(caption);
    if (caption) caption->SetTextId(GetCaptionKey());
}

std::wstring CShopperCard::GetCaptionKey() const
{
    // Data with fewer captions than objects shows its last one rather than reading past the end.
    if (!data || data->captions.empty()) return L"";
    const std::size_t wanted = items.empty() ? 0 : items.size() - 1;
    return data->captions[std::min(wanted, data->captions.size() - 1)];
}

bool CShopperCard::SetFlyTarget(const Core::THolder<CISpyGameObject>& object)
{
    if (FindItem(object) < 0) return false;
    if (cardLook) {
        const Core::Rect bounds = cardLook->GetBounds();
        object->TargetPosition =
            Core::Vector2{std::min(bounds.left, bounds.right), std::min(bounds.top, bounds.bottom)};
    }
    return true;
}

void CShopperCard::ListItems()
{
    for (auto& item : items)
        item->Collected = false;
}

} // namespace ISpy
