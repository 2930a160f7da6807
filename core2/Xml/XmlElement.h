#pragma once
// A handle to one element of a parsed document. The handle keeps its document alive, so it may
// be stored and read later. A default handle is null.
#include "core2/Xml/XmlException.h"
#include <memory>
#include <sstream>
#include <type_traits>
#include <string>

class TiXmlElement;

namespace Core::Xml {

class CXmlElement {
public:
    class Iterator;
    struct Range;

    CXmlElement() = default;
    CXmlElement(std::shared_ptr<TiXmlElement> element) : m_element(std::move(element)) {}

    bool IsNull() const { return !m_element; }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const CXmlElement& other) const { return m_element == other.m_element; }

    std::string Name() const;
    // The element's leading text; an element without text gives "" or throws.
    std::string GetText(bool throwIfMissing = true) const;

    // Child elements of any name; comments and text between them are skipped.
    CXmlElement FirstChildElement(bool throwIfMissing = true) const;
    CXmlElement FirstChildElement(const std::string& name, bool throwIfMissing = true) const;
    // Keeps a literal name from converting to the bool of the nameless form.
    CXmlElement FirstChildElement(const char* name, bool throwIfMissing = true) const
    {
        return FirstChildElement(std::string(name), throwIfMissing);
    }
    CXmlElement NextSiblingElement(bool throwIfMissing = true) const;
    // for (CXmlElement child : element.Children()) ...
    Range Children() const;

    bool HasAttribute(const std::string& name) const;
    // Required: a missing attribute throws an exception naming it. Numbers are read as a stream
    // reads them: the leading number is taken; a value that does not start with one throws.
    template <class T = std::string>
    T GetAttribute(const std::string& name) const
    {
        return Convert<T>(RequiredAttribute(name), name);
    }
    // The default when missing; a present value must still convert.
    template <class T>
    T GetAttributeOrDefault(const std::string& name, const T& fallback) const
    {
        const std::string* raw = FindAttribute(name);
        return raw ? Convert<T>(*raw, name) : fallback;
    }
    std::string GetAttributeOrDefault(const std::string& name, const char* fallback) const
    {
        return GetAttributeOrDefault<std::string>(name, fallback);
    }

private:
    const std::string* FindAttribute(const std::string& name) const;
    const std::string& RequiredAttribute(const std::string& name) const;
    TiXmlElement* Checked() const;
    [[noreturn]] void ThrowConversion(const std::string& name, const std::string& value) const;

    template <class T>
    T Convert(const std::string& value, const std::string& name) const
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else {
            std::istringstream in(value);
            T result{};
            in >> result;
            if (in.fail()) ThrowConversion(name, value);
            return result;
        }
    }

    std::shared_ptr<TiXmlElement> m_element;
};

class CXmlElement::Iterator {
public:
    Iterator() = default;
    explicit Iterator(CXmlElement at) : m_at(std::move(at)) {}
    const CXmlElement& operator*() const { return m_at; }
    const CXmlElement* operator->() const { return &m_at; }
    Iterator& operator++()
    {
        m_at = m_at.NextSiblingElement(false);
        return *this;
    }
    bool operator!=(const Iterator& other) const { return !(m_at == other.m_at); }
    bool operator==(const Iterator& other) const { return m_at == other.m_at; }

private:
    CXmlElement m_at;
};

struct CXmlElement::Range {
    CXmlElement first;
    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return Iterator(); }
};

inline CXmlElement::Range CXmlElement::Children() const { return Range{FirstChildElement(false)}; }

} // namespace Core::Xml
