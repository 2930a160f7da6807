#include "core2/Xml/SheetEntry.h"
#include "platform/EngineLog.h"

namespace Core::Xml {

namespace {

// No sheet is larger: a place or size beyond it (or below 0) reads as a missing value would, 0.
constexpr std::int32_t kMaxSheetExtent = 65536;

std::int32_t BoundedSheetValue(const CXmlElement& element, const char* name)
{
    const auto value = element.GetAttribute<std::int32_t>(name);
    if (value >= 0 && value <= kMaxSheetExtent) return value;
    platform::LogLine("Sheet entry '" + element.GetAttributeOrDefault("FileName", "") + "': " + name + "=" +
                      std::to_string(value) + " out of range, read as 0\n");
    return 0;
}

} // namespace

SheetEntry::SheetEntry(const CXmlElement& element)
{
    FileName = element.GetAttribute("FileName");
    SheetName = element.GetAttribute("SheetName");
    Group = element.GetAttribute<std::int32_t>("Group");
    Height = BoundedSheetValue(element, "Height");
    Width = BoundedSheetValue(element, "Width");
    X = BoundedSheetValue(element, "X");
    Y = BoundedSheetValue(element, "Y");
}

} // namespace Core::Xml
