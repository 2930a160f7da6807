// "devattributes.xml".
#include "FuzzContent.h"
#include "app/DevAttributes.h"

// Stores the input as a content file, then has the loader read it by name; a thrown std::exception
// counts as an ordinary rejection.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::WriteContent("devattributes.xml", data, size);
    std::unordered_map<std::string, std::string> attributes;
    try {
        LoadDevAttributes("devattributes.xml", attributes);
    } catch (const std::exception&) {}
    return 0;
}
