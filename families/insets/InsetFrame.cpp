/*
 * Defines the frame base's defaulted constructor and virtual destructor out of line.
 */
#include "families/insets/InsetFrame.h"

namespace Anims {

CInsetFrame::CInsetFrame() = default;
CInsetFrame::~CInsetFrame() = default;

} // namespace Anims
