#include "game/scene/InsetSpecialBase.h"

namespace Core {

CInsetSpecialBase::CInsetSpecialBase() = default;

CInsetSpecialBase::~CInsetSpecialBase() = default;

void CInsetSpecialBase::OnUpdate(const float& dt)
{
    UI::CControlBase::OnUpdate(dt);
    CheckSolved();
}

} // namespace Core
