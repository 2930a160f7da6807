/*
 * Blends two end points copied at construction, so one instance can be evaluated in any order and
 * as often as its caller likes.
 */
#pragma once
#include "core2/DoBaseStrategy.h"
#include "core2/Holder.h"

namespace Core {

// A straight line: value = (1 - t) * from + t * to, without clamping t.
template <class T>
class DoLineStrategy : public DoBaseStrategy<T> {
public:
    DoLineStrategy(const T& from, const T& to) : m_from(from), m_to(to) {}

    static THolder<DoLineStrategy>& Create(THolder<DoLineStrategy>& out, const T& from, const T& to)
    {
        return MakeInto(out, from, to);
    }
    static THolder<DoLineStrategy> Create(const T& from, const T& to) { return Make<DoLineStrategy>(from, to); }

    bool Evaluate(T& value, const float& t) override
    {
        // T must support T * float and T + T; from 10 to 20, t = 0.25 gives 7.5 + 5 = 12.5.
        value = m_from * (1.0f - t) + m_to * t;
        return true;
    }

    const T& GetFrom() const { return m_from; }
    const T& GetTo() const { return m_to; }

private:
    T m_from;
    T m_to;
};

} // namespace Core
