#pragma once
// The global font cache: one font per exact path string ("fonts/A.bin" and "Fonts/A.bin" are two).
#include "core2/FontBase.h"
#include <cstddef>
#include <string>

namespace Core {

// Never empty: a path that cannot be read still gives an (empty) font.
THolder<CFontBase> GetFont(const std::string& path);
// Drops the cache's holders; fonts held elsewhere live on.
void ClearFontCache();
// Drops the fonts nothing but the cache holds (their pictures go with them); a font in use stays.
void DropUnusedFonts();
std::size_t CachedFontCount();

} // namespace Core
