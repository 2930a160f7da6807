/*
 * Hands out the description cache through a replaceable provider, so the animation code needs no
 * knowledge of where the cache lives.
 */
#include "core2/FramedAnimationDescription.h"
#include <utility>

namespace Core {

namespace {

std::function<FrameDescriptionCache&()>& Provider()
{
    static std::function<FrameDescriptionCache&()> provider;
    return provider;
}

} // namespace

void SetFrameDescriptionCacheProvider(std::function<FrameDescriptionCache&()> provider)
{
    Provider() = std::move(provider);
}

FrameDescriptionCache& CurrentFrameDescriptionCache()
{
    // Asked afresh on every call, so a provider may return another cache later.
    if (Provider()) return Provider()();
    static FrameDescriptionCache runCache;
    return runCache;
}

} // namespace Core
