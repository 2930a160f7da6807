#pragma once
// The texture table: one texture rectangle for every image that the generated visual classes draw,
// made once at start-up. Each entry has a holder of its own; code reaches it through its fixed id.
//
// Ids are the image path without "images/" and ".png", every other character than a letter or a
// digit turned into "_" (images/ui/controls/button.png is TextureId::ui_controls_button). Of a
// path that stands twice, the second entry ends in "_2"; of the slide puzzle's "UpSlide" the
// entry to take is the plain one (never hit); "UpSlide_Box" is the earlier entry (hit box).
//
// The right and bottom of the sized entries are the image sizes of TextureManifest.csv (a test keeps
// the two in step).
#include "core2/Holder.h"

#include <cstddef>

namespace Core {
class CTextureResource;
}

namespace Anims {

enum class TextureId : int {
#define TEXTURE_ROW(id, ...) id,
#include "anims/registry/TextureRows.inc"
#undef TEXTURE_ROW
};

constexpr std::size_t TextureEntryCount = 0
#define TEXTURE_ROW(...) +1
#include "anims/registry/TextureRows.inc"
#undef TEXTURE_ROW
    ;

// One row of the table: left, top, right and bottom in texture pixels (all 0: the whole texture).
struct TextureEntryData {
    const char* path;
    float left, top, right, bottom;
    int hitMode;
    int addressU, addressV;
};

const TextureEntryData& GetTextureEntryData(TextureId id);
// The entry's holder: empty before InitTextureResources, then the entry's resource.
const Core::THolder<Core::CTextureResource>& GetTextureEntry(TextureId id);

// Makes every entry's resource (no file is opened). Called once at start-up.
void InitTextureResources();

} // namespace Anims
