#pragma once
// The table of a scene folder's "sheetData.xml": where each picture sits on a sprite sheet.
#include "core2/Xml/SheetEntry.h"
#include <string>
#include <string_view>
#include <unordered_map>

namespace Core::Xml {

using SheetTable = std::unordered_map<std::string, SheetEntry>;

// The entries of the table's text, keyed by FileName. A text cut short or malformed still yields
// the entries before the fault (the parser keeps what it read, and reading stops at the first
// entry that lacks an attribute); problem then says what was wrong, else it is left empty.
SheetTable ReadSheetTable(std::string_view text, std::string& problem);

} // namespace Core::Xml
