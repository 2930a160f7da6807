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

} // namespace ISpy
