#include "game/scene/InsetAnim.h"

namespace Core {

CInsetAnim::CInsetAnim() = default;
CInsetAnim::~CInsetAnim() = default;

THolder<CComponent>& CInsetAnim::GetHelper(THolder<CComponent>& out) { return out = nullptr; }

} // namespace Core
