/*
 * Moves task cards from a waiting queue into six slots and out again once their objects are found.
 * Enqueue only stores a card; Update runs the delayed releases, advances the glows and gives an
 * empty slot the card at the front of the queue. ItemFound takes an object off the first card that
 * lists it, and a card left complete goes to RollCard, whose action empties the slot 0.35 seconds
 * later. BeginChoice, HoverChoice and EndChoice work on the slot glows alone.
 */
#include "game/scene/ShopperCardsPanel.h"

#include "state/ProfileManager.h"
#include "core2/ActionBase.h"
#include "core2/FramedAnimation.h"
#include "core2/SoundByName.h"
#include "game/scene/StoryRules.h"

using namespace State;

namespace ISpy {

namespace {
constexpr std::size_t kSlotCount = 6;
constexpr float kReleaseDelay = 0.35f;
// Equals the slot's maxAlpha, so the glow does not jump when the fade-in ends and HoverChoice
// takes over.
constexpr float kChoiceAlpha = 0.35f;
constexpr float kHoverAlpha = 0.7f;
constexpr const char* kPlatePath = "Images\\Effects\\Plate\\Plate.xml";

// Frees a slot once a rolled card has had time to roll up.
class CReleaseSlotAction : public Core::CActionBase {
public:
    CReleaseSlotAction(Core::THolder<CShopperCardSlot> slot, float delay) : m_slot(std::move(slot)), m_left(delay) {}
    void Update(const float& dt) override
    {
        if (IsFinished()) return;
        m_left -= dt;
        if (m_left > 0.0f) return;
        m_slot->ClearCard();
        SetFinished();
    }

private:
    Core::THolder<CShopperCardSlot> m_slot;
    float m_left;
};

// Cuts the prefix only at the very start: "im_oil" gives "oil", while "oil" comes back unchanged.
std::string StripPrefix(const std::string& name, const std::string& prefix)
{
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}
} // namespace

CShopperCardsPanel::CShopperCardsPanel(Core::THolder<Core::CContainer> anchor_, const Places& places)
    : cardContainer(Core::Make<Core::CContainer>()), anchor(std::move(anchor_))
{
    CreateSlots(places);
}

CShopperCardsPanel::~CShopperCardsPanel()
{
    // Every card look hangs in the container and holds it back: the cards, their plates and the
    // slot glows on them go with the panel, also off the HUD part the container was given to.
    cardContainer->Remove(false);
}

// Six slots are made even when fewer places are given; a missing or null place gives position 0, 0
// and layer 0. CenterFewCards relies on the first two being there.
void CShopperCardsPanel::CreateSlots(const Places& places)
{
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const Core::THolder<Core::CComponent> place = i < places.size() ? places[i] : nullptr;
        const Core::Vector2 at = place ? place->GetPosition() : Core::Vector2{0, 0};
        slots.push_back(Core::Make<CShopperCardSlot>(at.x, at.y, place ? place->GetLayer() : 0));
    }
}

void CShopperCardsPanel::Enqueue(Core::THolder<CShopperCard> card)
{
    if (card) queue.push_back(std::move(card));
}

void CShopperCardsPanel::Update(float dt)
{
    // Releases run first, so a slot freed in this call can take the next card at once.
    UpdateActions(dt);
    for (const auto& slot : slots) {
        slot->UpdateHighlight(dt);
        if (!slot->GetCard() && !queue.empty()) ShowCard(queue.front(), slot);
    }
}

// The card is taken by value: Update passes queue.front(), and the copy keeps it alive when the
// queue entry is removed. The slot's position is read here, so a MoveTo must come earlier.
void CShopperCardsPanel::ShowCard(Core::THolder<CShopperCard> card, Core::THolder<CShopperCardSlot> slot)
{
    if (const auto& look = card->GetLook()) {
        look->SetAlpha(1.0f);
        look->SetPosition(Core::Vector2{slot->GetX(), slot->GetY()});
        look->PlayUnroll();
    }
    MarkOrList(*card);
    AddPlate(*card, "DoUnRoll");
    slot->SetCard(card);
    queue.remove(card);
}

void CShopperCardsPanel::MarkOrList(CShopperCard& card)
{
    const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const ISpy::FollowUpMarkingRule* marking = ISpy::FindFollowUpMarking(profile.location);
    if (!marking) {
        card.ListItems();
        return;
    }
    // That room lists its objects through its follow-up state; anything missing skips the marking.
    if (card.GetItems().empty()) return;
    auto& scenes = CProfileManager::Instance().GetCurrentProfile().scenes;
    const auto state = scenes.find(marking->followUpState);
    if (state == scenes.end()) return;
    // Only the card's first object is marked: "im_oil" is looked up as "ih_oil1".
    const std::string name = "ih_" + StripPrefix(card.GetItems().front()->GetObjectName(), "im_") + "1";
    const auto object = state->second.objects.find(name);
    if (object != state->second.objects.end()) object->second.present = 1;
}

void CShopperCardsPanel::AddPlate(CShopperCard& card, const char* sequence)
{
    const auto& look = card.GetLook();
    if (!look) return;
    Core::THolder<CFramedAnimation> plate = CFramedAnimation::Create(kPlatePath, 0);
    if (!plate) return;
    if (!plate->SetSequence(sequence, false)) {
        // Its frame sprite holds it back: an unused plate is taken apart, not only dropped.
        plate->Remove(false);
        return;
    }
    plate->SetAutoRemove(true);
    look->AddChild(plate);
}

// The card stays in its slot until the release action runs, so the roll-up can be seen, Update
// puts no new card there and CardCount still counts it.
void CShopperCardsPanel::RollCard(Core::THolder<CShopperCardSlot> slot)
{
    const Core::THolder<CShopperCard> card = slot->GetCard();
    if (!card) return;
    Core::PlaySoundByName("new task", false, 0.0f);
    if (card->GetLook()) card->GetLook()->PlayRoll();
    AddPlate(*card, "DoRoll");
    AddAction(Core::THolder<Core::CActionBase>(new CReleaseSlotAction(slot, kReleaseDelay)));
}

// The first card that gives the object up ends the search, so one found object counts on one card
// only. False means that no shown card lists it; queued cards are not searched.
bool CShopperCardsPanel::ItemFound(const Core::THolder<CISpyGameObject>& object)
{
    for (const auto& slot : slots) {
        const auto& card = slot->GetCard();
        if (!card || !card->RemoveItem(object)) continue;
        if (card->IsComplete()) RollCard(slot);
        return true;
    }
    return false;
}

bool CShopperCardsPanel::SetFlyTarget(const Core::THolder<CISpyGameObject>& object)
{
    for (const auto& slot : slots)
        if (slot->GetCard() && slot->GetCard()->SetFlyTarget(object)) return true;
    return false;
}

Core::THolder<CShopperCardSlot> CShopperCardsPanel::SlotAt(const Core::Vector2& point)
{
    for (const auto& slot : slots) {
        const auto& card = slot->GetCard();
        if (card && card->GetLook() && card->GetLook()->HitTest(point)) return slot;
    }
    return nullptr;
}

// Slots outside a fade-in first go to 0.35, then the one under the point is raised to 0.7, so the
// slot hovered before loses its stronger glow. A running fade-in is left to finish.
void CShopperCardsPanel::HoverChoice(const Core::Vector2& point)
{
    for (const auto& slot : slots) {
        if (slot->IsFadingIn()) continue;
        slot->SetHighlightAlpha(kChoiceAlpha);
        slot->StopFading();
    }
    const Core::THolder<CShopperCardSlot> hovered = SlotAt(point);
    if (hovered && !hovered->IsFadingIn()) {
        hovered->SetHighlightAlpha(kHoverAlpha);
        hovered->StopFading();
    }
}

void CShopperCardsPanel::BeginChoice()
{
    for (const auto& slot : slots)
        slot->FadeIn();
}

void CShopperCardsPanel::EndChoice()
{
    for (const auto& slot : slots)
        slot->FadeOut();
}

// Must run while the cards still wait in the queue, since it counts the queue and ShowCard reads
// the slot positions. Three or more cards keep the given places.
void CShopperCardsPanel::CenterFewCards()
{
    if (queue.size() == 2) {
        slots[0]->MoveTo(-115.0f, 15.0f);
        slots[1]->MoveTo(115.0f, 15.0f);
    } else if (queue.size() == 1) {
        slots[0]->MoveTo(0.0f, 15.0f);
    }
}

bool CShopperCardsPanel::AllSlotsEmpty() const
{
    for (const auto& slot : slots)
        if (slot->GetCard()) return false;
    return true;
}

std::int32_t CShopperCardsPanel::CardCount() const
{
    std::int32_t count = static_cast<std::int32_t>(queue.size());
    for (const auto& slot : slots)
        if (slot->GetCard()) ++count;
    return count;
}

// Only visibility changes; Update still fills and releases slots while the cards are hidden.
void CShopperCardsPanel::HideCards() { cardContainer->SetVisible(false); }

void CShopperCardsPanel::ShowCards() { cardContainer->SetVisible(true); }

} // namespace ISpy
