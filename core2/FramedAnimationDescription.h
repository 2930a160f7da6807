#pragma once
// The parsed form of a frame-animation description. Descriptions are cached per path in the
// current player profile (and saved with it), so the frame animation reads each one through
// CurrentFrameDescriptionCache() instead of reaching the profile manager directly.
#include "core2/KeyedMap.h"
#include <functional>
#include <string>
#include <vector>

struct FrameSequence {
    std::string name;
    float mirrorX = 0.0f; // +1 or -1
    float mirrorY = 0.0f;
    std::vector<std::string> frameNames;
    float frameTime = 0.0f; // seconds
};

struct FrameRect {
    std::string name;
    float bottom = 0.0f, right = 0.0f, left = 0.0f, top = 0.0f; // sheet pixels
};

struct FramedAnimationDescription {
    std::string path;
    Core::TKeyedMap<FrameSequence, &FrameSequence::name> sequences;
    Core::TKeyedMap<FrameRect, &FrameRect::name> frames;
    std::string sheetPath;
};

using FrameDescriptionCache = Core::TKeyedMap<FramedAnimationDescription, &FramedAnimationDescription::path>;

// Field order of the stored form; f(field...) is called once per field (see state/RecordStream.h).
template <class F, class... R>
requires(sizeof...(R) > 0 && (std::is_same_v<std::remove_const_t<R>, FrameSequence> && ...)) void Fields(F&& f, R&... r)
{
    f("name", r.name...);
    f("mirrorX", r.mirrorX...);
    f("mirrorY", r.mirrorY...);
    f("frameNames", r.frameNames...);
    f("frameTime", r.frameTime...);
}

template <class F, class... R>
requires(sizeof...(R) > 0 && (std::is_same_v<std::remove_const_t<R>, FrameRect> && ...)) void Fields(F&& f, R&... r)
{
    f("name", r.name...);
    f("bottom", r.bottom...);
    f("right", r.right...);
    f("left", r.left...);
    f("top", r.top...);
}

template <class F, class... R>
requires(sizeof...(R) > 0 &&
         (std::is_same_v<std::remove_const_t<R>, FramedAnimationDescription> && ...)) void Fields(F&& f, R&... r)
{
    f("path", r.path...);
    f("sequences", r.sequences...);
    f("frames", r.frames...);
    f("sheetPath", r.sheetPath...);
}

namespace Core {

// The cache of the current profile. The profile manager installs the provider; without one a
// cache of this program run serves.
void SetFrameDescriptionCacheProvider(std::function<FrameDescriptionCache&()> provider);
FrameDescriptionCache& CurrentFrameDescriptionCache();

} // namespace Core
