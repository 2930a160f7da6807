// The hidden-object part on the panel: switching between the inventory and the task cards,
// crossing found objects off (remembered in the scene's record) and the count caption.
#include "game/scene/InventoryStrategy.h"
#include "game/scene/CardPanelBase.h"

#include "core2/Label.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyGameObject.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/StoryRules.h"
#include <algorithm>

using namespace State;

namespace ISpy {

namespace {

// The search goes on from the place of the cut, so repeats standing side by side all go:
// "it_it_lamp" without "it_" is "lamp". The part must not be empty, or find would match at the
// same place without end.
std::string RemoveAll(std::string text, const std::string& part)
{
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

} // namespace

// The markers are cut wherever they stand, not only at the front: "it_key" and "im_key" both give
// "sh_key". HideFoundObjects looks this name up in the scene as it is stored.
std::string ShadowNameOf(const std::string& name)
{
    return "sh_" + RemoveAll(RemoveAll(RemoveAll(name, "it_"), "im_"), "i_");
}

// The panel is told first and also without a scene record; the saved lists and the counter change
// only with one.
void CInventoryStrategy::CrossOff(const Core::THolder<Core::CRefCount>& object)
{
    const auto found = Core::DynamicCast<CISpyGameObject>(object);
    if (!found) return;
    m_cardPanel->ItemFound(found);
    SceneState* record = GetScreen()->GetSceneState();
    if (!record) return;
    const std::string name = found->GetObjectName();
    const bool countsObjects = CardsCountObjects(GetScreen()->GetSceneName());
    // In a scene that forgets, the names stay out of sceneItems, so HideFoundObjects leaves these
    // objects visible on a later visit.
    if (!ForgetsFoundObjects(GetScreen()->GetSceneName())) {
        record->sceneItems.push_back(ShadowNameOf(name));
        record->sceneItems.push_back(name);
    }
    auto& lists = record->itemGroups;
    // Only the first list holding the name loses it. The return is needed as well: erasing a list
    // invalidates the iterator the loop would step on.
    for (auto list = lists.begin(); list != lists.end(); ++list) {
        const auto at = std::find(list->begin(), list->end(), name);
        if (at == list->end()) continue;
        list->erase(at);
        // A list of three ids takes three off the counter where objects count, but only one, with
        // its last id, where cards count.
        if (countsObjects) --m_cardsLeft;
        if (list->empty()) {
            lists.erase(list);
            if (!countsObjects) --m_cardsLeft;
        }
        return;
    }
}

// Shows done and total: with 12 in all and 9 left, the numbers are 3 and 12. Outside the
// hidden-object part it does nothing, so BeginHiddenObjectPart sets its flag before calling it.
void CInventoryStrategy::WriteCountCaption()
{
    if (m_hiddenObjectPart != 1) return;
    const auto label = Core::DynamicCast<Core::CLabel>(TaskCardPanel()->FindChild(L"CountLabel"));
    if (!label) return;
    label->SetText(
        Core::FormatWithTwoInts(Core::GetTextByKey(L"UI.ISpiItemsText"), m_cardTotal - m_cardsLeft, m_cardTotal));
}

void CInventoryStrategy::BeginHiddenObjectPart()
{
    m_hiddenObjectPart = 1;
    m_levelComplete = false;
    CISpyScreen* screen = GetScreen();
    // Read now and captured by value, as the step that uses it runs later from the chain.
    const bool locked = m_roller->IsLocked();
    CActionChain()
        .Call(PushFlagStep(kSceneFlag))
        .Call([this, locked] {
            if (locked)
                m_roller->CloseAndUnlock();
            else
                m_roller->Close();
        })
        .Wait(0.4f)
        .Call([this] {
            m_cardPanel->ShowCards();
            m_controller->HideItems();
            m_roller->OpenAndLock();
        })
        .Call(PopFlagStep(kSceneFlag))
        .Run(screen->GetActions());
    SetCaptions(false);
    WriteCountCaption();
}

// The part counts as ended at once, before the row is swapped back, so items arriving meanwhile
// already take the inventory path. Unlike the start, the roller is left closed and unlocked.
void CInventoryStrategy::EndHiddenObjectPart()
{
    m_hiddenObjectPart = 0;
    CISpyScreen* screen = GetScreen();
    CActionChain()
        .Call(PushFlagStep(kSceneFlag))
        .Call([this] { m_roller->CloseAndUnlock(); })
        .Wait(0.4f)
        .Call([this] {
            m_cardPanel->HideCards();
            m_controller->ShowItems();
        })
        .Call(PopFlagStep(kSceneFlag))
        .Run(screen->GetActions());
    SetCaptions(true);
}

// With a last-card rule the slots must empty twice: the first time present is 0 and BringLastCard
// sets it to 1 while adding the card, the second time the level completes.
void CInventoryStrategy::CheckLevelEnd()
{
    const LastCardRule* lastCard = FindLastCard(GetScreen()->GetSceneName());
    if (!lastCard) {
        if (m_cardPanel->AllSlotsEmpty()) CompleteLevel();
        return;
    }
    SceneState* record = GetScreen()->GetSceneState();
    if (!record || !m_cardPanel->AllSlotsEmpty()) return;
    ObjectState& last = WriteObjectState(*record, lastCard->item);
    if (last.present)
        CompleteLevel();
    else
        BringLastCard(last, lastCard->item);
}

void CInventoryStrategy::CompleteLevel()
{
    // The check runs every frame until the game screen reacts; the level completes once.
    if (m_levelComplete) return;
    m_levelComplete = true;
    Core::PlaySoundByName(kLevelCompleteSound, false, 0.0f);
    Post(LevelComplete, CScreenValueData());
    GetScreen()->SetState(ScreenStateDone);
}

} // namespace ISpy
