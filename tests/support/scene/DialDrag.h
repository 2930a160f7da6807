#pragma once
// Turning a lock's dial with the pointer: press on the ring above the centre, drag it round by each
// turn in 80 steps, hold it 30 frames so the dial settles, let go.
#include "core2/Vector2.h"
#include "support/ControlTestBase.h"
#include <cmath>
#include <initializer_list>

namespace testsupport::scene {

// frame(step) plays one frame; beforeRelease() runs while the settled dial is still held.
template <class FrameFn, class HeldFn>
void DragDial(Core::Vector2 centre, std::initializer_list<float> turns, FrameFn frame, HeldFn beforeRelease)
{
    auto at = [&](float angle, bool press = false, bool release = false) {
        return testsupport::Step{centre.x + 60 * std::cos(angle), centre.y + 60 * std::sin(angle), press, release};
    };
    for (float turn : turns) {
        float cursor = 1.5707964f;
        frame(at(cursor, true));
        for (int i = 0; i < 80; ++i) {
            cursor += turn / 80;
            frame(at(cursor));
        }
        for (int i = 0; i < 30; ++i)
            frame(at(cursor));
        beforeRelease();
        frame(at(cursor, false, true));
    }
}

template <class FrameFn>
void DragDial(Core::Vector2 centre, std::initializer_list<float> turns, FrameFn frame)
{
    DragDial(centre, turns, frame, [] {});
}

} // namespace testsupport::scene
