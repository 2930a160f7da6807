// Items entering and leaving the row: flights from the scene, counting up, combining and spending,
// each as a timed sequence on the scene player's action runner that holds the panel up meanwhile.
#include "game/scene/InventoryStrategy.h"

#include "game/scene/CardPanelBase.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/DoLineStrategy.h"
#include "core2/DoShaSplineStrategy.h"
#include "core2/FlyAction.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLog.h"
#include "game/scene/StoryRules.h"
#include <algorithm>
#include <memory>

using namespace State;

namespace ISpy {

namespace {

constexpr float kFlightTime = 1.5f;
constexpr float kFloatTime = 0.7f;
// Subtracted from scene and panel positions to get HUD ones: (512, 384) becomes (0, 0).
constexpr Core::Vector2 kSceneOffset{512.0f, 384.0f};
constexpr float kRowHeight = 324.0f;
constexpr float kSideX = 320.0f;

// An item without a rule never floats. One whose rule has notWhenUsedOnObject floats only when it
// was not used on an object.
bool FloatsOff(const std::string& id, bool usedOnObject)
{
    const FloatingItemRule* rule = FindFloatingItem(id);
    return rule && !(rule->notWhenUsedOnObject && usedOnObject);
}

// An id the item table lacks is a fault of the data: it counts as uncounted.
bool IsCounted(const std::string& id)
{
    const auto& items = CGameData::Instance().inventoryItems;
    if (!items.contains(id)) {
        LogSceneProblem("inventory item not in the item table: " + id);
        return false;
    }
    return items.find(id)->second.countable != 0;
}

} // namespace

// Three cases, in this order: the item is in the row and is counted up, it is still on its way and
// the piece is noted, or it is new and gets an arrival of its own. Three pieces of one id in quick
// succession make one flight with two pieces noted, and LandItem then counts up twice.
void CInventoryStrategy::ItemArrives(const std::string& id, Core::THolder<Core::CComponent> source)
{
    if (const auto item = m_controller->FindItem(id)) {
        CountUp(item);
        return;
    }
    // A piece that comes while the first is still on its way is counted when that one lands.
    for (auto& [item, pieces] : m_arriving)
        if (item->GetItemId() == id) {
            ++pieces;
            return;
        }
    Core::THolder<CInventoryItem> item = CreateInventoryItem(id, 1);
    if (!item) return;
    Subscribe(item);
    // Entered before the chain runs, so that a second piece coming right after this call finds the
    // arrival instead of creating another item.
    m_arriving.emplace_back(item, 0);
    SayInHandLine(id);
    CActionChain()
        .Call([this, item, source] {
            if (source)
                FlyInFromScene(item, source);
            else
                AppearInRow(item);
        })
        .Run(GetScreen()->GetActions());
}

Core::THolder<CInventoryItem> CInventoryStrategy::FindArriving(const std::string& id) const
{
    for (const auto& [item, pieces] : m_arriving)
        if (item->GetItemId() == id) return item;
    return nullptr;
}

// The result is a separate list in order of arrival, so a caller can go through it while items
// land and m_arriving changes.
std::vector<Core::THolder<CInventoryItem>> CInventoryStrategy::GetArrivingItems() const
{
    std::vector<Core::THolder<CInventoryItem>> items;
    for (const auto& [item, pieces] : m_arriving)
        items.push_back(item);
    return items;
}

// Ends an arrival: the entry leaves m_arriving, the item joins the row, and only then are the
// noted pieces counted, since they count on an item the row already has. An item without an entry
// is still added, with no extra pieces.
void CInventoryStrategy::LandItem(const Core::THolder<CInventoryItem>& item)
{
    int pieces = 0;
    for (auto it = m_arriving.begin(); it != m_arriving.end(); ++it)
        if (it->first == item) {
            pieces = it->second;
            m_arriving.erase(it);
            break;
        }
    m_controller->AddItem(item);
    for (int i = 0; i < pieces; ++i)
        m_controller->IncreaseCount(item);
    // A press made during the flight is honoured here. Time has passed since then, so the
    // conditions are checked again, and the wish is cleared even if they refuse it; otherwise it
    // would linger after the landing.
    if (m_pickOnLanding != item) return;
    m_pickOnLanding = nullptr;
    if (GetScreen()->GetHeldItem().empty() && !m_dialogRunning && m_hiddenObjectPart == 0) PickUp(item);
}

// Flies the item as a child of the HUD and hands it to the row at the end. With an open inset the
// source's position is used as it stands; otherwise it is shifted by kSceneOffset first.
void CInventoryStrategy::FlyInFromScene(Core::THolder<CInventoryItem> item, Core::THolder<Core::CComponent> source)
{
    Core::Vector2 start = source->GetPosition();
    if (!m_openInset) start = start - kSceneOffset;
    const Core::Vector2 place = TaskCardPanel()->LocalToWorld(m_controller->NextPlacePosition());
    const auto hud = GetScreen()->GetHudPanel();
    item->SetPosition(start);
    if (hud) hud->AddChild(item);

    // The flight strategy gets only a raw pointer. The copy captured by the OnFlightDone step
    // keeps the spline alive until the flight has ended, so that capture must stay.
    auto spline = std::make_shared<ShaSpline>();
    spline->AddPoint(static_cast<std::int32_t>(start.x), static_cast<std::int32_t>(start.y));
    spline->AddPoint(0, 0);
    // Only x follows the row's next place; the height is fixed. The casts cut off fractions.
    spline->AddPoint(static_cast<std::int32_t>(place.x - kSceneOffset.x), static_cast<std::int32_t>(kRowHeight));
    spline->Rebuild();
    const auto fly = Core::CFlyAction::Create(item, kFlightTime, DoShaSplineStrategy::Create(spline.get(), kFlightTime),
                                              Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                              Core::MakeDoNothingStrategyFloat(), false);
    CISpyScreen* screen = GetScreen();
    auto combine = [this, item] { Combine(item); };
    CActionChain flight;
    if (m_hiddenObjectPart == 0) {
        // The scene and an open inset keep answering while the item flies (a drawer's next thing is
        // taken at once); only the panel is held up until the last arrival has landed.
        flight.Call(HoldPanelStep())
            .Then(fly)
            .Call([this, spline, item] { OnFlightDone(spline.get(), item); })
            .Wait(0.4f)
            .Call(combine)
            .Call(ReleasePanelStep())
            .Run(screen->GetActions());
        return;
    }
    // Two chains run here, one flying the item and one showing the row, and their times must fit.
    // Combine comes after two pauses of 0.8, at 1.6, just past the flight's 1.5, when the item has
    // landed. A longer flight or a shorter pause would let Combine run before the landing.
    flight.Then(fly).Call([this, spline, item] { OnFlightDone(spline.get(), item); }).Run(screen->GetActions());
    CActionChain shown;
    ShowRowDuring(shown, {.pause = 0.8f, .last = 0.5f}, [&](CActionChain& chain) { chain.Call(combine); });
    shown.Run(screen->GetActions());
}

// The item leaves the HUD before LandItem gives it to the row.
void CInventoryStrategy::OnFlightDone(ShaSpline* spline, Core::THolder<CInventoryItem> item)
{
    if (spline) spline->Clear();
    if (const auto hud = GetScreen()->GetHudPanel()) hud->RemoveChild(item);
    LandItem(item);
}

// Reached from ItemArrives, where the item is already listed as arriving, and from Combine, where
// its result is not.
void CInventoryStrategy::AppearInRow(Core::THolder<CInventoryItem> item)
{
    item->SetPosition(m_controller->NextPlacePosition());
    // Entered only if missing: LandItem erases one entry per landing, so a second one would keep
    // the item arriving for good.
    if (std::none_of(m_arriving.begin(), m_arriving.end(), [&](const auto& a) { return a.first == item; }))
        m_arriving.emplace_back(item, 0);
    CISpyScreen* screen = GetScreen();
    auto add = [this, item] { LandItem(item); };
    auto combine = [this, item] { Combine(item); };
    // A locked row is already up, so the item is added at once and only the combining waits.
    if (m_hiddenObjectPart == 0 && m_roller->IsLocked()) {
        add();
        CActionChain().Wait(0.3f).Call(combine).Run(screen->GetActions());
        return;
    }
    CActionChain chain;
    if (m_hiddenObjectPart == 0) {
        chain.Call(HoldPanelStep()).Wait(0.5f).Call(add).Wait(0.5f).Call(combine).Wait(0.5f).Call(ReleasePanelStep());
    } else {
        ShowRowDuring(chain, {.pause = 0.4f, .last = 0.4f},
                      [&](CActionChain& during) { during.Call(add).Wait(0.5f).Call(combine); });
    }
    chain.Run(screen->GetActions());
}

// A locked row counts at once; otherwise it is raised first so that the change is seen. Nothing is
// combined, as no new item has come.
void CInventoryStrategy::CountUp(Core::THolder<CInventoryItem> item)
{
    if (m_hiddenObjectPart == 0 && m_roller->IsLocked()) {
        m_controller->IncreaseCount(item);
        return;
    }
    CISpyScreen* screen = GetScreen();
    auto count = [this, item] { m_controller->IncreaseCount(item); };
    CActionChain chain;
    if (m_hiddenObjectPart == 0) {
        chain.Call(HoldPanelStep())
            .Wait(0.5f)
            .Call(count)
            .Wait(0.5f)
            .Call(ReleasePanelStep())
            .Run(screen->GetActions());
        return;
    }
    // The inset's flag is left alone, and the roller locks only after the last wait.
    ShowRowDuring(chain, {.pause = 0.4f, .last = 0.4f, .holdInset = false, .lockWithCards = false},
                  [&](CActionChain& during) { during.Call(count); });
    chain.Run(screen->GetActions());
}

// Lowers the cards, raises the row for the given steps, then brings the cards back. Apart from the
// steps' own waits it takes four pauses and the last wait: 0.4 and 0.4 make 2.0, 0.8 and 0.5 make
// 3.7. Both swaps come a pause after the roller is told to close.
void CInventoryStrategy::ShowRowDuring(CActionChain& chain, const RowShowing& how,
                                       const std::function<void(CActionChain&)>& steps)
{
    chain.Call(PushFlagStep(kSceneFlag));
    if (how.holdInset) chain.Call(PushFlagStep(kInsetFlag));
    chain.Call([this] { m_roller->CloseAndUnlock(); })
        .Wait(how.pause)
        .Call([this] {
            m_controller->ShowItems();
            m_cardPanel->HideCards();
            m_roller->Open();
        })
        .Wait(how.pause);
    // Called now, while the chain is being built, to append its steps at this point; it does not
    // run with the chain. Callers may therefore capture the chain's surroundings by reference, but
    // what they append must own what it uses.
    steps(chain);
    chain.Wait(how.pause)
        .Call([this] { m_roller->Close(); })
        .Wait(how.pause)
        .Call([this, lock = how.lockWithCards] {
            m_controller->HideItems();
            m_cardPanel->ShowCards();
            if (lock) m_roller->OpenAndLock();
        })
        .Wait(how.last);
    if (!how.lockWithCards) chain.Call([this] { m_roller->OpenAndLock(); });
    // The same condition as at the start, so that every pushed flag is popped.
    if (how.holdInset) chain.Call(PopFlagStep(kInsetFlag));
    chain.Call(PopFlagStep(kSceneFlag));
}

// Looks for partners in the profile's inventory, not in the row. Each result goes through
// AppearInRow, which queues Combine for it in turn, so a result that is itself an ingredient
// carries on to the next recipe.
void CInventoryStrategy::Combine(Core::THolder<CInventoryItem> item)
{
    auto& inventory = CProfileManager::Instance().GetCurrentProfile().inventory;
    const std::string id = item->GetItemId();
    const auto& recipes = CGameData::Instance().itemCombinations;
    for (const auto& recipe : recipes) {
        if (id != recipe.first && id != recipe.second) continue;
        if (!inventory.contains(recipe.first) || !inventory.contains(recipe.second)) continue;
        // With leaveWhole set the whole stack goes, whatever its count: at 3 the count drops to 2
        // and the entry is erased all the same.
        SpendItem(recipe.first, true, false);
        SpendItem(recipe.second, true, false);
        InventoryEntry& entry = inventory[recipe.result];
        entry.count = 1;
        entry.name = recipe.result;
        Core::THolder<CInventoryItem> result = CreateInventoryItem(recipe.result, 1);
        if (!result) continue;
        Subscribe(result);
        AppearInRow(result);
    }
}

// Takes one piece, or the whole item with leaveWhole. The held item is released first, which makes
// it visible again before it leaves. An id not in the row changes nothing further, the profile
// included. For a counted item the shown and the saved count fall together: from 3 to 2 it stays,
// from 1 to 0 it goes.
void CInventoryStrategy::SpendItem(const std::string& id, bool leaveWhole, bool flag2)
{
    ReleaseHeldItem();
    const Core::THolder<CInventoryItem> item = m_controller->FindItem(id);
    if (!item) return;
    auto& inventory = CProfileManager::Instance().GetCurrentProfile().inventory;
    if (IsCounted(id)) {
        item->SetFoundCount(item->GetFound() - 1);
        if (inventory.contains(id)) --inventory[id].count;
    }
    if (!leaveWhole && item->GetFound() != 0) return;
    Unsubscribe(item);
    if (FloatsOff(id, flag2))
        FloatOff(item);
    else
        TakeOffPanel(item);
    // The profile loses the entry now, while a floating item may still be on its way out.
    inventory.erase(id);
}

// The target is a point at the side of the HUD, converted to the panel's coordinates because the
// item glides there from its own position in the panel.
void CInventoryStrategy::FloatOff(const Core::THolder<CInventoryItem>& item)
{
    const std::string id = item->GetItemId();
    const Core::THolder<CCardPanelBase> cards = TaskCardPanel();
    const FloatingItemRule* rule = FindFloatingItem(id);
    const Core::Vector2 side{rule && rule->left ? -kSideX : kSideX, 0.0f};
    const auto hud = GetScreen()->GetHudPanel();
    const Core::Vector2 target = cards->WorldToLocal(hud ? hud->LocalToWorld(side) : side);
    const auto glide = Core::CFlyAction::Create(
        item, kFloatTime, Core::DoLineStrategy<Core::Vector2>::Create(item->GetPosition(), target),
        Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
        Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false);
    CISpyScreen* screen = GetScreen();
    auto takeOff = [this, item] { TakeOffPanel(item); };
    CActionChain chain;
    chain.Call(PushFlagStep(kSceneFlag));
    // Decided when the chain is built, not when its steps run. An already locked row is not
    // counted as a hold.
    if (m_roller->IsLocked()) {
        chain.Wait(0.5f).Call([this] { m_roller->OpenAndLock(); }).Wait(0.5f).Then(glide).Call(takeOff);
        if (rule && rule->closesRow)
            chain.Call([this] { m_roller->CloseAndUnlock(); });
        else
            chain.Wait(0.1f);
    } else {
        // Held up as an arrival holds it, so that an item landing meanwhile and this one leaving
        // let the row go once, when the later of them is done.
        chain.Call(HoldPanelStep()).Wait(0.5f).Then(glide).Call(takeOff).Wait(0.5f).Call(ReleasePanelStep()).Wait(0.4f);
    }
    chain.Call(PopFlagStep(kSceneFlag)).Run(screen->GetActions());
}

// The screen is taken when the step is made, the flag pushed when it runs. Each push in a chain
// needs its PopFlagStep later in the same chain.
std::function<void()> CInventoryStrategy::PushFlagStep(std::uint32_t word)
{
    return [screen = GetScreen(), word] { screen->PushFlags(word); };
}

std::function<void()> CInventoryStrategy::PopFlagStep(std::uint32_t word)
{
    return [screen = GetScreen(), word] { screen->PopFlags(word); };
}

// Arrivals may overlap now that they leave the scene's input alone: the first one that finds the
// panel unlocked locks it up, and the last one to end lets it go again.
std::function<void()> CInventoryStrategy::HoldPanelStep()
{
    return [this] {
        // The increment stands first so that every hold counts, also on a locked panel. Two
        // overlapping arrivals go 0, 1, 2 and only the first may lock; m_panelLockedForArrivals
        // remembers whether it did, so a panel locked for another reason stays locked afterwards.
        if (m_panelHolds++ == 0 && !m_roller->IsLocked()) {
            m_panelLockedForArrivals = true;
            Post(InventoryLockToggle, CScreenValueData(0));
        }
    };
}

std::function<void()> CInventoryStrategy::ReleasePanelStep()
{
    return [this] {
        // Going from 2 to 1 does nothing; from 1 to 0 lets the panel go, if the holds had locked
        // it.
        if (m_panelHolds > 0 && --m_panelHolds == 0 && m_panelLockedForArrivals) {
            m_panelLockedForArrivals = false;
            // The message is a toggle, so on a panel unlocked in the meantime it would lock it
            // again.
            if (m_roller->IsLocked()) Post(InventoryLockToggle, CScreenValueData(0));
        }
    };
}

// Taken by value, so the item lives through both calls even if the row held the last other
// reference.
void CInventoryStrategy::TakeOffPanel(Core::THolder<CInventoryItem> item)
{
    m_controller->RemoveItem(item);
    item->Remove(false);
}

} // namespace ISpy
