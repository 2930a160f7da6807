// The save file "Setting" after its tag: the profile list, cut or damaged anywhere; and a save
// file read together with its backup (the input split in two at its first byte's share).
#include "FuzzContent.h"
#include "state/RecordIO.h"
#include "state/SaveImage.h"
#include "core2/MemoryInputStream.h"

using namespace State;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(data, data + size));
    ProfileMap profiles;
    std::wstring current;
    ReadProfileListUpToTheCut(profiles, current, in);
    if (size > 0) {
        const std::size_t cut = 1 + (size - 1) * data[0] / 256;
        const std::string live(reinterpret_cast<const char*>(data + 1), cut - 1);
        const std::string backup(reinterpret_cast<const char*>(data + cut), size - cut);
        SaveImage merged = MergeWithBackup(ReadSaveImage(live), ReadSaveImage(backup));
        RecoverCurrentName(merged);
    }
    fuzz::ForgetLog();
    return 0;
}
