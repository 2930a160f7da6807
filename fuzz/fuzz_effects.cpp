// Particle effect files.
#include "platform/magic/EffectFileReader.h"

// Parses the input from memory as effect text; the definition and error text are dropped
// afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    magic::EffectFileDef def;
    std::string error;
    magic::ReadEffectFile("fuzz.ptc", std::string(reinterpret_cast<const char*>(data), size), def, error);
    return 0;
}
