#pragma once
// The scene player: the value-event bus between the strategies of one scene, the flag stack by
// which they suspend one another, the scene's objects, its timed actions and the mouse handlers
// through which the game screen feeds it input.
//
// Flag bits: 1 stops the scene's own actions, 2 the strategies' updates; 4 or 64 block scene
// presses and releases (a press over the HUD is always posted); the others belong to strategies.
#include "state/Records.h"
#include "core2/ActionWorker.h"
#include "core2/Container.h"
#include "core2/Delegate.h"
#include "core2/Event.h"
#include "core2/UI/ControlBase.h"
#include "core2/Xml/XmlDocument.h"
#include "game/minigames/MiniGameHost.h"
#include "game/scene/AnimFromXML2.h"
#include "game/scene/ISpyGameObject.h"
#include "game/scene/ScreenStrategyBase.h"
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace ISpy {

enum ScreenState : std::int32_t { ScreenStateInitial = 0, ScreenStatePlaying = 1, ScreenStateDone = 2 };

class CISpyScreen : public Core::CRefCount, public Minigames::IMiniGameHost {
public:
    // One of the two bits that block scene presses and releases (see above).
    static constexpr std::uint32_t kPointerHeldFlag = 64;
    using StrategyHolder = Core::THolder<CScreenStrategyBase>;
    using StrategyList = std::list<StrategyHolder>;
    using StateEventType = Core::CEvent<Core::IDelegate1<void, int>>;
    using FlagsChangedEventType = Core::CEvent<Core::IDelegate1<void, CISpyScreen*>>;
    using ChangeLocationEventType = Core::CEvent<Core::IDelegate2<void, std::string, bool>>;
    using ShowHelpEventType = Core::CEvent<Core::IDelegate0<void>>;

    // Both documents are the scene's object-data file as the game screen passes it. A file that
    // cannot be read leaves an empty document (the scene loader reports it).
    CISpyScreen(std::string firstDataFile, std::string secondDataFile);
    ~CISpyScreen() override;

    void AddStrategy(StrategyHolder strategy);
    // Takes the scene, binds the scene's saved state and starts and subscribes every strategy.
    void Start(Core::THolder<CSceneAnimation> scene, std::string sceneKey);
    void SendValue(ScreenValueType type, CScreenValueData data);
    // The hosted puzzle's requests, posted as value events.
    void Remark(std::string key) override;
    void ReleaseHeldItem() override;
    void ShowCursor(std::string shape) override;
    bool HasInventoryRow() const override;

    void PushFlags(std::uint32_t word);
    // Removes every copy of the word, whoever pushed it.
    void PopFlags(std::uint32_t word);
    // True when every bit of the mask is set.
    bool TestFlags(std::uint32_t mask) const;
    std::uint32_t GetFlags() const { return m_flags; }

    void Update(float dt);
    void LeaveStrategies();
    void StoreStrategyStates();

    void OnMouseDown(float x, float y);
    void OnMouseMove(float x, float y);
    void OnMouseUp(float x, float y);

    // The last object of that name, or empty.
    Core::THolder<CISpyGameObject> FindGameObject(const std::string& name) const;
    void ChangeLocation(std::string target, bool withMusic);
    bool IsOutsideHud(const Core::Vector2& point) const;
    // A part of the HUD that shows words only (the remark bubble): while nothing holds the room,
    // a press on it reaches the room under it. One without a parent is forgotten.
    void AddSeeThroughHudPart(Core::THolder<Core::CComponent> part);
    // False while the player must stay for a dialog before leaving for the map (see StoryRules.h).
    bool MayLeaveForMap();
    // Saves the profiles.
    static void SaveProgress();

    std::string GetSceneName() const { return m_sceneKey; }
    std::int32_t GetState() const { return m_state; }
    void SetState(std::int32_t state);
    // The running scene's saved state; null before Start.
    State::SceneState* GetSceneState() const { return m_sceneState; }
    Core::THolder<CSceneAnimation> GetSceneAnimation() const { return m_scene; }
    Core::THolder<Core::CContainer> GetRoot() const { return m_root; }
    const StrategyList& GetStrategies() const { return m_strategies; }
    Core::CActionWorker& GetActions() override { return m_actions; }
    const Core::Xml::CXmlDocument& GetDataDocument() const { return m_firstDocument; }

    Core::THolder<Core::UI::CControlBase> GetHudPanel() const { return m_hud; }
    void SetHudPanel(Core::THolder<Core::UI::CControlBase> hud);
    Core::THolder<Core::UI::CControlBase> GetMapButton() const { return m_mapButton; }
    void SetMapButton(Core::THolder<Core::UI::CControlBase> button);
    Core::THolder<Core::UI::CControlBase> GetJournalButton() const { return m_journalButton; }
    void SetJournalButton(Core::THolder<Core::UI::CControlBase> button);
    bool IsInventoryLocked() const { return m_inventoryLocked != 0; }
    void SetInventoryLocked(bool locked) { m_inventoryLocked = locked ? 1 : 0; }
    const std::string& GetHeldItem() const override { return m_heldItem; }
    void SetHeldItem(std::string item) { m_heldItem = std::move(item); }
    Core::Vector2 GetPressPosition() const { return m_pressPosition; }
    bool IsPressed() const { return m_pressed; }
    // Counts the left-button presses on the screen, so that a release can be matched to its press.
    std::uint32_t GetPressCount() const { return m_pressCount; }

    StateEventType StateEvent;
    FlagsChangedEventType FlagsChangedEvent;
    ChangeLocationEventType ChangeLocationEvent;
    ShowHelpEventType ShowHelpEvent;

private:
    void Deliver(const StrategyList& receivers, ScreenValueType type, const CScreenValueData& data);
    void RecomputeFlags();
    bool HudTakesPress(const Core::Vector2& point) const;

    // Declared in the reverse of the order in which they are released.
    Core::CActionWorker m_actions;
    StrategyList m_strategies;
    Core::THolder<Core::CContainer> m_root;
    Core::THolder<Core::UI::CControlBase> m_hud;
    Core::THolder<Core::UI::CControlBase> m_mapButton;
    Core::THolder<Core::UI::CControlBase> m_journalButton;
    std::vector<Core::THolder<Core::CComponent>> m_seeThrough;
    std::vector<std::uint32_t> m_flagStack;
    std::map<ScreenValueType, StrategyList> m_subscriptions;
    Core::THolder<CSceneAnimation> m_scene;
    Core::Xml::CXmlDocument m_firstDocument;
    Core::Xml::CXmlDocument m_secondDocument;

    std::string m_sceneKey;
    State::SceneState* m_sceneState = nullptr;
    std::uint32_t m_flags = 0;
    Core::Vector2 m_pressPosition{0, 0};
    bool m_pressed = false;
    std::uint32_t m_pressCount = 0;
    std::int32_t m_state = ScreenStateInitial;
    std::uint8_t m_inventoryLocked = 0;
    std::string m_heldItem;
};

} // namespace ISpy
