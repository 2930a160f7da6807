// Dialog data: the game-data group record and "Data\Dialogs.xml".
#include "FuzzContent.h"
#include "state/DialogData.h"
#include "core2/MemoryInputStream.h"

using namespace State;

// Gives the same bytes to two readers: the binary group record from memory, then the XML loader
// through a content file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(data, data + size));
    DialogGroup group;
    ReadDialogGroup(in, group);
    fuzz::WriteContent("Data/Dialogs.xml", data, size);
    DialogMap dialogs;
    // Only the XML load may throw; an exception from the record reader above would end the run.
    try {
        LoadDialogsXml(dialogs);
    } catch (const std::exception&) {}
    return 0;
}
