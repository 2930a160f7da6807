#pragma once
// The combination dial of the safe and the wardrobe insets: the player grabs the dial by its grip
// ring and turns it to three numbers in alternating directions; a number counts only when the
// dial is let go near it. A skip button becomes usable after a recharge. The looks derive from
// this class and hand out the dial ("Lock"), the skip button and its recharge bar ("SkipSpot").
#include "core2/ActionWorker.h"
#include "core2/Holder.h"
#include "core2/InputKey.h"
#include "core2/Vector2.h"
#include "game/scene/ButtonEdge.h"
#include "game/scene/InsetSpecialBase.h"
#include <vector>

namespace ISpy {

class CSafeLock : public ISpy::CInsetSpecialBase, public Core::CActionWorker {
public:
    using PartHolder = Core::THolder<Core::CComponent>;
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    static constexpr float kTwoPi = 6.2831855f;
    static constexpr float kSetupDelaySeconds = 0.5f;
    static constexpr float kSkipChargeSeconds = 40.0f;
    static constexpr float kNumberTolerance = 0.05235988f; // 3 degrees
    static constexpr float kPullRange = 0.5235988f;        // 30 degrees
    static constexpr float kPullStep = 0.0031415927f;      // pi / 1000 per update
    static constexpr float kWrongWaySlack = 0.01f;
    static constexpr float kAngleOffset = 0.03141593f; // pi / 100
    static constexpr float kSpotWidth = 98.0f;
    static constexpr float kSpotHeight = 34.0f;

    CSafeLock();
    ~CSafeLock() override;

    bool IsSolved() override;
    // Empty here; the looks return their "Lock", "skip" and "SkipSpot" children.
    virtual PartHolder& GetLock(PartHolder& out);
    virtual ControlHolder& GetSkip(ControlHolder& out);
    virtual PartHolder& GetSkipSpot(PartHolder& out);
    virtual void OnSkip(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key);

    void Init() override;
    void OnUpdate(const float& dt) override;
    void ProcessMouse(const Core::Vector2& point) override;
    void Remove(bool unloadTextures) override;
    std::optional<Core::Rect> ShownButtonBounds() override;

    float GetTurn() const { return m_turn; }
    float GetTurnLimit() const { return m_turnLimit; }
    int GetStep() const { return m_step; }
    bool IsOpened() const { return m_opened; }
    bool IsDragging() const { return m_dragging; }
    float GetSkipCharge() const { return m_skipCharge; }
    float GetRingInner() const { return m_ringInner; }
    float GetRingOuter() const { return m_ringOuter; }
    const std::vector<float>& GetCombination() const { return m_combination; }

protected:
    void SetupCombination();
    void SetTurnLimit();
    bool IsOnRing(const Core::Vector2& screenPoint);
    // In (0, 2pi]: the cursor's direction around the dial's centre.
    float AngleOf(const Core::Vector2& screenPoint);
    void UpdateSkipCharge(float dt);

private:
    void PressDial(const Core::Vector2& mouse);
    void StartDrag(const Core::Vector2& mouse);
    void DragStep(const Core::Vector2& mouse);
    void LetGoOfDial();
    float AccumulatedTurn(float cursorAngle, float dialAngle) const;
    bool IsRefused(float v) const;
    void OpenLock();

    PartHolder m_dial;
    float m_turn = 0.0f;
    CButtonEdge m_button;
    std::vector<float> m_combination;
    bool m_opened = false;
    bool m_dragging = false;
    bool m_refusalSaid = false; // this drag has said once that the dial goes no further
    int m_step = 0;
    float m_grabDialAngle = 0.0f;
    float m_grabCursorAngle = 0.0f;
    float m_lastCursorAngle = 0.0f;
    float m_lastDialAngle = 0.0f;
    float m_ringInner = 0.0f;
    float m_ringOuter = 0.0f;
    float m_turnLimit = 0.0f;
    Core::Vector2 m_skipSpotHome; // where "SkipSpot" was built
    float m_skipCharge = kSkipChargeSeconds;
};

} // namespace ISpy
