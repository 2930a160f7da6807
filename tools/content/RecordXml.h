#pragma once
// Records as XML, for the data tools: the same Fields() lists that drive the binary files give
// the element and attribute names, so every record can be written by hand and checked.
//
// A record is an element. Its number and string fields are attributes named after the field
// (missing: the default); its lists, maps, sets and nested records are child elements named after
// the field (missing: empty). The entries of a list, map or set are the child elements of that
// element, whatever their name: a record entry is the element itself, a number or string entry
// has the attribute "v", an entry of a map of flags by wide string has "key" and "value".
#include "state/RecordStream.h"
#include "core2/StringUtils.h"
#include "core2/Xml/XmlElement.h"
#include "platform/XmlParse.h"
#include <cstdio>
#include <set>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace recordxml {

template <class T>
inline constexpr bool IsScalar =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::string> || std::is_same_v<T, std::wstring>;

template <class T>
T ParseScalar(const Core::Xml::CXmlElement& element, const std::string& attribute, const T& fallback)
{
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return static_cast<std::uint8_t>(element.GetAttributeOrDefault<int>(attribute, fallback));
    else if constexpr (std::is_same_v<T, std::wstring>)
        return element.HasAttribute(attribute) ? Core::Utf8ToWide(element.GetAttribute(attribute)) : fallback;
    else
        return element.GetAttributeOrDefault<T>(attribute, fallback);
}

template <class T>
std::string FormatScalar(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, std::wstring>)
        return Core::WideToUtf8(value);
    else if constexpr (std::is_same_v<T, float>) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        return text;
    } else
        return std::to_string(static_cast<long long>(value));
}

// XML element -> record.
class Reader {
public:
    explicit Reader(Core::Xml::CXmlElement element) : m_element(std::move(element)) {}

    template <class T>
    void operator()(const char* name, T& value)
    {
        if constexpr (IsScalar<T>)
            value = ParseScalar<T>(m_element, name, value);
        else {
            const Core::Xml::CXmlElement child = m_element.FirstChildElement(name, false);
            if (!child.IsNull()) ReadValue(child, value);
        }
    }
    void operator()(const char*, State::DroppedByte&&) {}

    // The walks are defined out of their classes (not inline): a tool can compile the walk of a big
    // record once, in a unit of its own (extern template elsewhere).
    template <class T>
    static void ReadValue(const Core::Xml::CXmlElement& element, T& value);

private:
    Core::Xml::CXmlElement m_element;
};

template <class T>
void Reader::ReadValue(const Core::Xml::CXmlElement& element, T& value)
{
    using namespace State::records_detail;
    if constexpr (IsScalar<T>)
        value = ParseScalar<T>(element, "v", value);
    else if constexpr (IsVector<T>::value) {
        value.clear();
        for (const Core::Xml::CXmlElement& entry : element.Children())
            ReadValue(entry, value.emplace_back());
    } else if constexpr (std::is_same_v<T, std::set<std::int32_t>>) {
        value.clear();
        for (const Core::Xml::CXmlElement& entry : element.Children())
            value.insert(ParseScalar<std::int32_t>(entry, "v", 0));
    } else if constexpr (IsKeyedMap<T>::value) {
        value.clear();
        for (const Core::Xml::CXmlElement& entry : element.Children()) {
            typename T::Value record{};
            ReadValue(entry, record);
            value.Store(std::move(record));
        }
    } else if constexpr (IsPairMap<T>::value) {
        for (const Core::Xml::CXmlElement& entry : element.Children())
            value[ParseScalar<typename T::key_type>(entry, "key", {})] =
                ParseScalar<typename T::mapped_type>(entry, "value", {});
    } else {
        Reader reader(element);
        Fields(reader, value);
    }
}

// Record -> XML element (every field written).
class Writer {
public:
    explicit Writer(TiXmlElement& element) : m_element(element) {}

    template <class T>
    void operator()(const char* name, const T& value)
    {
        if constexpr (IsScalar<T>)
            m_element.SetAttribute(name, FormatScalar(value));
        else {
            TiXmlElement child(name);
            WriteValue(child, value);
            m_element.InsertEndChild(child);
        }
    }
    void operator()(const char*, State::DroppedByte&&) {}

    template <class T>
    static void WriteValue(TiXmlElement& element, const T& value);

private:
    template <class T>
    static void AppendEntry(TiXmlElement& parent, const T& entry)
    {
        TiXmlElement item("item");
        WriteValue(item, entry);
        parent.InsertEndChild(item);
    }

    TiXmlElement& m_element;
};

template <class T>
void Writer::WriteValue(TiXmlElement& element, const T& value)
{
    using namespace State::records_detail;
    if constexpr (IsScalar<T>)
        element.SetAttribute("v", FormatScalar(value));
    else if constexpr (IsVector<T>::value || std::is_same_v<T, std::set<std::int32_t>>) {
        for (const auto& entry : value)
            AppendEntry(element, entry);
    } else if constexpr (IsKeyedMap<T>::value) {
        for (const auto& [key, entry] : value)
            AppendEntry(element, entry);
    } else if constexpr (IsPairMap<T>::value) {
        for (const auto& [key, entry] : value) {
            TiXmlElement item("item");
            item.SetAttribute("key", FormatScalar(key));
            item.SetAttribute("value", FormatScalar(entry));
            element.InsertEndChild(item);
        }
    } else {
        Writer writer(element);
        Fields(writer, value);
    }
}

// Names in the XML that no field has (a misspelt field would otherwise be dropped silently).
class Checker {
public:
    Checker(const TiXmlElement& element, std::string path, std::vector<std::string>& problems)
        : m_element(element), m_path(std::move(path)), m_problems(problems)
    {}

    template <class T>
    void operator()(const char* name, const T&)
    {
        if constexpr (IsScalar<T>) {
            m_attributes.insert(name);
        } else {
            m_children.insert(name);
            for (const TiXmlElement* child = m_element.FirstChildElement(name); child;
                 child = child->NextSiblingElement(name))
                CheckValue<T>(*child, m_path + "/" + name, m_problems);
        }
    }
    void operator()(const char*, State::DroppedByte&&) {}

    template <class T>
    static void CheckValue(const TiXmlElement& element, const std::string& path, std::vector<std::string>& problems);

private:
    template <class T>
    struct EntryOf {
        using type = T;
    };
    template <class V, auto F>
    struct EntryOf<Core::TKeyedMap<V, F>> {
        using type = V;
    };

    static void Expect(const TiXmlElement& element, const std::string& path, const std::set<std::string>& attributes,
                       const std::set<std::string>& children, std::vector<std::string>& problems,
                       bool anyChildren = false)
    {
        for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
            if (!attributes.count(a->Name()))
                problems.push_back(path + ": no field \"" + std::string(a->Name()) + "\"");
        if (anyChildren) return;
        for (const TiXmlElement* c = element.FirstChildElement(); c; c = c->NextSiblingElement())
            if (!children.count(c->Value())) problems.push_back(path + ": no field <" + std::string(c->Value()) + ">");
    }

    const TiXmlElement& m_element;
    std::string m_path;
    std::vector<std::string>& m_problems;
    std::set<std::string> m_attributes;
    std::set<std::string> m_children;
};

template <class T>
void Checker::CheckValue(const TiXmlElement& element, const std::string& path, std::vector<std::string>& problems)
{
    using namespace State::records_detail;
    if constexpr (IsScalar<T>) {
        Expect(element, path, {"v"}, {}, problems);
    } else if constexpr (IsPairMap<T>::value) {
        Expect(element, path, {}, {}, problems, true);
        for (const TiXmlElement* entry = element.FirstChildElement(); entry; entry = entry->NextSiblingElement())
            Expect(*entry, path + "/" + entry->Value(), {"key", "value"}, {}, problems);
    } else if constexpr (IsVector<T>::value || IsKeyedMap<T>::value || std::is_same_v<T, std::set<std::int32_t>>) {
        Expect(element, path, {}, {}, problems, true);
        using Entry = std::conditional_t<IsKeyedMap<T>::value, typename EntryOf<T>::type, typename T::value_type>;
        for (const TiXmlElement* entry = element.FirstChildElement(); entry; entry = entry->NextSiblingElement())
            CheckValue<Entry>(*entry, path + "/" + entry->Value(), problems);
    } else {
        Checker checker(element, path, problems);
        T probe{};
        Fields(checker, probe);
        Expect(element, path, checker.m_attributes, checker.m_children, problems);
    }
}

// Every attribute and element of the XML that names no field, with where it is.
template <class T>
std::vector<std::string> UnknownNames(const std::string& xml, const std::string& rootName)
{
    std::vector<std::string> problems;
    TiXmlDocument doc;
    std::string error;
    platform::ParseXml(doc, xml, error);
    if (const TiXmlElement* root = doc.FirstChildElement(rootName.c_str()))
        Checker::CheckValue<T>(*root, rootName, problems);
    return problems;
}

template <class T>
void FromXml(const Core::Xml::CXmlElement& element, T& record)
{
    Reader::ReadValue(element, record);
}

template <class T>
std::string ToXml(const char* rootName, const T& record)
{
    TiXmlDocument doc;
    doc.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement root(rootName);
    Writer::WriteValue(root, record);
    doc.InsertEndChild(root);
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    doc.Accept(&printer);
    return printer.Str();
}

} // namespace recordxml
