#pragma once
// Moves a loading bar with the warm-up queue: the largest number of remaining build steps seen so
// far is the bar's range, the steps built since then its value. Children that a stepwise build
// queues raise the range as they come, so the bar may step back a little but ends full.
#include "core2/UI/ProgressBar.h"

#include <algorithm>

namespace Screens {

class CLoadingBarDrive {
public:
    void Frame(Core::UI::CProgressBar& bar, int remaining)
    {
        m_largest = std::max(m_largest, remaining);
        if (m_largest == 0) return;
        bar.SetRange(0.0f, static_cast<float>(m_largest));
        bar.SetValue(static_cast<float>(m_largest - remaining));
        bar.UpdateFill(); // a new range alone moves the fill too
    }
    int Largest() const { return m_largest; }

private:
    int m_largest = 0;
};

} // namespace Screens
