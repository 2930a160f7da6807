/*
 * Reads the name, text, attributes and neighbours of a TinyXML element through a counted handle.
 * Access to the element goes through Checked, so a null handle throws CXmlException instead of
 * being dereferenced. Navigation returns new handles through Wrap, while attribute lookups return
 * pointers or references into the document itself.
 */
#include "core2/Xml/XmlElement.h"
#include <tinyxml.h>

namespace Core::Xml {

namespace {

CXmlElement Wrap(const std::shared_ptr<TiXmlElement>& owner, TiXmlElement* element)
{
    // Shares ownership of the document with the owner handle.
    return element ? CXmlElement(std::shared_ptr<TiXmlElement>(owner, element)) : CXmlElement();
}

} // namespace

TiXmlElement* CXmlElement::Checked() const
{
    if (!m_element) throw CXmlException("XML element is null");
    return m_element.get();
}

std::string CXmlElement::Name() const { return Checked()->ValueStr(); }

std::string CXmlElement::GetText(bool throwIfMissing) const
{
    // TinyXML looks at the first child node only, so text that follows a child element or a
    // comment counts as missing.
    const char* text = Checked()->GetText();
    if (!text) {
        if (throwIfMissing) throw CXmlException("Text does not exist in element '" + Name() + "'");
        return {};
    }
    return text;
}

CXmlElement CXmlElement::FirstChildElement(bool throwIfMissing) const
{
    TiXmlElement* child = Checked()->FirstChildElement();
    if (!child && throwIfMissing) throw CXmlException("Element '" + Name() + "' has no child element");
    return Wrap(m_element, child);
}

CXmlElement CXmlElement::FirstChildElement(const std::string& name, bool throwIfMissing) const
{
    TiXmlElement* child = Checked()->FirstChildElement(name);
    if (!child && throwIfMissing)
        throw CXmlException("Child element '" + name + "' does not exist in element '" + Name() + "'");
    return Wrap(m_element, child);
}

CXmlElement CXmlElement::NextSiblingElement(bool throwIfMissing) const
{
    TiXmlElement* next = Checked()->NextSiblingElement();
    if (!next && throwIfMissing) throw CXmlException("Element '" + Name() + "' has no next sibling element");
    // With throwIfMissing false, the last sibling yields a null handle, which equals the end
    // iterator of Children() and so stops the loop.
    return Wrap(m_element, next);
}

bool CXmlElement::HasAttribute(const std::string& name) const { return FindAttribute(name) != nullptr; }

// The string belongs to the element and must not outlive it; null means the attribute is absent.
const std::string* CXmlElement::FindAttribute(const std::string& name) const { return Checked()->Attribute(name); }

const std::string& CXmlElement::RequiredAttribute(const std::string& name) const
{
    const std::string* value = FindAttribute(name);
    if (!value) throw CXmlException("Attribute '" + name + "' does not exist in element '" + Name() + "'");
    return *value;
}

// Reached when stream extraction fails: for a 32-bit integer, "abc", an empty value and
// "3000000000" (too large) end here, while "12.5" reads as 12.
void CXmlElement::ThrowConversion(const std::string& name, const std::string& value) const
{
    throw CXmlException("Attribute '" + name + "' of element '" + Name() + "' has the value '" + value +
                        "', which could not be converted");
}

} // namespace Core::Xml
