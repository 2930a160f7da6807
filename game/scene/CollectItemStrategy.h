#pragma once
// The last strategy of every scene: it turns raw presses, moves and releases over the scene into
// meaning (a wanted object found, an object activated or dragged, a held item used or misplaced,
// an empty click) and keeps the scene cursor: its shape over what lies beneath the pointer, the
// held item's picture travelling with it and, in one dark scene, the lamp light.
#include "core2/UI/ControlBase.h"
#include "game/scene/CursorContainer.h"
#include "game/scene/ISpyGameObject.h"
#include "game/scene/ScreenStrategyBase.h"
#include <list>
#include <string>

namespace ISpy {

class CCollectItemStrategy : public CScreenStrategyBase {
public:
    // The dark scene and the object whose light lets the player see there.
    static constexpr const char* kDarkScene = "ReciprocatingEngineRoom_1";
    static constexpr const char* kLantern = "it_lantern";
    static constexpr float kLanternReach = 150.0f;
    static constexpr float kUseReach = 70.0f;
    static constexpr float kDragDistance = 30.0f;
    static constexpr std::int32_t kContainerLayer = 1000000;
    static constexpr std::int32_t kLampLayer = 700;

    CCollectItemStrategy() = default;
    ~CCollectItemStrategy() override;
    static Core::THolder<CCollectItemStrategy> Create();

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    bool Start() override;
    void Update(float dt) override;
    void Leave() override;

    Core::THolder<CISpyGameObject> PickObject(const Core::Vector2& point);
    void UpdateUseHighlight(bool resetOnly);

    // The scene cursor
    void SetCursorShape(const std::string& name, bool scripted);
    void HoverCursor(const Core::Vector2& point);
    std::string CursorShapeForObject(const Core::THolder<CISpyGameObject>& object);
    std::string InsetHoverShape(const Core::Vector2& point);

    using TargetList = std::list<Core::THolder<CISpyGameObject>>;
    const TargetList& GetUseTargets() const { return m_useTargets; }
    Core::THolder<CCursorContainer> GetCursorContainer() const { return m_cursorContainer; }
    Core::THolder<Core::CComponent> GetLampLight() const { return m_lampLight; }
    const std::string& GetCursorShape() const { return m_cursorShape; }
    bool IsDragging() const { return m_dragging; }
    bool IsDraggedFar() const { return m_draggedFar; }
    bool IsHiddenObjectPart() const { return m_hiddenObjectPart; }

private:
    void OnSceneMouseDown(const CScreenValueData& data);
    void OnMouseMove(const CScreenValueData& data);
    void OnSceneMouseUp(const CScreenValueData& data);
    void OnCheatSolve();
    void OnDropHeldItem();
    void OnHeldItemTargets(const CScreenValueData& data);
    void OnSetCursor(const CScreenValueData& data);

    bool ScenePressesBlocked() const;
    bool TooDark(const Core::Vector2& point) const;
    void KeepDarkRoomDark();
    void PressOnWantedObject(const Core::THolder<CISpyGameObject>& object, const Core::Vector2& point);
    void PressElsewhere(const Core::THolder<CISpyGameObject>& object);
    void UseMissed();
    bool IsActive(const Core::THolder<CISpyGameObject>& object) const;
    bool RecordSaysHiddenObjectPart() const;
    bool NearCarriedPicture(const Core::THolder<CISpyGameObject>& target) const;
    Core::THolder<Core::CComponent> HighlightOf(const Core::THolder<CISpyGameObject>& target) const;
    void Post(ScreenValueType type, CScreenValueData data);
    void PostObject(ScreenValueType type, const Core::THolder<CISpyGameObject>& object);
    void ShowPointer(const std::string& name, bool scripted);
    void ReplaceLampLight(const std::string& name);
    void TakeContainerOut();

    TargetList m_useTargets;
    Core::THolder<CISpyGameObject> m_heldObject;
    bool m_dragging = false;
    bool m_draggedFar = false;
    Core::Vector2 m_pressPosition{0, 0};
    bool m_hiddenObjectPart = false;
    Core::THolder<CCursorContainer> m_cursorContainer;
    bool m_carriedIsInventoryItem = false;
    bool m_carrying = false;
    std::string m_cursorShape;
    Core::THolder<Core::CComponent> m_lampLight;
    // The dark room before its lamp is taken up: darkness about the lamp on the floor.
    Core::THolder<Core::CComponent> m_darkness;
    std::string m_insetName;
    Core::THolder<Core::CComponent> m_insetControl;
};

} // namespace ISpy
