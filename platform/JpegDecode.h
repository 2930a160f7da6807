#pragma once
// Decodes a JPEG straight into ARGB rows, so that a large picture never holds a second,
// differently laid out copy of its pixels while it is converted.
#include "platform/ArgbImage.h"

#include <cstddef>

namespace platform {

// False (image left empty) for data the direct path does not take: not a JPEG, damaged, or a
// colour space other than grey or colour; the caller then decodes it the general way.
bool DecodeJpegDirect(const void* data, std::size_t size, ArgbImage& out);

} // namespace platform
