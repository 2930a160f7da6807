// Frame-animation descriptions (their atlases are read the same way).
#include "FuzzContent.h"
#include "core2/FrameDescriptionReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::WriteContent("anims/fuzz.xml", data, size);
    try {
        Core::ReadFrameDescription("anims\\fuzz.xml");
    } catch (const std::exception&) {}
    return 0;
}
