#pragma once
#include "core2/Xml/XmlElement.h"
#include <cstdint>
#include <string>

namespace Core::Xml {

// Where a picture sits on a sprite sheet ("sheetData.xml"). An empty FileName: on no sheet.
struct SheetEntry {
    std::int32_t X = 0, Y = 0, Width = 0, Height = 0, Group = 0;
    std::string FileName;  // the picture's own file name, the key
    std::string SheetName; // the sheet's file name

    SheetEntry() = default;
    // Attributes "FileName", "SheetName", "Group", "Height", "Width", "X", "Y", all required.
    explicit SheetEntry(const CXmlElement& element);
};

} // namespace Core::Xml
