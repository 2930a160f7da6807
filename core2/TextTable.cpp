/*
 * Loads the displayed texts from XML into one program-wide table and looks them up by group and
 * id. LoadTextTable walks the list document, and ReadText turns each element of a listed document
 * into a record of its group. Both halves of a key are upper-cased when stored and again when
 * searched, which is what makes lookups ignore ASCII case.
 */
#include "core2/TextTable.h"
#include "core2/StringUtils.h"
#include "core2/Xml/XmlDocument.h"

namespace Core {

namespace {

Vector2 ReadOffset(const std::string& value)
{
    if (value.empty()) return {};
    const auto pieces = Split(value, ";", -1);
    // A single number gives y = 0 rather than reading a piece that is not there.
    const int y = pieces.size() > 1 ? ParseLeadingInt(pieces[1]) : 0;
    // "12;-4" gives (12, -4) and "12" gives (12, 0); pieces after the second are ignored.
    return {static_cast<float>(ParseLeadingInt(pieces[0])), static_cast<float>(y)};
}

void ReadText(const Xml::CXmlElement& element, TextTable& table)
{
    const auto key = SplitString(Utf8ToWide(element.GetAttributeOrDefault("ID", "")), L".", 2);
    // Just one dot is accepted. "Menu.Play" gives two pieces; no dot gives one, and two or more
    // dots give three, so those elements are skipped.
    if (key.size() != 2) return;
    TextRecord record;
    record.id = ToUpper(key[1]);
    // An element without TextSize gets 0, not the record's default of 1. Fractions are cut off:
    // "1.5" gives 1.
    record.size = static_cast<float>(ParseLeadingInt(element.GetAttributeOrDefault("TextSize", "0")));
    record.offset = ReadOffset(element.GetAttributeOrDefault("TextOffset", "0;0"));
    record.text = Utf8ToWide(element.GetAttributeOrDefault("Text", ""));
    // Duplicate ids are all stored, in reading order; FindTextRecord returns the first of them.
    table.Group(ToUpper(key[0])).push_back(std::move(record));
}

void ReadTextDocument(const std::string& path, TextTable& table)
{
    const auto doc = Xml::CXmlDocument::FromFile(path);
    const auto texts = doc.FirstChildElement("TextDocument").FirstChildElement("texts");
    for (const auto& element : texts.Children())
        ReadText(element, table);
}

TextRecord MissingRecord(std::wstring text)
{
    // The record keeps its defaults: empty id, no offset and size 1.
    TextRecord record;
    record.text = std::move(text);
    return record;
}

} // namespace

const TextTable::Records* TextTable::FindGroup(const std::wstring& upperGroup) const
{
    auto it = m_groups.find(upperGroup);
    return it == m_groups.end() ? nullptr : &it->second;
}

TextTable& GetTextTable()
{
    static TextTable table;
    return table;
}

void LoadTextTable(std::string folder)
{
    TextTable& table = GetTextTable();
    // Clearing first keeps a second load from adding every record twice. It also ends the life of
    // any record list obtained from FindGroup.
    table.Clear();
    try {
        // The folder is joined as it stands, so it must end with its separator.
        const auto list = Xml::CXmlDocument::FromFile(folder + "data/textlist.xml");
        const auto entries = list.FirstChildElement("FilesToLoadList").FirstChildElement("TextList");
        for (const auto& entry : entries.Children())
            ReadTextDocument(folder + entry.GetText(true), table);
    } catch (const Xml::CXmlException&) {
        // The load ends at the first fault; the texts read so far stay.
    }
}

TextRecord FindTextRecord(const std::wstring& id, const std::wstring& group)
{
    if (const auto* records = GetTextTable().FindGroup(ToUpper(group))) {
        const std::wstring upperId = ToUpper(id);
        for (const auto& record : *records) {
            if (record.id == upperId) return record;
        }
    }
    // An unknown group and an unknown id end alike, with the key in the caller's own spelling and
    // not upper-cased.
    return MissingRecord(group + L"." + id);
}

std::wstring GetText(const std::wstring& id, const std::wstring& group) { return FindTextRecord(id, group).text; }

std::wstring GetTextByKey(const std::wstring& key)
{
    const auto pieces = SplitString(key, L".", -1);
    // A key without a dot, or with more than one, is returned unchanged and no lookup is made.
    return pieces.size() == 2 ? GetText(pieces[1], pieces[0]) : key;
}

TextRecord GetTextRecord(const std::wstring& key)
{
    const auto pieces = SplitString(key, L".", -1);
    return pieces.size() == 2 ? FindTextRecord(pieces[1], pieces[0]) : MissingRecord(key);
}

bool ListTextIds(const std::wstring& group, std::vector<TextRecord>& out)
{
    const auto* records = GetTextTable().FindGroup(ToUpper(group));
    if (!records) return false;
    // Replaces whatever `out` held before, with the records in loading order.
    out.assign(records->begin(), records->end());
    return true;
}

} // namespace Core
