#include "core2/Xml/SheetEntry.h"

namespace Core::Xml {

SheetEntry::SheetEntry(const CXmlElement& element)
{
    FileName = element.GetAttribute("FileName");
    SheetName = element.GetAttribute("SheetName");
    Group = element.GetAttribute<std::int32_t>("Group");
    Height = element.GetAttribute<std::int32_t>("Height");
    Width = element.GetAttribute<std::int32_t>("Width");
    X = element.GetAttribute<std::int32_t>("X");
    Y = element.GetAttribute<std::int32_t>("Y");
}

} // namespace Core::Xml
