/*
 * Turns a record into bytes by picking a stream call from each field's static type. Fields() hands
 * every member to the named form, which drops the name and passes the value on; containers and
 * nested records come back into the same operator until plain values are left. The writer keeps no
 * state but the stream, so several values written in turn simply follow each other.
 */
#pragma once
// Writes a record's fields in stream order (see state/RecordStream.h for the form).
#include "state/RecordTraits.h"
#include "core2/OutputStream.h"
#include <cstdint>
#include <string>

namespace State {

class RecordWriter {
public:
    explicit RecordWriter(Core::COutputStream& out) : m_out(out) {}

    // The form Fields() calls: the field's name, then the field.
    template <class T>
    void operator()(const char*, const T& value)
    {
        (*this)(value);
    }

    // The branches test for exact types, so a field of another integer type does not slip into a
    // neighbouring width: it fails to compile at the last branch.
    template <class T>
    void operator()(const T& value)
    {
        using namespace records_detail;
        if constexpr (std::is_same_v<T, std::int32_t>)
            m_out.WriteInt32(value);
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            m_out.WriteByte(value);
        else if constexpr (std::is_same_v<T, float>)
            m_out.WriteFloat(value);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            m_out.WriteInt64(value);
        else if constexpr (std::is_same_v<T, std::string>)
            m_out.WriteString(value);
        else if constexpr (std::is_same_v<T, std::wstring>)
            m_out.WriteWString(value);
        else if constexpr (std::is_same_v<T, DroppedByte>)
            m_out.WriteByte(0);
        else if constexpr (IsVector<T>::value || std::is_same_v<T, std::set<std::int32_t>>) {
            // The count goes first because nothing marks the end of a list. RecordReader takes it
            // as a signed number, so a size above 2147483647 would come back negative and fail. A
            // set goes out in ascending order.
            m_out.WriteUInt32(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value)
                (*this)(element);
        } else if constexpr (IsKeyedMap<T>::value) {
            // Keys are not written apart here, since the value's own key field carries them.
            m_out.WriteUInt32(static_cast<std::uint32_t>(value.size()));
            for (const auto& [key, element] : value)
                WriteKeyed<T>(key, element);
        } else if constexpr (IsPairMap<T>::value) {
            // The key is not part of the value in this kind of map, so each pair goes out as key,
            // then value, the order ReadPairMap expects.
            m_out.WriteUInt32(static_cast<std::uint32_t>(value.size()));
            for (const auto& [key, element] : value) {
                (*this)(key);
                (*this)(element);
            }
        } else if constexpr (Record<T>)
            Fields(*this, value);
        else
            static_assert(kAlwaysFalse<T>, "no stream form for this field type");
    }

private:
    // The value goes out under the key it is stored by, whatever its own field says.
    template <class Map>
    void WriteKeyed(const typename Map::Key& key, const typename Map::Value& element)
    {
        // The usual case, written without a copy.
        if (element.*Map::keyField == key) {
            (*this)(element);
            return;
        }
        // The reader files an element under its own key field. An element stored under "a" whose
        // field says "b" would therefore come back as "b"; correcting a copy keeps the key and
        // leaves the caller's map untouched.
        typename Map::Value copy = element;
        copy.*Map::keyField = key;
        (*this)(copy);
    }

    // Held by reference, so the stream must outlive the writer.
    Core::COutputStream& m_out;
};

} // namespace State
