#pragma once
// The hint button's strategy: it recharges the hint over 30 s of play and shows the charge on the
// button, keeps the charge in the profile across scenes, and on a request points the way: in an
// adventure scene at the next useful object it finds in the data, during a hidden-object search at
// the object the player picks on the task cards. It also posts the hint tutorials after a while.
#include "state/GameDataRecords.h"
#include "state/Records.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/MP_Emitter.h"
#include "core2/Sprite.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/ISpyGameObject.h"
#include "game/scene/ScreenStrategyBase.h"
#include "game/scene/TriangleSprite.h"
#include <cstdint>
#include <list>
#include <set>
#include <string>

class ShaSpline;

namespace ISpy {

class CAdventureHintStrategy : public CScreenStrategyBase {
public:
    static constexpr float kRechargeSeconds = 30.0f;
    static constexpr float kAdventureTutorialDelay = 30.0f;
    static constexpr float kEmptyShown = 0.15f;

    explicit CAdventureHintStrategy(Core::THolder<Core::UI::CControlBase> hintButton);
    ~CAdventureHintStrategy() override;
    static Core::THolder<CAdventureHintStrategy> Create(Core::THolder<Core::UI::CControlBase> hintButton);

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    void Leave() override;
    void StoreState() override;
    void Update(float dt) override;
    bool Start() override;

    void OnButtonMouseEnter(Core::THolder<Core::UI::CControlBase> control);
    void OnButtonMouseLeave(Core::THolder<Core::UI::CControlBase> control);
    void StopActiveHint(float seconds);
    void ResetCharge();
    static void BendCaption(const ShaSpline& spline, const Core::THolder<Core::CLabel>& label, std::int32_t step,
                            std::int32_t start);
    void PostChoiceStart();
    void PostChoiceEnd();

    // Visual pointers
    void ShowHintParticle(const std::string& name, bool inInset);
    void ShowMaskHint(const std::string& objectName);
    void ShowHiddenObjectHint(const Core::THolder<CISpyGameObject>& object);

    // Target search
    bool ShowAdventureHint();
    bool FindSceneHint(const State::SceneDef& scene);
    bool CheckObject(const State::SceneDef& scene, const State::ObjectState& state, std::string& item,
                     std::string& target);
    bool CheckActions(const std::vector<State::GroupItem>& actions, std::string& gainedItem);
    std::string FindItemTarget(const State::SceneDef& scene, const std::string& item);
    bool CheckInset(const std::string& insetName, std::string& item, std::string& target);
    // True when a click on the part does something: a part whose click only posts events the room
    // answers with words (a remark) moves nothing on and is no target.
    bool HasInsetAction(const std::vector<State::GroupItem>& actions) const;
    bool RoomOnlyTalks(const std::string& event) const;
    static bool PlayerHasItem(const std::string& name);
    bool ShowInteractiveHint(const State::SceneDef& scene, const Core::THolder<CISpyGameObject>& object);
    std::string ResolveInteractiveTarget(const State::SceneDef& scene, const std::string& name);

    // State, for the HUD and for tests
    bool IsCharged() const { return m_charged; }
    float GetChargeSeconds() const { return m_chargeSeconds; }
    float GetShownCharge() const;
    std::int32_t GetHintState() const { return m_hintState; }
    std::int32_t GetHiddenObjectMode() const { return m_hiddenObjectMode; }
    float GetTutorialDelay() const { return m_tutorialDelay; }
    Core::THolder<CTriangleSprite> GetChargeWipe() const { return m_chargeWipe; }
    Core::THolder<MP_Emitter> GetActiveHint() const { return m_activeHint; }
    Core::THolder<Core::CLabel> GetCaption() const { return m_caption; }

private:
    void ChargeStep(float dt);
    void CheatStep();
    void TutorialStep(float dt);
    void BecomeCharged();
    void ShowCharge(float shown);
    void OnHintRequest();
    void OnPick(const CScreenValueData& data);
    void TakeBackCardCall();
    void RevealPicked(const Core::THolder<CISpyGameObject>& object);
    void RecordTutorial(const std::string& name);
    void PostTutorial(const std::string& name);
    void MakeCaption();
    void MakeWipe();
    void MakeLightCover();
    Core::THolder<Core::CComponent> ButtonPart(const wchar_t* name) const;
    const State::SceneState* SceneStateOf() const;
    std::string ResolveChain(const State::SceneDef& scene, const std::string& name, std::set<std::string>& visited);

    std::int32_t m_hiddenObjectMode = 0;
    std::int32_t m_hintState = 0;
    Core::THolder<Core::UI::CControlBase> m_hintButton;
    float m_rechargeSeconds = kRechargeSeconds;
    float m_chargeSeconds = 0.0f;
    bool m_charged = false;
    Core::THolder<CTriangleSprite> m_chargeWipe;
    Core::THolder<Core::CSprite> m_lightCover;
    Core::THolder<MP_Emitter> m_activeHint;
    Core::THolder<Core::CComponent> m_openInset;
    std::string m_openInsetName;
    float m_tutorialDelay = -1.0f;
    Core::THolder<Core::CLabel> m_caption;
    bool m_subscribed = false;
    // The last adventure hint showed an item of the row to use.
    bool m_pointedAtItem = false;
};

} // namespace ISpy
