#pragma once
#include "core2/Timeline.h"
#include <cstddef>

namespace Core {

// The global list of animations that are playing and visible, advanced once per frame. An
// animation may leave (or join) the list while it is being updated: the walk holds the animation
// it is updating, and one that leaves before the walk reaches it is not updated in that frame.
class AnimationUpdater {
public:
    AnimationUpdater() = delete;

    // Appends without looking for an entry already there.
    static void Add(ITimeline* animation);
    // Takes out every entry of that animation.
    static void Remove(const ITimeline* animation);
    static void Update(float dt);
    static void Clear();
    // The animations in the list now stand still (Update passes them by) until ReleaseHeld; ones
    // added later run. What a modal question stands over keeps its picture while it is asked.
    static void HoldPlaying();
    static void ReleaseHeld();

    static std::size_t Count();
    static bool Contains(const ITimeline* animation);
};

} // namespace Core
