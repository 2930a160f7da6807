// The save file "Setting" after its tag: the profile list, cut or damaged anywhere.
#include "app/RecordIO.h"
#include "core2/MemoryInputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(data, data + size));
    ProfileMap profiles;
    std::wstring current;
    ReadProfileListUpToTheCut(profiles, current, in);
    return 0;
}
