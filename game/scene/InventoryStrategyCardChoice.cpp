// Which task cards a search shows: read from the scene's data file, ranked by the scene's object
// definitions, shuffled and cut to the limit on the first visit, rebuilt from the saved task lists
// on later ones, and set up on the panel with the found objects hidden.
#include "game/scene/InventoryStrategy.h"
#include "game/scene/CardPanelBase.h"

#include "state/ProfileManager.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLog.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/ScriptVerb.h"
#include "game/scene/StoryRules.h"
#include <algorithm>
#include <cstdlib>

using namespace State;

namespace ISpy {

namespace {

// A value below bound from 15-bit draws of rand(), two of them for bounds past 15 bits.
std::size_t RandomBelow(std::size_t bound)
{
    std::size_t value = static_cast<std::size_t>(std::rand()) & 0x7fff;
    if (bound > 0x8000) value = (value << 15) | (static_cast<std::size_t>(std::rand()) & 0x7fff);
    return value % bound;
}

bool Lists(const CShopperCardData& definition, const std::string& name)
{
    return std::find(definition.items.begin(), definition.items.end(), name) != definition.items.end();
}

bool ListsAnyOf(const CShopperCardData& definition, const std::vector<std::string>& names)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return Lists(definition, name); });
}

// Keeps the ids still to be found and one caption line fewer for every id dropped.
void TrimToSaved(CShopperCardData& definition, const std::vector<std::string>& saved)
{
    for (auto id = definition.items.begin(); id != definition.items.end();) {
        if (std::find(saved.begin(), saved.end(), *id) != saved.end()) {
            ++id;
            continue;
        }
        id = definition.items.erase(id);
        if (!definition.captions.empty()) definition.captions.pop_back();
    }
}

bool IsUnlimited() { return CProfileManager::Instance().GetCurrentProfile().itemListUnlimited != 0; }

} // namespace

CInventoryStrategy::CardDefinitions CInventoryStrategy::ReadCardDefinitions() const
{
    const Core::Xml::CXmlElement root = GetScreen()->GetDataDocument().FirstChildElement(false);
    const Core::Xml::CXmlElement cards = root ? root.FirstChildElement("ShopperCards", false) : root;
    if (!cards) {
        LogSceneProblem("no task cards: the data file of " + GetScreen()->GetSceneName() + " lacks \"ShopperCards\"");
        return {};
    }
    CardDefinitions definitions;
    for (const Core::Xml::CXmlElement& card : cards.Children())
        if (Core::THolder<CShopperCardData> definition = CShopperCardData::Read(card))
            definitions.push_back(std::move(definition));
    return definitions;
}

void CInventoryStrategy::RankCards(const CardDefinitions& definitions) const
{
    const SceneDef& scene = FindSceneDef(GetScreen()->GetSceneName());
    for (const auto& definition : definitions) {
        for (const std::string& id : definition->items) {
            if (definition->priority == 0 || definition->priority == 2) break;
            const auto object = scene.objects.find(id);
            if (object == scene.objects.end()) continue;
            bool drawn = false;
            if (const auto event = scene.groups.find(id); event != scene.groups.end())
                for (const GroupItem& action : event->second.items)
                    if (RoomVerb(action.kind) == ScriptVerb::RandomCardPriority) {
                        definition->priority = std::rand() % 2;
                        drawn = true;
                    }
            if (!drawn) definition->priority = object->second.present ? 2 : 0;
        }
    }
}

void CInventoryStrategy::PickFirstVisitCards(CardDefinitions& definitions, SceneState& record) const
{
    for (std::size_t i = 1; i < definitions.size(); ++i)
        std::swap(definitions[i], definitions[RandomBelow(i + 1)]);
    std::stable_sort(definitions.begin(), definitions.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    if (definitions.size() > static_cast<std::size_t>(kCardLimit) && !IsUnlimited())
        definitions.erase(definitions.begin(), definitions.end() - kCardLimit);
    for (const auto& definition : definitions)
        record.itemGroups.push_back(definition->items);
}

void CInventoryStrategy::RestoreSavedCards(CardDefinitions& definitions, SceneState& record) const
{
    CardDefinitions taken;
    for (auto saved = record.itemGroups.begin(); saved != record.itemGroups.end();) {
        const auto match = std::find_if(definitions.begin(), definitions.end(), [&](const auto& definition) {
            return ListsAnyOf(*definition, *saved) && std::find(taken.begin(), taken.end(), definition) == taken.end();
        });
        if (match == definitions.end()) {
            // A list no card names again would keep the search open for good.
            LogSceneProblem("saved task list matches no task card in " + GetScreen()->GetSceneName() + ", dropped");
            saved = record.itemGroups.erase(saved);
            continue;
        }
        TrimToSaved(**match, *saved);
        taken.push_back(*match);
        ++saved;
    }
    definitions = std::move(taken);
}

int CInventoryStrategy::ChooseCards(CardDefinitions& definitions)
{
    if (definitions.empty()) return 0;
    RankCards(definitions);
    SceneState* record = GetScreen()->GetSceneState();
    SceneState scratch;
    SceneState& target = record ? *record : scratch;
    if (target.itemGroups.empty())
        PickFirstVisitCards(definitions, target);
    else
        RestoreSavedCards(definitions, target);
    return static_cast<int>(definitions.size());
}

int CInventoryStrategy::AddCard(const Core::THolder<CShopperCardData>& definition)
{
    auto card = Core::Make<CShopperCard>(definition);
    card->Build(m_cardPanel->GetCardContainer());
    int found = 0;
    for (const std::string& id : definition->items)
        if (Core::THolder<CISpyGameObject> object = GetScreen()->FindGameObject(id)) {
            card->AddItem(std::move(object));
            ++found;
        }
    card->UpdateCaption();
    m_cardPanel->Enqueue(card);
    return found;
}

void CInventoryStrategy::SetUpCards()
{
    CardDefinitions definitions = ReadCardDefinitions();
    const std::string scene = GetScreen()->GetSceneName();
    const bool countsObjects = CardsCountObjects(scene);
    const auto read = static_cast<std::int32_t>(definitions.size());
    // With the limit off every card may be chosen, and the total counts them all.
    m_cardTotal = IsUnlimited() ? read : std::min(read, kCardLimit);
    if (countsObjects && !definitions.empty())
        m_cardTotal = static_cast<std::int32_t>(definitions.front()->captions.size());
    ChooseCards(definitions);
    const LastCardRule* lastCard = FindLastCard(scene);
    const bool lastCardToCome = lastCard && !definitions.empty() && !definitions.front()->items.empty() &&
                                definitions.front()->items.front() == lastCard->item;
    if (lastCardToCome) ++m_cardTotal;
    int objects = 0;
    for (const auto& definition : definitions)
        objects += AddCard(definition);
    if (!Core::ParentContainerOf(*m_cardPanel->GetCardContainer()))
        TaskCardPanel()->AddChild(m_cardPanel->GetCardContainer());
    m_cardsLeft = countsObjects ? objects : m_cardPanel->CardCount();
    // The extra card the total has room for is a task still open until it has come.
    m_lastCardCounted = lastCardToCome && !LastCardHasCome(lastCard->item);
    if (m_lastCardCounted) ++m_cardsLeft;
    if (const SceneState* record = GetScreen()->GetSceneState()) HideFoundObjects(*record);
    m_cardPanel->CenterFewCards();
    WriteCountCaption();
}

void CInventoryStrategy::HideFoundObjects(const SceneState& record)
{
    const Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    if (!scene) return;
    for (const std::string& name : record.sceneItems)
        if (const auto object = scene->FindChild(name)) object->SetVisible(false);
}

bool CInventoryStrategy::LastCardHasCome(const std::string& item) const
{
    const SceneState* record = GetScreen()->GetSceneState();
    return record && ReadObjectState(*record, item).present != 0;
}

void CInventoryStrategy::BringLastCard(ObjectState& state, const std::string& item)
{
    CardDefinitions definitions = ReadCardDefinitions();
    const auto last = std::find_if(definitions.rbegin(), definitions.rend(), [&](const auto& definition) {
        return !definition->items.empty() && definition->items.front() == item;
    });
    state.present = 1;
    if (last == definitions.rend()) return;
    if (SceneState* record = GetScreen()->GetSceneState()) record->itemGroups.push_back((*last)->items);
    // Unless the search made room for it when it was set up (a later visit may not: its first
    // card is another), both counters take it now, or crossing it off would count below zero.
    if (!m_lastCardCounted) {
        ++m_cardTotal;
        ++m_cardsLeft;
    }
    m_lastCardCounted = false;
    AddCard(*last);
    WriteCountCaption();
}

} // namespace ISpy
