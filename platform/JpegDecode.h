#pragma once
// Decodes a JPEG straight into ARGB rows, so that a large picture never holds a second,
// differently laid out copy of its pixels while it is converted.
#include "platform/ArgbImage.h"
#include "platform/ImageHeader.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// False (image left empty) for data the direct path does not take: not a JPEG, damaged (anything
// libjpeg warns about: cut short, a corrupt scan), or a colour space other than grey or colour,
// which the caller then decodes the general way (see JpegOtherColoursReadClean).
bool DecodeJpegDirect(const void* data, std::size_t size, ArgbImage& out);
// The same over a header already read (ReadPictureHeader): the size is not read again.
bool DecodeJpegDirect(const void* data, std::size_t size, const PictureHeader& header, ArgbImage& out);

// What takes a JPEG a strip of rows at a time: first its size (false: stop), then each strip in
// turn, `rows` rows of `width` pixels from row `first` on (false: stop).
struct JpegStripSink {
    std::function<bool(int width, int height)> start;
    std::function<bool(std::uint32_t* pixels, int first, int rows)> strip;
};

// Decodes a JPEG into strips of at most `stripRows` rows, so that no whole decoded copy is ever
// held. False for what the direct path does not take, a damaged picture, or a sink that stopped;
// the strips before a failure may have been handed over.
bool DecodeJpegStrips(const void* data, std::size_t size, int stripRows, const JpegStripSink& sink);
// The same over a header already read (ReadPictureHeader): the size is not read again.
bool DecodeJpegStrips(const void* data, std::size_t size, const PictureHeader& header, int stripRows,
                      const JpegStripSink& sink);

// Whether a JPEG in the colours the direct paths leave to the general decoder (CMYK, YCCK) reads
// whole without a warning (the general decoder ignores them), decoded a row at a time and dropped.
// False for any other JPEG, a damaged one, or data that is not one.
bool JpegOtherColoursReadClean(const void* data, std::size_t size, const PictureHeader& header);
// The same for a grey or colour JPEG, which the direct paths take: a frame header claiming more rows
// than its scan codes is found out here, before anything the size of the picture is made for it.
bool JpegDirectColoursReadClean(const void* data, std::size_t size, const PictureHeader& header);

} // namespace platform
