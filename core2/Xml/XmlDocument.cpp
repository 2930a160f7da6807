/*
 * Holds one TinyXML document and hands out its top-level elements as handles that share its
 * ownership. ParseNamed fills a separate document and puts it in place only on success, so a
 * failed parse leaves the previous content readable.
 */
#include "core2/Xml/XmlDocument.h"
#include "platform/XmlParse.h"
#include <tinyxml.h>

namespace Core::Xml {

namespace {

CXmlElement WrapTop(const std::shared_ptr<TiXmlDocument>& doc, TiXmlElement* element)
{
    // The pointer is to the element but the count is the document's, so the last owner frees the
    // whole tree, never a lone node.
    return element ? CXmlElement(std::shared_ptr<TiXmlElement>(doc, element)) : CXmlElement();
}

} // namespace

CXmlDocument::CXmlDocument() : m_doc(std::make_shared<TiXmlDocument>()) {}

void CXmlDocument::ParseNamed(std::string_view text, const std::string& source)
{
    // A fresh document each time: a failed parse leaves nothing half-read behind.
    auto doc = std::make_shared<TiXmlDocument>();
    std::string error;
    if (!platform::ParseXml(*doc, text, error)) throw CXmlException("Failed to parse " + source + ": " + error);
    // Handles taken from the earlier document keep it alive.
    m_doc = std::move(doc);
}

CXmlElement CXmlDocument::FirstChildElement(bool throwIfMissing) const
{
    TiXmlElement* element = m_doc->FirstChildElement();
    if (!element && throwIfMissing) throw CXmlException("The document has no root element");
    return WrapTop(m_doc, element);
}

CXmlElement CXmlDocument::FirstChildElement(const std::string& name, bool throwIfMissing) const
{
    TiXmlElement* element = m_doc->FirstChildElement(name);
    if (!element && throwIfMissing) throw CXmlException("Element '" + name + "' does not exist in the document");
    return WrapTop(m_doc, element);
}

} // namespace Core::Xml
