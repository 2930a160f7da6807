// Bitmap-font descriptions and kerning files.
#include "core2/FontDescription.h"
#include "core2/MemoryInputStream.h"

// Runs the same bytes through the description reader and the kerning reader in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(data, data + size));
    Core::FontDescription description;
    description.Read(in);
    // A fresh stream starts at the first byte again, wherever the description reader stopped.
    Core::CMemoryInputStream kerning(std::vector<std::uint8_t>(data, data + size));
    Core::ReadKerningFile(kerning);
    return 0;
}
