// A picture as the game loads it: a content file found through the resolver and decoded (the
// window engine's path for every picture that is not a large JPEG). Its seeds include pictures cut
// short after each chunk, which once held libpng in a loop.
#include "FuzzContent.h"
#include "platform/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::WriteContent("images/fuzz.png", data, size);
    platform::ArgbImage image;
    platform::LoadTextureImage("images\\fuzz.png", 0, image);
    return 0;
}
