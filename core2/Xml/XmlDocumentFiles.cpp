// The document's readers of files and text; only ParseNamed hands text on to the XML library.
#include "core2/Xml/XmlDocument.h"
#include "platform/ContentResolver.h"
#include <vector>

namespace Core::Xml {

CXmlDocument CXmlDocument::FromFile(const std::string& path)
{
    CXmlDocument doc;
    doc.LoadFile(path);
    return doc;
}

void CXmlDocument::LoadFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadContentFile(path, bytes)) throw CXmlException("Failed to open file '" + path + "'");
    ParseNamed(std::string(bytes.begin(), bytes.end()), "file '" + path + "'");
}

void CXmlDocument::Parse(std::string_view text) { ParseNamed(text, "text"); }

} // namespace Core::Xml
