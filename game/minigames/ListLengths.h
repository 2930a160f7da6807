#pragma once
// Whether two records of one kind hold lists of the same lengths, field by field and inside every
// element: a saved puzzle level against its level's data, where every list has the length the
// board is built for.
#include "state/RecordTraits.h"
#include <cstddef>

namespace Minigames {

class ListLengthCheck {
public:
    bool Same() const { return m_same; }

    template <class T>
    void operator()(const char*, const T& a, const T& b)
    {
        using namespace State::records_detail;
        if (!m_same) return;
        if constexpr (IsVector<T>::value) {
            if (a.size() != b.size()) {
                m_same = false;
                return;
            }
            for (std::size_t i = 0; i < a.size(); ++i)
                (*this)("", a[i], b[i]);
        } else if constexpr (Record<T>) {
            Fields(*this, a, b);
        }
    }

private:
    bool m_same = true;
};

template <class T>
bool SameListLengths(const T& a, const T& b)
{
    ListLengthCheck check;
    check("", a, b);
    return check.Same();
}

} // namespace Minigames
