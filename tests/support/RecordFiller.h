#pragma once
// Fills any record (state/Records.h and friends) through its Fields(): every number distinct and
// non-zero, every string non-empty, every list and map two entries deep, so that a round trip
// exercises every field without naming one.
#include "state/RecordStream.h"
#include <string>

namespace testsupport {

class RecordFiller {
public:
    explicit RecordFiller(int seed = 1, int maxDepth = 3) : m_next(seed * 1000), m_maxDepth(maxDepth) {}

    template <class T>
    void operator()(const char*, T& value)
    {
        (*this)(value);
    }
    void operator()(const char*, State::DroppedByte&&) {}

    // Defined below the class (not inline): a test can compile the filling of a big record once, in a
    // unit of its own (extern template elsewhere).
    template <class T>
    void operator()(T& value);

private:
    template <class Fn>
    void Nested(Fn&& fn)
    {
        ++m_depth;
        fn();
        --m_depth;
    }

    int m_next;
    int m_depth = 0;
    int m_maxDepth;
};

template <class T>
void RecordFiller::operator()(T& value)
{
    using namespace State::records_detail;
    ++m_next;
    if constexpr (std::is_same_v<T, std::int32_t>)
        value = m_next;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        value = static_cast<std::uint8_t>(m_next % 250 + 1);
    else if constexpr (std::is_same_v<T, float>)
        value = static_cast<float>(m_next) + 0.25f;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        value = static_cast<std::int64_t>(m_next) * 1000000007LL;
    else if constexpr (std::is_same_v<T, std::string>)
        value = "s" + std::to_string(m_next);
    else if constexpr (std::is_same_v<T, std::wstring>)
        value = L"w\u00E9\u4E2D" + std::to_wstring(m_next);
    else if constexpr (IsVector<T>::value) {
        value.clear();
        if (m_depth < m_maxDepth)
            for (int i = 0; i < 2; ++i)
                Nested([&] { (*this)(value.emplace_back()); });
    } else if constexpr (std::is_same_v<T, std::set<std::int32_t>>) {
        value = {m_next, m_next + 7};
    } else if constexpr (IsKeyedMap<T>::value) {
        value.clear();
        for (int i = 0; i < 2; ++i)
            Nested([&] {
                typename T::Value element{};
                (*this)(element);
                value.Store(element);
            });
    } else if constexpr (IsPairMap<T>::value) {
        for (int i = 0; i < 2; ++i) {
            typename T::key_type key{};
            typename T::mapped_type element{};
            (*this)(key);
            (*this)(element);
            value[key] = element;
        }
    } else if constexpr (Record<T>)
        Fields(*this, value);
}

template <class T>
T Filled(int seed = 1, int maxDepth = 3)
{
    T value{};
    RecordFiller filler(seed, maxDepth);
    filler(value);
    return value;
}

} // namespace testsupport
