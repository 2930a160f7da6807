#pragma once
// Clicks made while a puzzle's piece still moves: kept in order (a few at most) and played once the
// move has ended, so that quick clicks are not lost.
#include "core2/Vector2.h"
#include <cstddef>
#include <deque>
#include <functional>

namespace Minigames {

class CPressQueue {
public:
    static constexpr std::size_t kLimit = 8;

    void Keep(const Core::Vector2& point)
    {
        if (m_points.size() < kLimit) m_points.push_back(point);
    }
    void Clear() { m_points.clear(); }
    bool Empty() const { return m_points.empty(); }

    // Plays the kept clicks in turn through `play` until one of them starts a move again.
    void PlayUntilMoving(const std::function<void(const Core::Vector2&)>& play, const std::function<bool()>& moving)
    {
        while (!m_points.empty() && !moving()) {
            const Core::Vector2 point = m_points.front();
            m_points.pop_front();
            play(point);
        }
    }

private:
    std::deque<Core::Vector2> m_points;
};

} // namespace Minigames
