/*
 * Shows a text box by the cursor once a delay has run out, then fades it in. Attach stores the
 * timings, sets the text and hooks the box to its parent while it is fully transparent. From then
 * on Tick drives everything: it counts the delay down, calls Place when the fade starts, and
 * derives the alpha from the time elapsed since.
 */
#include "core2/UI/ToolTip.h"
#include "core2/Device.h"
#include "core2/DrawableBase.h"
#include "core2/InputManager.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "core2/TextTable.h"
#include <algorithm>

namespace Core::UI {

THolder<CToolTip> CToolTip::Create(THolder<IContainerR> creator, THolder<CControlBase> parent, std::wstring key,
                                   float delay, float fadeTime)
{
    THolder<CToolTip> toolTip;
    // A creator that makes some other type leaves this empty, and Attach hands the empty holder
    // back to the caller.
    if (creator) toolTip = DynamicCast<CToolTip>(creator->Create());
    return Attach(toolTip, parent, key, delay, fadeTime);
}

THolder<CToolTip> CToolTip::Attach(THolder<CToolTip> toolTip, THolder<CControlBase> parent, const std::wstring& key,
                                   float delay, float fadeTime)
{
    if (!toolTip || !parent) return toolTip;
    toolTip->m_fadeTime = fadeTime;
    toolTip->m_delay = delay;
    toolTip->SetAlpha(0.0f);
    toolTip->SetText(GetTextByKey(key));
    parent->AddChild(toolTip);
    parent->AddControl(toolTip);
    THolder<CScene> scene = toolTip->GetScene();
    // One layer above the last drawable is the top only as long as the scene's list ends with its
    // highest layer.
    if (scene && !scene->GetDrawables().empty()) toolTip->SetLayer(scene->GetDrawables().back()->GetLayer() + 1);
    return toolTip;
}

void CToolTip::Tick(const float& dt)
{
    // The tick that uses up the delay still returns: with a delay of 0.5 and steps of 0.3 it goes
    // 0.2, then -0.1, and the third tick starts the fade.
    if (m_delay > 0.0f) {
        m_delay -= dt;
        return;
    }
    // Placing waits until now so that the cursor is read when the box appears, not when it was
    // attached.
    if (m_elapsed == 0.0f) {
        m_delay = 0.0f;
        Place();
    }
    m_elapsed += dt;
    // A fade time of 0 shows the tool tip at once (and never divides by zero).
    const float alpha = m_fadeTime > 0.0f ? std::min(m_elapsed / m_fadeTime, 1.0f) : 1.0f;
    SetAlpha(alpha);
}

THolder<CToolTip> CToolTip::GetSelf()
{
    if (GetRefCount() == 0) return nullptr;
    return THolder<CToolTip>(this);
}

void CToolTip::SetOffset(const Vector2& offset) { m_offset = offset; }

void CToolTip::Place()
{
    Vector2 target = GetTargetPoint() + m_offset;
    const CDevice& device = CDevice::Instance();
    // Each factor is 1 in the left or upper half and -1 otherwise: on a screen 1024 wide, x = 200
    // is below 512 and gives fx = 1.
    const float fy = target.y < static_cast<float>(device.GetScreenHeight() / 2) ? 1.0f : -1.0f;
    const float fx = target.x < static_cast<float>(device.GetScreenWidth() / 2) ? 1.0f : -1.0f;
    THolder<CToolTipBack> back = GetBack();
    if (back) {
        const Vector2 scale = back->GetScale();
        back->SetScaleXY(-(scale.x * fx), -(scale.y * fy));
        THolder<CComponent> anchor = back->GetAnchor();
        if (anchor) {
            const Vector2 a = anchor->GetPosition();
            // Mirroring puts an unscaled anchor at minus this amount from the origin, so adding it
            // brings the anchor back onto the target: 200 with a.x = 30 and fx = 1 gives 230, and
            // 230 - 30 = 200.
            target += Vector2(a.x * fx, a.y * fy);
        }
    }
    THolder<CControlBase> parent = GetParentControl();
    SetPosition(parent ? parent->WorldToLocal(target) : target);
}

Vector2 CToolTip::GetTargetPoint() { return Input::GetInputManager().GetMousePosition(); }

void CToolTip::SetText(const std::wstring& text)
{
    THolder<CLabel> label = GetLabel();
    if (label) label->SetText(text);
}

std::wstring CToolTip::GetText()
{
    THolder<CLabel> label = GetLabel();
    return label ? label->GetText() : std::wstring();
}

} // namespace Core::UI
