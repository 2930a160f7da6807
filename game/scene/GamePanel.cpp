/*
 * Routes one mouse point through the panel on each call. It picks the hit button with the highest
 * layer, updates the panel's hover state from that, raises the button events and then forwards the
 * point to the buttons and the other parts. Hover must be settled first, as the press and release
 * handling reads it.
 */
#include "game/scene/GamePanel.h"

#include "core2/InputManager.h"

namespace ISpy {

namespace {

bool IsHit(Core::UI::CControlBase& button, const Core::Vector2& point)
{
    Core::THolder<Core::CComponent> target = button.GetHitTarget();
    return target && target->HitTest(point);
}
} // namespace

void CGamePanel::ProcessMouse(const Core::Vector2& point)
{
    if (!IsEnabled() || !IsVisible()) return;
    // Keeps the panel alive if a handler lets go of its last other holder.
    Core::THolder<Core::UI::CControlBase> keep = Self();
    const ControlList buttons = GetButtons();
    Core::THolder<Core::UI::CControlBase> chosen = ChooseButton(buttons, point);
    TrackHover(!chosen.IsNull());
    TrackButton(point);
    if (chosen) {
        chosen->ProcessMouse(point);
    } else {
        for (const auto& button : buttons)
            if (button) button->ProcessMouse(point);
    }
    for (const auto& part : GetParts())
        if (part) part->ProcessMouse(point);
}

Core::THolder<Core::UI::CControlBase> CGamePanel::ChooseButton(const ControlList& buttons, const Core::Vector2& point)
{
    Core::THolder<Core::UI::CControlBase> chosen;
    for (const auto& button : buttons) {
        if (!button || !IsHit(*button, point)) continue;
        // Strictly greater, so of equal layers the first listed wins: layers 3, 5, 5 choose the
        // second button.
        if (!chosen || button->GetLayer() > chosen->GetLayer()) chosen = button;
    }
    return chosen;
}

void CGamePanel::TrackHover(bool hover)
{
    if (hover && !IsHovered()) {
        OnMouseEnter();
        SetHovered(true);
    } else if (!hover && IsHovered()) {
        OnMouseLeave();
        SetHovered(false);
    }
}

void CGamePanel::TrackButton(const Core::Vector2& point)
{
    const Core::Input::CInputManager& input = Core::Input::GetInputManager();
    const Core::Input::Key key = input.GetKey();
    if (input.IsKeyDown(Core::Input::KeyLButton)) {
        if (IsHovered()) {
            OnMouseDown(point, key);
            SetPressed(true);
        } else {
            OnMouseDownOutside(point, key);
        }
    }
    if (!input.IsKeyUp(Core::Input::KeyLButton)) return;
    if (IsPressed()) {
        if (IsHovered()) OnMouseUp(point, key);
        // A press dragged off the buttons ends here without an up event.
        SetPressed(false);
    } else if (!IsHovered()) {
        OnMouseUpOutside(point, key);
    }
}

} // namespace ISpy
