#pragma once
// Decodes the usual PNG layouts a strip of rows at a time, so that a large picture reaches its
// texture without a decoded surface and a converted copy of it both held on the way.
#include "platform/ImageHeader.h"
#include "platform/JpegDecode.h"

#include <cstddef>

namespace platform {

// The same sink as a JPEG's: the size first, then each strip of rows in turn.
using PngStripSink = JpegStripSink;

// Decodes an 8-bit RGB or RGBA PNG, not interlaced and without a transparent colour, into strips
// of at most `stripRows` rows of 0xAARRGGBB words (the pixels the general decoder gives). False
// for any other layout (the caller then decodes it the general way), damaged data or a sink that
// stopped; the strips before a failure may have been handed over.
bool DecodePngStrips(const void* data, std::size_t size, const PictureHeader& header, int stripRows,
                     const PngStripSink& sink);

} // namespace platform
