#pragma once
// Every displayed text, by group and id (keys "Group.Id", ASCII case ignored). A key that is not in
// the table yields the key itself.
#include "core2/TextRecord.h"
#include <string>
#include <unordered_map>
#include <vector>

namespace Core {

class TextTable {
public:
    using Records = std::vector<TextRecord>;

    void Clear() { m_groups.clear(); }
    // The group's list, created empty when new (group upper-cased by the caller).
    Records& Group(const std::wstring& upperGroup) { return m_groups[upperGroup]; }
    const Records* FindGroup(const std::wstring& upperGroup) const;

private:
    std::unordered_map<std::wstring, Records> m_groups;
};

// The one table, from first use to program end.
TextTable& GetTextTable();

// Reads folder + "data/textlist.xml" and the documents it lists. The first failure (missing or
// malformed document, missing element) ends the load silently; what was read stays.
void LoadTextTable(std::string folder);
TextRecord FindTextRecord(const std::wstring& id, const std::wstring& group);
std::wstring GetText(const std::wstring& id, const std::wstring& group);
std::wstring GetTextByKey(const std::wstring& key);
TextRecord GetTextRecord(const std::wstring& key);
// False (out untouched) when the group is unknown.
bool ListTextIds(const std::wstring& group, std::vector<TextRecord>& out);

} // namespace Core
