#pragma once
// The hat fishing: a rod points at an aiming cross that follows the pointer with a lag and sways
// about it; one click throws. A throw on the hat ends the game at once as solved; a miss flies the
// cross back and the player tries again. No levels and no state of its own in the profile.
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/MiniGameCoreBase.h"
#include <cstdint>

namespace Minigames {

class CHatFishingCore : public CMiniGameCoreBase {
public:
    static constexpr float kAimSpeed = 300.0f;
    static constexpr float kAimSlack = 10.0f;
    static constexpr float kDriftSlack = 2.0f;
    static constexpr float kRetargetReach = 3.0f;
    static constexpr float kRodSpeed = 0.7853982f;
    static constexpr float kRodSlack = 0.01f;
    static constexpr float kRodLead = 0.02617994f;
    static constexpr float kMissSeconds = 0.6f;
    static constexpr char kThrowSound[] = "minigames\\Fishing_in";

    void Activate() override;
    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClose() override;
    // A caught hat is the solution (the game ends at once).
    bool IsSolved() override { return caught; }

    void ResetDrift();
    // Draws sway targets until one lies far enough from the centre and from the last one.
    void NewDriftTarget();

    Core::THolder<Core::CComponent> hat;
    Core::THolder<Core::CComponent> fishingRod;
    Core::THolder<Core::CComponent> crossTarget;
    Core::Vector2 drift{0, 0};
    Core::Vector2 driftTarget{0, 0};
    Core::Vector2 aim{0, 0};
    float rodTargetAngle = 0.0f;
    bool caught = false;
    std::int32_t driftRange = 0;
    float driftSpeed = 0.0f;

private:
    void Bind();
    void LayGround();
    void Sway(float dt);
    void FollowPointer(const Core::Vector2& mouse, float dt);
    void TurnRod(float dt);
    bool HitsHat(const Core::Vector2& point);

    bool m_setUp = false;
    Core::THolder<Core::CComponent> m_ground;
};

} // namespace Minigames
