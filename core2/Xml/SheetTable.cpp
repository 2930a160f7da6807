/*
 * Parses the text and turns each child of the root into a table entry, keeping those already
 * stored when a later one throws.
 */
#include "core2/Xml/SheetTable.h"
#include "platform/XmlParse.h"
#include <memory>
#include <tinyxml.h>

namespace Core::Xml {

SheetTable ReadSheetTable(std::string_view text, std::string& problem)
{
    SheetTable table;
    auto doc = std::make_shared<TiXmlDocument>();
    platform::ParseXml(*doc, text, problem);
    TiXmlElement* root = doc->FirstChildElement();
    if (!root) return table;
    try {
        for (const CXmlElement& element : CXmlElement(std::shared_ptr<TiXmlElement>(doc, root)).Children()) {
            SheetEntry entry(element);
            // A repeated FileName overwrites the entry read before it.
            table[entry.FileName] = entry;
        }
    } catch (const CXmlException& e) {
        problem = e.what();
    }
    return table;
}

} // namespace Core::Xml
