#pragma once
// The hat fishing: a rod points at an aiming cross that follows the pointer with a lag and sways
// about it; one click throws. A throw on the hat, or in a drawn window round it, solves the game; a
// miss flies the cross back and the player tries again. No levels and no state of its own in the profile.
#include "core2/Holder.h"
#include "core2/Rect.h"
#include "core2/Sprite.h"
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
    // A throw catches with the cross's middle this far round the hat, not only on it.
    static constexpr float kCatchMargin = 24.0f;
    // Within the catch window the sway goes at this share of its speed, so that a pass over the hat
    // lasts long enough to time a click.
    static constexpr float kNearSwayShare = 0.35f;
    static constexpr std::uint32_t kCatchWindowColor = 0x40F0E6A0u;
    static constexpr std::uint32_t kCatchWindowLitColor = 0x90FFF08Cu;
    // A missed throw's cross, on its way back, is drawn this faint (and behind the hat).
    static constexpr float kSpentCrossAlpha = 0.45f;

    void Activate() override;
    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClose() override;
    // There is no board to put back (one hat, one throw; a miss brings the line back by itself):
    // the player is told so rather than left to think the click was lost.
    void Reset() override;
    // A caught hat is the solution (the game ends at once).
    bool IsSolved() override { return m_caught; }
    // The screen rectangle in which the cross's middle catches the hat.
    Core::Rect CatchWindow() const;
    bool InCatchWindow(const Core::Vector2& point) const;

    void ResetDrift();
    // Draws sway targets until one lies far enough from the centre and from the last one.
    void NewDriftTarget();
    // Stops the sway with the hat held at this offset.
    void HoldSway(const Core::Vector2& drift)
    {
        m_driftSpeed = 0;
        m_drift = drift;
    }
    // Puts the aim at a point at once; it otherwise trails the pointer.
    void SetAim(const Core::Vector2& aim) { m_aim = aim; }

    const Core::THolder<Core::CComponent>& Hat() const { return m_hat; }
    const Core::THolder<Core::CComponent>& FishingRod() const { return m_fishingRod; }
    const Core::THolder<Core::CComponent>& CrossTarget() const { return m_crossTarget; }
    const Core::THolder<Core::CSprite>& CatchWindowPart() const { return m_catchWindow; }
    const Core::Vector2& Drift() const { return m_drift; }
    const Core::Vector2& DriftTarget() const { return m_driftTarget; }
    const Core::Vector2& Aim() const { return m_aim; }
    float RodTargetAngle() const { return m_rodTargetAngle; }
    bool Caught() const { return m_caught; }
    std::int32_t DriftRange() const { return m_driftRange; }
    float DriftSpeed() const { return m_driftSpeed; }

private:
    void Bind();
    void LayGround();
    void ShowCatchWindow();
    void PlaceCatchWindow();
    void Sway(float dt);
    void FollowPointer(const Core::Vector2& mouse, float dt);
    void TurnRod(float dt);
    void SpendCross(bool spent);
    bool HitsHat(const Core::Vector2& point);

    bool m_setUp = false;
    Core::THolder<Core::CComponent> m_ground;
    Core::THolder<Core::CComponent> m_hat;
    Core::THolder<Core::CComponent> m_fishingRod;
    Core::THolder<Core::CComponent> m_crossTarget;
    Core::THolder<Core::CSprite> m_catchWindow;
    Core::Vector2 m_drift{0, 0};
    Core::Vector2 m_driftTarget{0, 0};
    Core::Vector2 m_aim{0, 0};
    float m_rodTargetAngle = 0.0f;
    bool m_caught = false;
    std::int32_t m_driftRange = 0;
    float m_driftSpeed = 0.0f;
};

} // namespace Minigames
