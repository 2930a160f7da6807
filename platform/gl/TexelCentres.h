#pragma once
// Whether a quad draws its picture one texel to one pixel, every pixel's centre on a texel's centre:
// upright, unturned and unscaled, at a whole-pixel offset from the texture's grid. Such a quad draws
// the same pixels whether the texture is sampled nearest or filtered, and nearest costs a software
// driver a quarter of the reads.
#include "platform/gl/EngineTexture.h"
#include "platform/EngineInterface.h"

namespace platform::gl {

// map takes the quad's coordinates into a texture of textureWidth x textureHeight texels; the quad's
// positions are pixels of the surface drawn on.
bool SamplesTexelCentres(const EngineQuad& quad, const UvMap& map, int textureWidth, int textureHeight);

} // namespace platform::gl
