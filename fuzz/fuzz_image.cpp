// Image decoding (PNG and JPEG), with its size bound.
#include "platform/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::ArgbImage image;
    platform::DecodeImage(data, size, image);
    return 0;
}
