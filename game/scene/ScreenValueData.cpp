/*
 * Defines the control constructor where CControlBase is a complete type.
 */
#include "game/scene/ScreenValueData.h"
#include "core2/UI/ControlBase.h"

namespace ISpy {

CScreenValueData::CScreenValueData(Core::THolder<Core::UI::CControlBase> control) : Object2(std::move(control)) {}

} // namespace ISpy
