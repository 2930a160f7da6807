#pragma once
// Reads a record's fields in stream order and trusts nothing (see state/RecordStream.h).
#include "state/RecordTraits.h"
#include "core2/InputStream.h"
#include <cstdint>
#include <string>

namespace State {

class RecordReader {
public:
    static constexpr int kMaxDepth = 64;
    // With a source that cannot tell its size, no count or length may pass this.
    static constexpr std::uint32_t kMaxUnknownSize = 1u << 24;

    explicit RecordReader(Core::CInputStream& in) : m_in(in) {}

    bool Failed() const { return m_failed; }
    // The failure was the end of the data (a file cut short), not a value that cannot be true.
    bool RanOut() const { return m_ranOut; }
    void Fail() { m_failed = true; }
    // A count by the streams' rule (see Core::CInputStream::ReadCount): negative fails as damage,
    // above the bytes left fails as the end of the data.
    std::int32_t ReadCount();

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
        if (m_failed) return;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (Need(4)) value = m_in.ReadInt32();
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            if (Need(1)) value = m_in.ReadByte();
        } else if constexpr (std::is_same_v<T, float>) {
            if (Need(4)) value = m_in.ReadFloat();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            if (Need(8)) value = m_in.ReadInt64();
        } else if constexpr (std::is_same_v<T, std::string>)
            ReadNarrow(value);
        else if constexpr (std::is_same_v<T, std::wstring>)
            ReadWide(value);
        else if constexpr (std::is_same_v<T, DroppedByte>) {
            if (Need(1)) m_in.ReadByte();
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
    void ReadNarrow(std::string& value);
    void ReadWide(std::wstring& value);

    template <class List>
    void ReadList(List& list)
    {
        list.clear();
        const std::int32_t count = ReadCount();
        // Elements are added one by one, so a false count costs no more than the data there is.
        for (std::int32_t i = 0; i < count && !m_failed; ++i) {
            list.emplace_back();
            (*this)(list.back());
        }
        if (m_failed) list.clear();
    }

    void ReadSet(std::set<std::int32_t>& set)
    {
        set.clear();
        const std::int32_t count = ReadCount();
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
        const std::int32_t count = ReadCount();
        for (std::int32_t i = 0; i < count && !m_failed; ++i) {
            typename Map::Value element{};
            (*this)(element);
            if (!m_failed) map.Store(std::move(element));
        }
    }

    // Entries read are merged into what the map holds (a later value of a key replaces it).
    template <class Map>
    void ReadPairMap(Map& map)
    {
        const std::int32_t count = ReadCount();
        for (std::int32_t i = 0; i < count && !m_failed; ++i) {
            typename Map::key_type key{};
            typename Map::mapped_type element{};
            (*this)(key);
            (*this)(element);
            if (!m_failed) map[key] = element;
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
    bool m_ranOut = false;
    int m_depth = 0;
};

} // namespace State
