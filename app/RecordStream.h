#pragma once
// Writing, reading and comparing records through their Fields() (app/Records.h).
//
// Stream form: int32, float32 and time64 little-endian; uint8 one byte; strings with a 7-bit
// length; a list is a uint32 count and its elements; a keyed map is a count and its values (each
// carries its key); a set of int32 is written as a list; a map of uint8 by wide string is a count
// and key/value pairs. Counts are read as int32.
//
// The reader trusts nothing: a negative count, a count or length larger than the bytes left, a
// read past the end or nesting deeper than kMaxDepth marks it failed, and a failed reader reads
// nothing more. Callers treat a failed read like a file of another version.
#include "app/RecordFields.h"
#include "core2/InputStream.h"
#include "core2/KeyedMap.h"
#include "core2/OrderedMap.h"
#include "core2/OutputStream.h"
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>


namespace records_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsKeyedMap : std::false_type {};
template <class V, auto F> struct IsKeyedMap<Core::TKeyedMap<V, F>> : std::true_type {};

template <class T> struct IsPairMap : std::false_type {};
template <class K, class V, class H> struct IsPairMap<Core::TOrderedMap<K, V, H>> : std::true_type {};

struct NoVisit {
    template <class... T>
    void operator()(const char*, T&&...) const {}
};

template <class T>
concept Record = requires(T& r) { Fields(std::declval<NoVisit&>(), r); };

template <class T>
inline constexpr bool kAlwaysFalse = false;

} // namespace records_detail

class RecordWriter {
public:
    explicit RecordWriter(Core::COutputStream& out) : m_out(out) {}

    // The form Fields() calls: the field's name, then the field.
    template <class T>
    void operator()(const char*, const T& value)
    {
        (*this)(value);
    }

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
            m_out.WriteUInt32(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value)
                (*this)(element);
        } else if constexpr (IsKeyedMap<T>::value) {
            m_out.WriteUInt32(static_cast<std::uint32_t>(value.size()));
            for (const auto& [key, element] : value)
                WriteKeyed<T>(key, element);
        } else if constexpr (IsPairMap<T>::value) {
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
        if (element.*Map::keyField == key) {
            (*this)(element);
            return;
        }
        typename Map::Value copy = element;
        copy.*Map::keyField = key;
        (*this)(copy);
    }

    Core::COutputStream& m_out;
};

class RecordReader {
public:
    static constexpr int kMaxDepth = 64;
    // With a source that cannot tell its size, no count or length may pass this.
    static constexpr std::uint32_t kMaxUnknownSize = 1u << 24;

    explicit RecordReader(Core::CInputStream& in) : m_in(in) {}

    bool Failed() const { return m_failed; }
    void Fail() { m_failed = true; }

    template <class T>
    void operator()(const char*, T& value)
    {
        (*this)(value);
    }
    void operator()(const char*, DroppedByte&& dropped) { (*this)(dropped); }

    template <class T>
    void operator()(T& value)
    {
        using namespace records_detail;
        if (m_failed)
            return;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (Need(4))
                value = m_in.ReadInt32();
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            if (Need(1))
                value = m_in.ReadByte();
        } else if constexpr (std::is_same_v<T, float>) {
            if (Need(4))
                value = m_in.ReadFloat();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            if (Need(8))
                value = m_in.ReadInt64();
        } else if constexpr (std::is_same_v<T, std::string>)
            ReadNarrow(value);
        else if constexpr (std::is_same_v<T, std::wstring>)
            ReadWide(value);
        else if constexpr (std::is_same_v<T, DroppedByte>) {
            if (Need(1))
                m_in.ReadByte();
        } else if constexpr (IsVector<T>::value)
            ReadList(value);
        else if constexpr (std::is_same_v<T, std::set<std::int32_t>>)
            ReadSet(value);
        else if constexpr (IsKeyedMap<T>::value)
            ReadKeyedMap(value);
        else if constexpr (IsPairMap<T>::value)
            ReadPairMap(value);
        else if constexpr (Record<T>)
            ReadRecord(value);
        else
            static_assert(kAlwaysFalse<T>, "no stream form for this field type");
    }


private:
    bool Need(std::int64_t bytes);
    bool Fits(std::uint64_t size, std::uint64_t unitBytes);
    std::int32_t ReadCountField();
    void ReadNarrow(std::string& value);
    void ReadWide(std::wstring& value);

    template <class List>
    void ReadList(List& list)
    {
        list.clear();
        const std::int32_t count = ReadCountField();
        // Elements are added one by one, so a false count costs no more than the data there is.
        for (std::int32_t i = 0; i < count && !m_failed; ++i) {
            list.emplace_back();
            (*this)(list.back());
        }
        if (m_failed)
            list.clear();
    }

    void ReadSet(std::set<std::int32_t>& set)
    {
        set.clear();
        const std::int32_t count = ReadCountField();
        for (std::int32_t i = 0; i < count && !m_failed; ++i) {
            std::int32_t value = 0;
            (*this)(value);
            set.insert(value);
        }
    }

    template <class Map>
    void ReadKeyedMap(Map& map)
    {
        map.clear();
        const std::int32_t count = ReadCountField();
        for (std::int32_t i = 0; i < count && !m_failed; ++i) {
            typename Map::Value element{};
            (*this)(element);
            if (!m_failed)
                map.Store(std::move(element));
        }
    }

    // Entries read are merged into what the map holds (a later value of a key replaces it).
    template <class Map>
    void ReadPairMap(Map& map)
    {
        const std::int32_t count = ReadCountField();
        for (std::int32_t i = 0; i < count && !m_failed; ++i) {
            typename Map::key_type key{};
            typename Map::mapped_type element{};
            (*this)(key);
            (*this)(element);
            if (!m_failed)
                map[key] = element;
        }
    }

    template <class T>
    void ReadRecord(T& record)
    {
        if (++m_depth > kMaxDepth)
            m_failed = true;
        else
            Fields(*this, record);
        --m_depth;
    }

    Core::CInputStream& m_in;
    bool m_failed = false;
    int m_depth = 0;
};

class RecordComparer {
public:
    bool Equal() const { return m_equal; }

    template <class T>
    void operator()(const char*, const T& a, const T& b)
    {
        (*this)(a, b);
    }

    template <class T>
    void operator()(const T& a, const T& b)
    {
        using namespace records_detail;
        if (!m_equal)
            return;
        if constexpr (std::is_same_v<T, float>)
            m_equal = std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
        else if constexpr (std::is_same_v<T, DroppedByte>)
            return;
        else if constexpr (IsVector<T>::value) {
            m_equal = a.size() == b.size();
            for (std::size_t i = 0; m_equal && i < a.size(); ++i)
                (*this)(a[i], b[i]);
        } else if constexpr (IsKeyedMap<T>::value || IsPairMap<T>::value) {
            m_equal = a.size() == b.size();
            for (auto it = a.begin(); m_equal && it != a.end(); ++it) {
                auto other = b.find(it->first);
                if (other == b.end())
                    m_equal = false;
                else
                    (*this)(it->second, other->second);
            }
        } else if constexpr (Record<T>)
            Fields(*this, a, b);
        else
            m_equal = a == b;
    }

    void operator()(const char*, DroppedByte&&, DroppedByte&&) {}

private:
    bool m_equal = true;
};

// Writes one record (or any field type) in stream order.
template <class T>
void WriteRecord(Core::COutputStream& out, const T& record)
{
    RecordWriter writer(out);
    writer(record);
}

// Reads one record into a fresh value; false when the data failed the reader's checks.
template <class T>
bool ReadRecord(Core::CInputStream& in, T& record)
{
    RecordReader reader(in);
    reader(record);
    return !reader.Failed();
}

// Field by field, maps by content (not order), floats by their bits.
template <class T>
bool RecordsEqual(const T& a, const T& b)
{
    RecordComparer comparer;
    comparer(a, b);
    return comparer.Equal();
}
