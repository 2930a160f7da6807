#pragma once
// The state looks of generated controls: each look operation plays one fixed window of the look's
// own timeline, from the window's start, whatever played before, and holds at the window's end.
// A class body names its windows with QUENLITH_LOOK_WINDOW lines (or the button set).
#include "anims/registry/Look.h"
#include "core2/Animation.h"

namespace Anims {

struct LookWindow {
    float start = 0.0f;
    float end = 0.0f;
};

// The speed stays as the build set it, so the window always plays forward.
inline void PlayLookWindow(Core::CAnimation& look, LookWindow window)
{
    look.SetStart(window.start);
    look.SetEnd(window.end);
    look.SetLoops(0);
    look.SetPingPong(false);
    look.Play();
}

// Back at the start of the build's timeline, stopped: the rest look, with the timeline as a
// stepwise build leaves it (its last step applies the tail after the object was activated).
inline void RestAtTail(Core::CAnimation& look, const Tail& tail)
{
    look.SetPlaying(false);
    look.SetStart(tail.start);
    look.SetEnd(tail.end);
    look.SetLoops(tail.loops);
    look.SetTime(tail.start);
}

inline constexpr LookWindow kHoverInWindow{0.0f, 0.25f};
inline constexpr LookWindow kPressWindow{0.25f, 0.5f};
inline constexpr LookWindow kReleaseWindow{0.5f, 0.75f};
inline constexpr LookWindow kHoverOutWindow{0.75f, 1.0f};
inline constexpr LookWindow kDisabledWindow{0.45f, 0.55f};

} // namespace Anims

#define QUENLITH_LOOK_WINDOW(Operation, Window) \
    void Operation() override { ::Anims::PlayLookWindow(*this, Window); }

// The four windows of every animated push button.
#define QUENLITH_BUTTON_WINDOWS \
    QUENLITH_LOOK_WINDOW(LookHoverIn, ::Anims::kHoverInWindow) \
    QUENLITH_LOOK_WINDOW(LookPress, ::Anims::kPressWindow) \
    QUENLITH_LOOK_WINDOW(LookRelease, ::Anims::kReleaseWindow) \
    QUENLITH_LOOK_WINDOW(LookHoverOut, ::Anims::kHoverOutWindow)
