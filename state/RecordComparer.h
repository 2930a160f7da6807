/*
 * Walks two records of one type in step through their Fields() and keeps a single verdict. A
 * comparer starts out equal, and the first difference settles the verdict for good, after which
 * further calls return at once. Use a fresh comparer for each pair and read Equal() after the
 * walk.
 */
#pragma once
// Compares two records field by field: maps by content (not order), floats by their bits.
#include "state/RecordTraits.h"
#include <bit>
#include <cstdint>

namespace State {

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
        if (!m_equal) return;
        // By bits, 0.0 and -0.0 differ, while a float that is no number equals an exact copy of
        // itself.
        if constexpr (std::is_same_v<T, float>)
            m_equal = std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
        else if constexpr (std::is_same_v<T, DroppedByte>)
            return;
        else if constexpr (IsVector<T>::value) {
            // The sizes are settled first, which keeps b[i] inside b in the loop below.
            m_equal = a.size() == b.size();
            for (std::size_t i = 0; m_equal && i < a.size(); ++i)
                (*this)(a[i], b[i]);
        } else if constexpr (IsKeyedMap<T>::value || IsPairMap<T>::value) {
            m_equal = a.size() == b.size();
            for (auto it = a.begin(); m_equal && it != a.end(); ++it) {
                // The sizes match and keys are unique, so finding each key of a in b also shows
                // that b holds no others.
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

} // namespace State
