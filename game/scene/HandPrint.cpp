#include "game/scene/HandPrint.h"
#include "core2/Device.h"
#include "game/scene/ISpyScreen.h"
#include "platform/EngineInterface.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace ISpy {

namespace {

// The pointer as the engine has it; (0, 0) without an engine.
Core::Vector2 EnginePointer()
{
    Core::Vector2 point;
    if (EngineInterface* engine = Core::CDevice::Instance().GetEngine()) engine->Input_GetMousePos(&point.x, &point.y);
    return point;
}

} // namespace

CHandPrint::CHandPrint() = default;

CHandPrint::~CHandPrint() { m_parts.clear(); }

void CHandPrint::AddPart(Core::THolder<Core::CComponent> part)
{
    if (!part) return;
    part->SetAlpha(0.0f);
    m_parts.push_back(part);
    AddChild(part);
}

bool CHandPrint::IsWhole() const { return std::fabs(m_progress - m_maximum) < std::numeric_limits<float>::epsilon(); }

bool CHandPrint::IsSolved() { return IsWhole(); }

void CHandPrint::Activate()
{
    ISpy::CInsetSpecialBase::Activate();
    m_lastPointer = EnginePointer();
    m_maximum = kMaximum;
    m_progress = 0.0f;
    // The inset's script raises the print's own alpha when it shows it.
    SetAlpha(0.0f);
    m_inside = HitTest(m_lastPointer);
}

void CHandPrint::OnMouseEnter()
{
    ISpy::CInsetSpecialBase::OnMouseEnter();
    // Entering restarts the distance from the entry point.
    m_lastPointer = EnginePointer();
    m_inside = true;
}

void CHandPrint::OnMouseLeave()
{
    ISpy::CInsetSpecialBase::OnMouseLeave();
    m_inside = false;
}

void CHandPrint::OnClick(const Core::Vector2& point, Core::Input::Key key)
{
    ISpy::CInsetSpecialBase::OnClick(point, key);
    if (!m_dusting || m_brushPutAway || !Screen) return;
    Screen->SendValue(ISpy::ScreenValueType::ClickInventoryItem, ISpy::CScreenValueData(std::string(kBrushItem)));
}

void CHandPrint::OnUpdate(const float& dt)
{
    ISpy::CInsetSpecialBase::OnUpdate(dt);
    if (Screen && Screen->GetHeldItem() == kBrushItem) {
        m_dusting = true;
        if (!Screen->TestFlags(CISpyScreen::kPointerHeldFlag)) Dust();
    } else if (m_dusting) {
        m_brushPutAway = true;
    }
}

void CHandPrint::Dust()
{
    const Core::Vector2 pointer = EnginePointer();
    if (!m_inside || pointer == m_lastPointer) return;
    const Core::Vector2 step = pointer - m_lastPointer;
    // No script can raise the print's own alpha (its inset files no part for it): the first stroke
    // of the brush shows it, and its parts then follow the progress. Short of whole the print stays
    // plainly pale: near the end the parts' alpha looks as dark as a whole print, and a player would
    // stop sweeping there, long before it counts. It turns fully dark as it counts.
    m_progress = std::min(m_progress + std::hypot(step.x, step.y), m_maximum);
    SetAlpha(IsWhole() ? 1.0f : kUnfinishedShade);
    for (const auto& part : m_parts)
        part->SetAlpha(m_progress / m_maximum);
    m_lastPointer = pointer;
    // Once whole, the brush goes back to the row, so that the next click in the room (after the
    // close-up has shown the print a moment and closed) is a plain one.
    if (IsWhole() && Screen) Screen->ReleaseHeldItem();
}

} // namespace ISpy
