#pragma once
// The bitmap-font files: the description ("fonts/Name.bin": kerning file name, glyph rectangles on
// page images, spacings, kerning pairs) and the optional kerning file (a count and pairs).
#include "core2/InputStream.h"
#include "core2/OutputStream.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Core {

// Six int32 in this order on file.
struct GlyphRecord {
    std::int32_t y2 = 0;
    std::int32_t code = 0; // low 16 bits used
    std::int32_t x1 = 0;
    std::int32_t x2 = 0;
    std::int32_t page = 0;
    std::int32_t y1 = 0;
};

// Three int32 in this order on file.
struct KerningRecord {
    std::int32_t first = 0;
    std::int32_t amount = 0;
    std::int32_t second = 0;
};

struct FontDescription {
    // Bounds of a sound font: a glyph per UTF-16 unit at most, few page images, and kerning pairs
    // well beyond any real font. A count past them reads as 0.
    static constexpr std::int32_t kMaxGlyphs = 65536;
    static constexpr std::int32_t kMaxPages = 256;
    static constexpr std::int32_t kMaxKerningPairs = 1 << 20;

    std::string kerningFile; // relative to the font's folder; empty: none
    std::vector<GlyphRecord> glyphs;
    std::int32_t letterSpacing = 0;
    std::vector<KerningRecord> kerning;
    std::int32_t lineSpacing = 0;

    // Truncated or hostile data reads as zeros; counts never exceed what the data can hold. A glyph
    // on a page outside 0..kMaxPages-1 is dropped.
    void Read(CInputStream& in);
    void Write(COutputStream& out) const;
};

std::vector<KerningRecord> ReadKerningFile(CInputStream& in);
void WriteKerningFile(COutputStream& out, const std::vector<KerningRecord>& pairs);

// Page p of "fonts/A.bin" is "fonts/A_p.png" (a path without "." keeps all of it before "_").
std::string FontPagePath(const std::string& fontPath, int page);
// The folder up to the last "/", else up to the last "\", else empty.
std::string FontFolder(const std::string& fontPath);

} // namespace Core
