#pragma once
// When the next frame of the window engine may start. While the player looks (window shown and
// focused) as often as the display shows frames: as its vertical sync allows, or, where the swap
// does not wait for the display (no sync, or a sync that holds nothing, as on a virtual display),
// at the display's refresh rate. A frame that repeated the picture shown is followed by the next
// after a while, or at once on the player's input. While the window rests (hidden, minimised or
// without focus) a few frames a second, so that time, fades and the pause screen go on while the
// processor sleeps. A rest starts after a short grace, so the pause screen's entrance plays
// smoothly, and ends the moment focus or visibility comes back.
#include <functional>

namespace platform::gl {

class FramePacer {
public:
    // Seconds on a steady clock.
    using Clock = std::function<double()>;
    // Sleeps up to the given seconds, or less when a window-system event arrives; the waiter handles
    // the events that woke it (they may end the rest).
    using Waiter = std::function<void(double)>;

    static constexpr double kDefaultRefreshRate = 60.0;
    static constexpr double kRepeatedFrame = 1.0 / 30.0;
    static constexpr double kRestingFrame = 1.0 / 4.0;
    static constexpr double kGrace = 0.5;

    FramePacer(Clock clock, Waiter waiter);

    // Vertical sync already holds the rate while the player looks, of frames that are shown.
    void SetVsync(bool on) { m_vsync = on; }
    // Frames a second the display shows; 0 when unknown.
    void SetRefreshRate(double hz) { m_refreshRate = hz > 0 ? hz : kDefaultRefreshRate; }
    // Whether the last frame was shown (one that repeated the picture was not).
    void SetShown(bool shown) { m_shown = shown; }
    // The player pressed, moved or typed: the next frame is due as if the last was shown.
    void NoteInput() { m_input = true; }
    void SetFocused(bool focused);
    void SetVisible(bool visible);
    // Stops any wait at once (the loop is ending).
    void Interrupt() { m_interrupted = true; }

    bool Resting() const;
    // False once more frames were shown in a second than the display can show: its sync holds nothing.
    bool VsyncHolds() const { return m_vsync && m_vsyncHolds; }
    // Waits until the next frame is due, then counts it as started.
    void AwaitFrame();
    // The loop starts: its first frame is due at once.
    void Reset();

private:
    double Interval() const;
    void UpdateRestStart();
    void CountShown(double now);

    Clock m_clock;
    Waiter m_waiter;
    bool m_vsync = false;
    bool m_vsyncHolds = true;
    double m_refreshRate = kDefaultRefreshRate;
    bool m_shown = true;
    bool m_input = false;
    bool m_focused = true;
    bool m_visible = true;
    bool m_interrupted = false;
    double m_lastFrame = -1e9;
    double m_restSince = 0;
    double m_secondStart = 0;
    int m_shownThisSecond = 0;
};

} // namespace platform::gl
