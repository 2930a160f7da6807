#pragma once
// The strategy that owns the heads-up panel during play: it restores the item row from the
// profile, lets the player pick an item up and put it back, rolls the panel up under the pointer
// and down when it leaves (unless locked by the inventory sign), pulses an item for a hint and
// turns presses on the panel into drops, task-card presses and missed presses.
#include "state/Records.h"
#include "core2/UI/ControlBase.h"
#include "game/minigames/ChosenFrame.h"
#include "game/scene/AnimController.h"
#include "game/scene/InventoryController.h"
#include "game/scene/ScreenStrategyBase.h"
#include "game/scene/ShopperCardsPanel.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ISpy {

class CActionChain;
class CCardPanelBase;
class CGamePanel;

} // namespace ISpy

class ShaSpline;

namespace ISpy {

class CInventoryStrategy : public CScreenStrategyBase {
public:
    static constexpr const char* kDontUnlock = "dont_unlock";
    static constexpr const char* kPickSound = "Click an object in inventory";
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseStep = 0.5f;
    static constexpr float kPulseRest = 0.4f;

    explicit CInventoryStrategy(Core::THolder<CGamePanel> panel);
    ~CInventoryStrategy() override;
    static Core::THolder<CInventoryStrategy> Create(Core::THolder<CGamePanel> panel);

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    bool Start() override;
    bool CoversScreenFoot() const override { return true; }
    void Leave() override;
    void Update(float dt) override;

    void OnItemMouseDown(Core::THolder<Core::UI::CControlBase> item, const Core::Vector2& position,
                         Core::Input::Key key);
    void OnItemMouseEnter(Core::THolder<Core::UI::CControlBase> item);
    void OnItemMouseLeave(Core::THolder<Core::UI::CControlBase> item);
    void ReleaseHeldItem();

    // Item arrivals and departures.
    void ItemArrives(const std::string& id, Core::THolder<Core::CComponent> source);
    void FlyInFromScene(Core::THolder<CInventoryItem> item, Core::THolder<Core::CComponent> source);
    void OnFlightDone(ShaSpline* spline, Core::THolder<CInventoryItem> item);
    void AppearInRow(Core::THolder<CInventoryItem> item);
    void CountUp(Core::THolder<CInventoryItem> item);
    void Combine(Core::THolder<CInventoryItem> item);
    void SpendItem(const std::string& id, bool leaveWhole, bool flag2);
    void TakeOffPanel(Core::THolder<CInventoryItem> item);
    // Task cards and the hidden-object part.
    using CardDefinitions = std::vector<Core::THolder<CShopperCardData>>;
    static constexpr int kCardLimit = 15;
    static constexpr const char* kLevelCompleteSound = "The level is complete";
    CardDefinitions ReadCardDefinitions() const;
    void RankCards(const CardDefinitions& definitions) const;
    int ChooseCards(CardDefinitions& definitions);
    void SetUpCards();
    void CrossOff(const Core::THolder<Core::CRefCount>& object);
    void WriteCountCaption();
    void BeginHiddenObjectPart();
    void EndHiddenObjectPart();
    void CheckLevelEnd();
    void CompleteLevel();
    bool IsLevelComplete() const { return m_levelComplete; }
    std::int32_t GetCardTotal() const { return m_cardTotal; }
    std::int32_t GetCardsLeft() const { return m_cardsLeft; }

    const Core::THolder<CAnimController>& GetRoller() const { return m_roller; }
    const Core::THolder<CInventoryController>& GetController() const { return m_controller; }
    const Core::THolder<CShopperCardsPanel>& GetCardPanel() const { return m_cardPanel; }
    const Core::THolder<CInventoryItem>& GetHeldItem() const { return m_heldItem; }
    // Items on their way to the row, in the order they came.
    std::vector<Core::THolder<CInventoryItem>> GetArrivingItems() const;
    bool HeldItemHasTargets() const { return m_heldItemHasTargets; }
    bool IsDialogRunning() const { return m_dialogRunning; }
    std::int32_t GetHiddenObjectPart() const { return m_hiddenObjectPart; }
    bool IsHintChoice() const { return m_hintChoice; }

private:
    // Screen flags held while an item or card flies: the scene, and the open inset with it.
    static constexpr std::uint32_t kSceneFlag = 4;
    static constexpr std::uint32_t kInsetFlag = 8;

    Core::THolder<CCardPanelBase> TaskCardPanel() const;
    void RestoreInventory();
    void ShowInventoryRow();
    void ShowTaskCards();
    void SetCaptions(bool inventory);
    void Subscribe(const Core::THolder<CInventoryItem>& item);
    void Unsubscribe(const Core::THolder<CInventoryItem>& item);
    bool RollerMoving() const;
    bool ItemPressesBlocked() const;
    bool RowRisingOrUp() const;
    Core::THolder<CInventoryItem> ItemAt(const Core::Vector2& point) const;
    void TakePressOnRisenRow();
    bool PointerBelowRow() const;
    // A press for an item on its way waits for where it lands, which the row's rolling does not move.
    bool ArrivalPressesBlocked() const;
    void PickUp(const Core::THolder<CInventoryItem>& item);
    // A press on an item still flying into the raised row, or on the place it flies to.
    bool PressOnArrival(const Core::Vector2& point, Core::THolder<CInventoryItem>& arriving) const;
    bool IsArriving(const Core::THolder<CInventoryItem>& item) const;
    void SayInHandLine(const std::string& id);
    void PostCursor(const std::string& shape);
    void OnLockToggle(const CScreenValueData& data);
    void LowerUnlockedRow();
    bool HostedPuzzleWon() const;
    void OnHudMouseDown(const CScreenValueData& data);
    void PressTaskCard(const Core::Vector2& point);
    void OnClickInventoryItem(const std::string& id);
    void PulseItem(const std::string& id);
    void QueueCall(void (CInventoryStrategy::*method)());
    void PushPulseFlag();
    void PopPulseFlag();
    void RaiseForPulse();
    void LowerAfterPulse();
    // A bright frame round the pulsing item, so that it stands out from the others in the row.
    void ShowPulseFrame();
    void HidePulseFrame();
    void Post(ScreenValueType type, CScreenValueData data);
    // Puts an arriving item on its place, with the pieces that came while it was on its way.
    void LandItem(const Core::THolder<CInventoryItem>& item);
    Core::THolder<CInventoryItem> FindArriving(const std::string& id) const;
    void FloatOff(const Core::THolder<CInventoryItem>& item);
    // Steps of the arrival and departure chains.
    std::function<void()> PushFlagStep(std::uint32_t word);
    std::function<void()> PopFlagStep(std::uint32_t word);
    std::function<void()> HoldPanelStep();
    std::function<void()> ReleasePanelStep();
    // While the task cards stand in the row's place (the hidden-object part): the cards give way
    // to the row, `steps` run there and the cards come back, the scene (and with `holdInset` an
    // open inset) taking no input meanwhile; the row locks again with the cards or, without
    // `lockWithCards`, after the last pause.
    struct RowShowing {
        float pause = 0.4f; // between the roller's moves and around the steps
        float last = 0.4f;  // after the cards are back
        bool holdInset = true;
        bool lockWithCards = true;
    };
    void ShowRowDuring(CActionChain& chain, const RowShowing& how, const std::function<void(CActionChain&)>& steps);
    // Cards of this visit.
    void PickFirstVisitCards(CardDefinitions& definitions, State::SceneState& record) const;
    void RestoreSavedCards(CardDefinitions& definitions, State::SceneState& record) const;
    // Makes the card with the scene objects it names; returns how many were found.
    int AddCard(const Core::THolder<CShopperCardData>& definition);
    void HideFoundObjects(const State::SceneState& record);
    // The extra card of a scene with a last card (see StoryRules.h), after its other cards.
    void BringLastCard(State::ObjectState& state, const std::string& item);
    bool LastCardHasCome(const std::string& item) const;

    Core::THolder<CGamePanel> m_panel;
    Core::THolder<CAnimController> m_roller;
    Core::THolder<CInventoryController> m_controller;
    Core::THolder<CShopperCardsPanel> m_cardPanel;
    Core::THolder<CInventoryItem> m_heldItem;
    Core::THolder<CInventoryItem> m_pulseItem;
    Core::THolder<Minigames::CChosenFrame> m_pulseFrame;
    // The copy of the held item's picture that travels with the pointer: made here, so taken apart
    // here (its parts hold it as their parent).
    Core::THolder<Core::CContainer> m_cursorPicture;
    void DropCursorPicture();
    void DropArrivals();
    bool m_heldItemHasTargets = false;
    Core::THolder<Core::CComponent> m_openInset;
    Core::THolder<Core::CComponent> m_hostedMinigame;
    bool m_dialogRunning = false;
    std::int32_t m_hiddenObjectPart = 0;
    std::int32_t m_cardTotal = 0;
    std::int32_t m_cardsLeft = 0;
    // Set when the level completes, so that it completes once per search.
    bool m_levelComplete = false;
    // Both counters already count the scene's last card (it is to come on this visit).
    bool m_lastCardCounted = false;
    bool m_hintChoice = false;
    // Items on their way to the row, each with the further pieces that came meanwhile.
    std::vector<std::pair<Core::THolder<CInventoryItem>, int>> m_arriving;
    // The arriving item a press asked for: it is taken up as it lands.
    Core::THolder<CInventoryItem> m_pickOnLanding;
    // A press on the rising row that met no item yet: tried again once the row stands up.
    std::optional<Core::Vector2> m_pressOnRise;
    // The pointer left the rising row below it, on the screen's foot: the row stays up meanwhile.
    bool m_keptUpByFoot = false;
    // Arrivals holding the panel up, and whether the first of them had to lock it.
    int m_panelHolds = 0;
    bool m_panelLockedForArrivals = false;

    // The row's handlers; taken off every item when the strategy goes, as the items outlive it.
    Core::THolder<Core::UI::ControlMouseEvent::Delegate> m_downHandler;
    Core::THolder<Core::UI::ControlEvent::Delegate> m_enterHandler;
    Core::THolder<Core::UI::ControlEvent::Delegate> m_leaveHandler;
};

// The name of a found object's shadow: "sh_" and the name without its "it_", "im_" and "i_".
std::string ShadowNameOf(const std::string& name);

} // namespace ISpy
