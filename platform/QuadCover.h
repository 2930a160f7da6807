#pragma once
// Which quads of a scene change a pixel that stays. A quad under a later opaque rectangle (an
// unturned quad with full alpha whose texels are all opaque, blended over what lies under it, or the
// upright rectangle within such a quad slightly turned) is overwritten there anyway: wholly under it, it is hidden; partly, it is drawn only in the pieces of
// its clip that the cover leaves. A quad at alpha 0 changes nothing. An opaque quad writes its own
// colours whatever lies under it, so it needs no blending. Both backends ask this before they draw
// a scene; the pixels stay those of drawing every quad in order.
#include "platform/EngineInterface.h"
#include "platform/SoftwareRaster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class QuadFate : std::uint8_t { Blended, Opaque, Hidden };

struct CoverQuad {
    const EngineQuad* quad = nullptr;
    PixelRect clip;            // in the scene's coordinates; empty draws nothing
    bool opaqueTexels = false; // every texel the quad can read has alpha 255
};

// A quad drawn only inside these clips (each within its own clip), in place of its clip.
struct ClipPiece {
    std::size_t quad = 0;
    PixelRect clip;
};

struct CoverPlan {
    std::vector<QuadFate> fates;   // one per quad, in order
    std::vector<ClipPiece> pieces; // in the order of their quads
};

// Every pixel has alpha 255.
bool AllOpaque(const std::uint32_t* pixels, std::size_t count);

// A texture whose pixels are all opaque gives only opaque texels, unless an address mode reads the
// transparent border.
bool ReadsOpaqueTexels(bool textureOpaque, int addressU, int addressV);

// Alpha-blended with full alpha at every corner over opaque texels: the result is the quad's own
// colour, as if nothing lay under it.
bool DrawsOpaque(const EngineQuad& quad, bool opaqueTexels);

// exactClips: the scene is drawn unscaled, clip edges between pixel centres, so a cover and a
// quad's pieces are told in whole pixels. Otherwise a quad is hidden only by a cover that holds all
// of it, in a clip that holds its clip, and none is cut in pieces.
void PlanCover(const std::vector<CoverQuad>& quads, bool exactClips, CoverPlan& plan);

} // namespace platform
