// The text table: a text document named by "data/textlist.xml".
#include "FuzzContent.h"
#include "core2/TextTable.h"

// Feeds each input to the text table loader as the document its list names, rewriting that
// document before every load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The list is the same for every input, so one write per process is enough.
    static const bool listed = [] {
        const std::string list = "<FilesToLoadList><TextList><File>data/doc.xml</File></TextList></FilesToLoadList>";
        fuzz::WriteContent("data/textlist.xml", reinterpret_cast<const std::uint8_t*>(list.data()), list.size());
        return true;
    }();
    (void)listed;
    fuzz::WriteContent("data/doc.xml", data, size);
    try {
        Core::LoadTextTable("");
    } catch (const std::exception&) {}
    return 0;
}
