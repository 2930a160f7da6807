#pragma once
#include "core2/DoBaseStrategy.h"
#include "core2/TransformKey.h"
#include <cstddef>
#include <loki/TypeManip.h>
#include <vector>

namespace Core {

// Finds the two key frames around a position and interpolates linearly between them. The cursor
// remembers where the last search ended, so growing positions cost one comparison per call. The
// last key is the first whose time is >= 1 (or the last of the array): reaching it writes its
// values once, only when they differ from the value given, and clears the cursor.
template <class Key, class Tag = Loki::Int2Type<0>, class Base = DoBaseStrategy<Key>>
class CAnimKeyStrategy : public Base {
public:
    using Frame = TKeyFrame<Key>;
    static constexpr std::ptrdiff_t kNoCursor = -1;

    template <class Sequence>
    void SetKeys(const Sequence& keys)
    {
        m_keys.assign(keys.begin(), keys.end());
        m_last = 0;
        while (m_last + 1 < m_keys.size() && m_keys[m_last].time < 1.0f)
            ++m_last;
        m_cursor = m_keys.empty() ? kNoCursor : 0;
    }

    bool Evaluate(Key& key, const float& position) override
    {
        if (m_keys.empty()) return false;
        const float p = position;
        std::size_t c = 0;
        if (m_cursor != kNoCursor) {
            c = static_cast<std::size_t>(m_cursor);
            if (p < m_keys[c].time) {
                while (c > 0 && m_keys[c].time > p)
                    --c;
            }
        }
        while (c < m_last && p > m_keys[c + 1].time)
            ++c;
        if (c < m_last && p == m_keys[c + 1].time) ++c;

        if (c == m_last) {
            m_cursor = kNoCursor;
            if (!m_keys[c].key.NotEqual(key)) return false;
            key = m_keys[c].key;
            return true;
        }
        m_cursor = static_cast<std::ptrdiff_t>(c);
        const Frame& a = m_keys[c];
        const Frame& b = m_keys[c + 1];
        const float span = b.time - a.time;
        if (span == 0.0f) {
            // Two keys at one time: the later one holds (a division would give NaN).
            key = b.key;
            return true;
        }
        const float u = (p - a.time) / span;
        key = Key::Add(Key::Scale(a.key, 1.0f - u), Key::Scale(b.key, u));
        return true;
    }

    std::ptrdiff_t GetCursor() const { return m_cursor; }
    const std::vector<Frame>& GetKeys() const { return m_keys; }

private:
    std::vector<Frame> m_keys;
    std::size_t m_last = 0;
    std::ptrdiff_t m_cursor = kNoCursor;
};

using CTransformKeyStrategy = CAnimKeyStrategy<CTransformKey, Loki::Int2Type<0>, DoBaseStrategy<CTransformKey>>;

} // namespace Core
