#include "core2/Xml/XmlDocument.h"
#include "platform/ContentResolver.h"
#include <tinyxml.h>
#include <vector>

namespace Core::Xml {

namespace {

CXmlElement WrapTop(const std::shared_ptr<TiXmlDocument>& doc, TiXmlElement* element)
{
    return element ? CXmlElement(std::shared_ptr<TiXmlElement>(doc, element)) : CXmlElement();
}

} // namespace

CXmlDocument::CXmlDocument() : m_doc(std::make_shared<TiXmlDocument>()) {}

CXmlDocument CXmlDocument::FromFile(const std::string& path)
{
    CXmlDocument doc;
    doc.LoadFile(path);
    return doc;
}

void CXmlDocument::LoadFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadContentFile(path, bytes))
        throw CXmlException("Failed to open file '" + path + "'");
    ParseNamed(std::string(bytes.begin(), bytes.end()), "file '" + path + "'");
}

void CXmlDocument::Parse(std::string_view text)
{
    ParseNamed(text, "text");
}

void CXmlDocument::ParseNamed(std::string_view text, const std::string& source)
{
    std::string padded;
    padded.reserve(text.size() + kParsePadding);
    padded.append(text);
    padded.append(kParsePadding, '\0');
    // A fresh document each time: a failed parse leaves nothing half-read behind.
    auto doc = std::make_shared<TiXmlDocument>();
    doc->Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (doc->Error()) {
        throw CXmlException("Failed to parse " + source + ": " + doc->ErrorDesc() + " (row " +
                            std::to_string(doc->ErrorRow()) + ", column " + std::to_string(doc->ErrorCol()) + ")");
    }
    m_doc = std::move(doc);
}

CXmlElement CXmlDocument::FirstChildElement(bool throwIfMissing) const
{
    TiXmlElement* element = m_doc->FirstChildElement();
    if (!element && throwIfMissing)
        throw CXmlException("The document has no root element");
    return WrapTop(m_doc, element);
}

CXmlElement CXmlDocument::FirstChildElement(const std::string& name, bool throwIfMissing) const
{
    TiXmlElement* element = m_doc->FirstChildElement(name);
    if (!element && throwIfMissing)
        throw CXmlException("Element '" + name + "' does not exist in the document");
    return WrapTop(m_doc, element);
}

} // namespace Core::Xml
