#pragma once
// A wait measured in frames as much as in seconds: each frame counts for at most a tenth of a
// second, so a long frame (a room loading, the machine busy) never lets the wait pass unseen.
#include "core2/ActionBase.h"

#include <algorithm>

namespace ISpy {

class CReadingHold : public Core::CActionBase {
public:
    static constexpr float kLongestStep = 0.1f;

    explicit CReadingHold(float seconds) : m_remaining(seconds) {}
    static Core::THolder<Core::CActionBase> Create(float seconds)
    {
        return Core::THolder<Core::CActionBase>(new CReadingHold(seconds));
    }

    void Update(const float& dt) override
    {
        m_remaining -= std::clamp(dt, 0.0f, kLongestStep);
        if (m_remaining <= 0.0f) SetFinished();
    }

private:
    float m_remaining;
};

} // namespace ISpy
