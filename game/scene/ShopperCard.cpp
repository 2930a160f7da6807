#include "game/scene/ShopperCard.h"

#include "anims/registry/Catalogue.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace ISpy {

namespace {
constexpr std::int32_t kCardLayer = 4;
// Where a caption line names the objects still on its card.
constexpr std::wstring_view kNamesMark = L"{0}";

// The name a player reads for a scene object: its name without the kind before it, words spaced.
std::wstring ShownName(std::string name)
{
    for (std::string_view kind : {"im_", "it_", "i_"})
        if (name.starts_with(kind)) {
            name.erase(0, kind.size());
            break;
        }
    std::replace(name.begin(), name.end(), '_', ' ');
    return Core::Utf8ToWide(name);
}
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
    if (!caption) return;
    caption->SetTextId(GetCaptionKey());
    // The line for the number left cannot know which objects those are: the card fills them in.
    std::wstring text = caption->GetText();
    const std::size_t at = text.find(kNamesMark);
    if (at == std::wstring::npos) return;
    std::wstring names = ListedNames();
    if (at == 0 && !names.empty()) names[0] = static_cast<wchar_t>(std::towupper(names[0]));
    text.replace(at, kNamesMark.size(), names);
    caption->SetText(text);
}

std::wstring CShopperCard::ListedNames() const
{
    std::wstring names;
    for (const auto& item : items) {
        if (!names.empty()) names += L", ";
        names += ShownName(item->GetObjectName());
    }
    return names;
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
