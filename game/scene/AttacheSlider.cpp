#include "game/scene/AttacheSlider.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "game/scene/ISpyScreen.h"
#include <algorithm>

namespace ISpy {

namespace {
// Said when the handle is let go short of the end, or the bar is pressed beside the handle.
constexpr char kDragRemark[] = "ins_attache_drag";
} // namespace

CAttacheSlider::CAttacheSlider() = default;

CAttacheSlider::~CAttacheSlider() = default;

CAttacheSlider::ControlHolder& CAttacheSlider::GetCursor(ControlHolder& out) { return out = nullptr; }

CAttacheSlider::PartHolder& CAttacheSlider::GetBottom(PartHolder& out) { return out = nullptr; }

CAttacheSlider::PartHolder& CAttacheSlider::GetTop(PartHolder& out) { return out = nullptr; }

CAttacheSlider::AnimationHolder& CAttacheSlider::GetProgressAnimation(AnimationHolder& out) { return out = nullptr; }

void CAttacheSlider::Init()
{
    CInsetSpecialBase::Init();
    GetCursor(m_cursor);
    GetProgressAnimation(m_progressAnimation);
    GetBottom(m_bottom);
    // The look's timeline knows the track: its two ends are where it puts the cursor.
    SetPosition(0.0f);
    if (m_cursor) m_trackStartX = m_cursor->GetPosition().x;
    SetPosition(1.0f);
    if (m_cursor) m_trackEndX = m_cursor->GetPosition().x;
    m_cursorX = m_trackEndX;
    m_button.Reset();
    m_dragging = false;
}

void CAttacheSlider::Remove(bool unloadTextures)
{
    CInsetSpecialBase::Remove(unloadTextures);
    m_progressAnimation = nullptr;
    m_bottom = nullptr;
    m_cursor = nullptr;
}

void CAttacheSlider::SetValue(float value)
{
    if (value == m_value) return;
    m_value = std::clamp(value, m_minimumValue, m_maximumValue);
    m_cursorX = m_trackStartX + m_value * (m_trackEndX - m_trackStartX) / m_range;
    ApplyPosition();
}

void CAttacheSlider::ApplyPosition()
{
    if (m_cursor) m_cursor->SetX(m_cursorX);
    if (m_bottom) m_bottom->SetX(m_cursorX);
    if (m_progressAnimation) m_progressAnimation->SetPosition(m_value / m_range);
}

void CAttacheSlider::PopHeldFlag()
{
    if (Screen) Screen->PopFlags(kHeldFlag);
}

void CAttacheSlider::OnUpdate(const float& dt)
{
    // The base's update would check every frame; the slider checks in each drag step.
    Core::UI::CControlBase::OnUpdate(dt);
    if (m_solved) return;
    if (!Core::CDevice::Instance().GetEngine()) return;
    const Core::Input::CInputManager& input = Core::Input::GetInputManager();
    const Core::Vector2 mouse = input.GetMousePosition();
    const bool heldBefore = m_button.IsHeld();
    m_button.Read(input);
    if (m_dragging && !m_button.IsHeld()) {
        PopHeldFlag();
        m_dragging = false;
        if (Screen) Screen->Remark(kDragRemark);
    } else if (m_dragging) {
        DragStep(mouse);
    } else if (m_button.IsPressed()) {
        TryGrab(mouse);
    } else if (!heldBefore) {
        // A cursor lost left of the line keeps the flag until the button has been up a while.
        PopHeldFlag();
    }
}

void CAttacheSlider::DragStep(const Core::Vector2& mouse)
{
    const float span = m_trackEndX - m_trackStartX;
    // A look whose timeline does not move the cursor to the right has no track to follow.
    if (span > 0.0f) {
        const float cx = std::clamp(WorldToLocal(mouse).x - m_grabOffsetX, m_trackStartX, m_trackEndX);
        SetValue((cx - m_trackStartX) / span * m_range + m_minimumValue);
    }
    CheckSolved();
    if (mouse.x < kLostLeftOfX) m_dragging = false;
}

void CAttacheSlider::TryGrab(const Core::Vector2& mouse)
{
    if (!m_cursor) return;
    if (!m_cursor->HitTest(mouse)) {
        if (Screen && m_bottom && m_bottom->HitTest(mouse)) Screen->Remark(kDragRemark);
        return;
    }
    m_grabOffsetX = WorldToLocal(mouse).x - m_cursor->GetPosition().x;
    if (Screen) Screen->PushFlags(kHeldFlag);
    m_dragging = true;
}

bool CAttacheSlider::IsSolved()
{
    if (m_value > 0.0f) return false;
    PopHeldFlag();
    m_solved = true;
    return true;
}

} // namespace ISpy
