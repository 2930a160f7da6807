#pragma once
// The look of a visual made of one picture of the texture table: its component name, the picture,
// and where the picture's centre lies relative to the visual's origin, at what drawn size.
#include "anims/registry/TextureTable.h"
#include "core2/Container.h"

namespace Anims {

struct SpriteLook {
    const wchar_t* componentName;
    TextureId picture;
    float x, y;
    float width, height;
};

// One build step: the picture as child "tempComponent0" (layer 0, alpha 1, blend type 2).
void BuildLook(Core::CContainer& self, const SpriteLook& look, bool stepwise);

} // namespace Anims
