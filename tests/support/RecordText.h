/*
 * Walks a record through its Fields() and writes a line for each plain value, led by the path to
 * it. Fields() calls back operator(), which extends the shared path by the field's name and passes
 * the value on to Value(); that recurses into records, lists and maps. Each level puts the path
 * back as it found it.
 */
#pragma once
// A record written out as text, field by field with its names ("tiles[2].x=-75"): two records
// compare equal when their texts do, and a failure message shows where they part.
#include "core2/StringUtils.h"
#include "state/Records.h"
#include "state/RecordTraits.h"

#include <sstream>
#include <string>

namespace testsupport {

class RecordText {
public:
    template <class T>
    void operator()(const char* name, const T& value)
    {
        const std::string outer = m_path;
        m_path += m_path.empty() ? name : std::string(".") + name;
        Value(value);
        m_path = outer;
    }

    template <class T>
    static std::string Of(const T& record)
    {
        RecordText text;
        // Starts at Value() because the record itself has no name; the path is empty, so top-level
        // fields get no leading dot.
        text.Value(record);
        return text.m_out.str();
    }

private:
    template <class T>
    void Value(const T& value)
    {
        using namespace State::records_detail;
        // A dropped byte leaves no line, so it cannot make two texts differ.
        if constexpr (std::is_same_v<T, State::DroppedByte>)
            return;
        else if constexpr (IsVector<T>::value) {
            const std::string outer = m_path;
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Rebuilt from outer each turn, or the indexes would pile up. The path grows from
                // "tiles" to "tiles[2]" and, inside the entry, "tiles[2].x".
                m_path = outer + "[" + std::to_string(i) + "]";
                Value(value[i]);
            }
            m_path = outer;
        } else if constexpr (IsKeyedMap<T>::value || IsPairMap<T>::value) {
            const std::string outer = m_path;
            for (const auto& [key, entry] : value) {
                m_path = outer + "[" + Key(key) + "]";
                Value(entry);
            }
            m_path = outer;
        } else if constexpr (Record<T>)
            Fields(*this, value);
        else if constexpr (std::is_same_v<T, std::wstring>)
            m_out << m_path << "=" << Core::WideToUtf8(value) << "\n";
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            m_out << m_path << "=" << static_cast<int>(value) << "\n";
        else if constexpr (std::is_same_v<T, std::set<std::int32_t>>)
            m_out << m_path << "=(" << value.size() << " ids)\n";
        else
            m_out << m_path << "=" << value << "\n";
    }

    template <class K>
    static std::string Key(const K& key)
    {
        if constexpr (std::is_same_v<K, std::wstring>)
            return Core::WideToUtf8(key);
        else if constexpr (std::is_same_v<K, std::string>)
            return key;
        else
            return std::to_string(key);
    }

    std::ostringstream m_out;
    std::string m_path;
};

} // namespace testsupport
