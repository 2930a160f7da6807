#pragma once
// The task cards of a hidden-object search: a queue of cards waiting for one of six slots, the
// roll and unroll of a card with the plate effect, and the slot glow of the hint choice.
#include "core2/ActionWorker.h"
#include "core2/Container.h"
#include "game/scene/ShopperCardSlot.h"
#include <list>
#include <vector>

namespace ISpy {

class CShopperCardsPanel : public Core::CRefCount, public Core::CActionWorker {
public:
    using Places = std::vector<Core::THolder<Core::CComponent>>;

    // places: the anchor's card places in order; the first six make the slots.
    CShopperCardsPanel(Core::THolder<Core::CContainer> anchor, const Places& places);
    ~CShopperCardsPanel() override;

    void Enqueue(Core::THolder<CShopperCard> card);
    void Update(float dt);
    void ShowCard(Core::THolder<CShopperCard> card, Core::THolder<CShopperCardSlot> slot);
    void RollCard(Core::THolder<CShopperCardSlot> slot);
    bool ItemFound(const Core::THolder<CISpyGameObject>& object);
    bool SetFlyTarget(const Core::THolder<CISpyGameObject>& object);
    Core::THolder<CShopperCardSlot> SlotAt(const Core::Vector2& point);
    void HoverChoice(const Core::Vector2& point);
    void BeginChoice();
    void EndChoice();
    // One or two cards sit centred instead of on the first places.
    void CenterFewCards();
    bool AllSlotsEmpty() const;
    std::int32_t CardCount() const;
    void HideCards();
    void ShowCards();

    const std::vector<Core::THolder<CShopperCardSlot>>& GetSlots() const { return slots; }
    const Core::THolder<Core::CContainer>& GetCardContainer() const { return cardContainer; }
    const std::list<Core::THolder<CShopperCard>>& GetQueue() const { return queue; }

private:
    void CreateSlots(const Places& places);
    void MarkOrList(CShopperCard& card);
    static void AddPlate(CShopperCard& card, const char* sequence);

    std::list<Core::THolder<CShopperCard>> queue;
    std::vector<Core::THolder<CShopperCardSlot>> slots;
    Core::THolder<Core::CContainer> cardContainer;
    Core::THolder<Core::CContainer> anchor;
};

} // namespace ISpy
