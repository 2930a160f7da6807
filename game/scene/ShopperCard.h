#pragma once
// One task card on the HUD: its look, the scene objects still to find on it, and a caption that
// follows how many are left.
#include "game/scene/ShopperCardBaseAnim.h"
#include "core2/Container.h"
#include "game/scene/ISpyGameObject.h"
#include "game/scene/ShopperCardData.h"
#include <vector>

namespace ISpy {

class CShopperCard : public Core::CRefCount {
public:
    explicit CShopperCard(Core::THolder<CShopperCardData> data);
    ~CShopperCard() override;

    // Makes the look (rolled up, transparent, layer 4) inside the container.
    virtual void Build(Core::THolder<Core::CContainer> container);
    void AddItem(Core::THolder<CISpyGameObject> object);
    // Takes off the first object of the same name; false when none is listed.
    bool RemoveItem(const Core::THolder<CISpyGameObject>& object);
    // The caption line for the number left; a "{0}" in it becomes the names of the objects left.
    void UpdateCaption();
    // The objects still to find, by the names a player reads, joined by commas.
    std::wstring ListedNames() const;
    std::wstring GetCaptionKey() const;
    // The found object flies to the look's top-left corner.
    bool SetFlyTarget(const Core::THolder<CISpyGameObject>& object);
    // Makes the listed objects findable.
    void ListItems();

    const Core::THolder<CShopperCardBaseAnim>& GetLook() const { return cardLook; }
    const std::vector<Core::THolder<CISpyGameObject>>& GetItems() const { return items; }
    const Core::THolder<CShopperCardData>& GetData() const { return data; }
    bool IsComplete() const { return complete; }

protected:
    Core::THolder<CShopperCardBaseAnim> cardLook;

private:
    int FindItem(const Core::THolder<CISpyGameObject>& object) const;

    std::vector<Core::THolder<CISpyGameObject>> items;
    Core::THolder<CShopperCardData> data;
    bool complete = false;
};

} // namespace ISpy
