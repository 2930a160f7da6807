#include "game/scene/InsetSpecialBase.h"

using namespace Core;

namespace ISpy {

CInsetSpecialBase::CInsetSpecialBase() = default;

CInsetSpecialBase::~CInsetSpecialBase() = default;

void CInsetSpecialBase::OnUpdate(const float& dt)
{
    UI::CControlBase::OnUpdate(dt);
    CheckSolved();
}

std::optional<Rect> CInsetSpecialBase::ShownButtonBounds() { return std::nullopt; }

} // namespace ISpy
