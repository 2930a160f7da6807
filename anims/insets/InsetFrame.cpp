/*
 * Gives the inset frame's defaulted constructor and destructor their out-of-line definitions.
 */
#include "anims/insets/InsetFrame.h"

namespace Core {

CInsetFrame::CInsetFrame() = default;
CInsetFrame::~CInsetFrame() = default;

} // namespace Core
