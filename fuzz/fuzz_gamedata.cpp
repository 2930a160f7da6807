// "gamedata.bin": every section, damaged anywhere.
#include "state/GameData.h"
#include "core2/MemoryInputStream.h"

using namespace State;

// Loads the input into a local CGameData, not the shared Instance(), so each input starts from a
// new object.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(data, data + size));
    CGameData target;
    std::string damaged;
    LoadGameData(in, target, &damaged);
    return 0;
}
