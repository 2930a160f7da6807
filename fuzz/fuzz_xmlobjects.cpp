// XML game objects: scene layer documents, sheet entries and additional object data.
#include "core2/Xml/AdditionalObjectData.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/SheetEntry.h"
#include "core2/Xml/XmlDocument.h"

// Parses the input as one XML document and builds three kinds of game object from its root,
// dropping any standard exception on the way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Core::Xml::CXmlDocument doc;
        doc.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        const Core::Xml::CXmlElement root = doc.RootElement();
        // The inner try keeps a throw here from skipping the constructors below, which read the
        // same root.
        try {
            Core::Xml::LayerSet layers(root);
        } catch (const std::exception&) {}
        try {
            Core::Xml::SheetEntry entry(root);
        } catch (const std::exception&) {}
        Core::Xml::AdditionalDataList list(root);
    } catch (const std::exception&) {}
    return 0;
}
