#pragma once
// The attaché-case slider: a cursor on a straight track that starts at the far end; the player
// drags it with the mouse, and the slider is solved when the cursor reaches the near end. While
// the cursor is held, scene clicks behind the inset are blocked. The look derives from this class
// and is an animation whose timeline moves "Cursor" from the track start (0) to its end (1).
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "game/scene/ButtonEdge.h"
#include "game/scene/InsetSpecialBase.h"

namespace ISpy {

class CAttacheSlider : public ISpy::CInsetSpecialBase {
public:
    using PartHolder = Core::THolder<Core::CComponent>;
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using AnimationHolder = Core::THolder<Core::CAnimation>;

    static constexpr float kRange = 100.0f;
    static constexpr std::uint32_t kHeldFlag = 64;
    static constexpr float kLostLeftOfX = 300.0f;

    CAttacheSlider();
    ~CAttacheSlider() override;

    bool IsSolved() override;
    virtual void ApplyPosition();
    virtual void SetValue(float value);
    // Empty here; the look returns "Cursor", "Bottom" and "Top".
    virtual ControlHolder& GetCursor(ControlHolder& out);
    virtual PartHolder& GetBottom(PartHolder& out);
    virtual PartHolder& GetTop(PartHolder& out);
    virtual AnimationHolder& GetProgressAnimation(AnimationHolder& out);

    void Init() override;
    void OnUpdate(const float& dt) override;
    void Remove(bool unloadTextures) override;

    float GetValue() const { return m_value; }
    float GetCursorX() const { return m_cursorX; }
    float GetTrackStartX() const { return m_trackStartX; }
    float GetTrackEndX() const { return m_trackEndX; }
    bool IsDragging() const { return m_dragging; }
    bool IsSolvedNow() const { return m_solved; }

private:
    void DragStep(const Core::Vector2& mouse);
    void TryGrab(const Core::Vector2& mouse);
    void PopHeldFlag();

    AnimationHolder m_progressAnimation;
    PartHolder m_bottom;
    ControlHolder m_cursor;
    float m_range = kRange;
    float m_cursorX = 0.0f;
    float m_value = kRange;
    float m_trackStartX = 0.0f;
    float m_trackEndX = 0.0f;
    float m_minimumValue = 0.0f;
    float m_maximumValue = kRange;
    CButtonEdge m_button;
    bool m_dragging = false;
    float m_grabOffsetX = 0.0f;
    bool m_solved = false;
};

} // namespace ISpy
