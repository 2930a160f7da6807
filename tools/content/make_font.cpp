// Makes a bitmap font (description ".bin", page images "<name>_<page>.png", optional kerning
// file) from a TrueType font, rasterised with FreeType.
//
//   make_font --out content/fonts/Name.bin [--ttf file.ttf] [--size 16] [--chars 32-126,160-255]
//             [--page-size 256] [--letter-spacing 0] [--line-spacing 0]
//             [--kerning none|description|file|both] [--color FFFFFF]
//
// Every glyph is cut as a cell of its advance width and the face's line height with the baseline
// at the ascender, so glyphs centred on one line share their baseline.
#include "core2/FontDescription.h"
#include "core2/MemoryOutputStream.h"
#include "platform/ImageCodec.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string out;
    int size = 16;
    std::vector<std::pair<int, int>> ranges{{32, 126}};
    int pageSize = 256;
    int letterSpacing = 0;
    int lineSpacing = 0;
    std::string kerning = "description";
    // RGB only: the top byte must stay zero, because Blit puts the glyph's coverage there as
    // alpha.
    std::uint32_t color = 0xFFFFFF;
};

// One square page, row by row, pageSize pixels to a row, each with alpha in its top byte.
struct Page {
    std::vector<std::uint32_t> pixels;
};

int Usage()
{
    std::fprintf(stderr, "usage: make_font --out fonts/Name.bin [--ttf file.ttf] [--size px] [--chars 32-126,...]\n"
                         "                 [--page-size px] [--letter-spacing px] [--line-spacing px]\n"
                         "                 [--kerning none|description|file|both] [--color RRGGBB]\n");
    return 2;
}

// Replaces the default ranges with those in the text: "32-126,160" gives {32,126} and {160,160}.
// Both ends are inclusive.
bool ParseRanges(const std::string& text, std::vector<std::pair<int, int>>& ranges)
{
    ranges.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last comma find returns npos, which min turns into the text's end; the next
        // start then lies one past the end and stops the loop.
        const auto end = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, end - start);
        const auto dash = piece.find('-');
        const int lo = std::atoi(piece.substr(0, dash).c_str());
        const int hi = dash == std::string::npos ? lo : std::atoi(piece.substr(dash + 1).c_str());
        if (lo < 0 || hi > 0xFFFF || hi < lo) return false;
        ranges.emplace_back(lo, hi);
        start = end + 1;
    }
    return !ranges.empty();
}

bool ParseArgs(int argc, char** argv, Options& o)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--ttf")
            o.ttf = value;
        else if (key == "--out")
            o.out = value;
        else if (key == "--size")
            o.size = std::atoi(value.c_str());
        else if (key == "--chars") {
            if (!ParseRanges(value, o.ranges)) return false;
        } else if (key == "--page-size")
            o.pageSize = std::atoi(value.c_str());
        else if (key == "--letter-spacing")
            o.letterSpacing = std::atoi(value.c_str());
        else if (key == "--line-spacing")
            o.lineSpacing = std::atoi(value.c_str());
        else if (key == "--kerning")
            o.kerning = value;
        else if (key == "--color")
            o.color = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 16)) & 0xFFFFFF;
        else
            return false;
    }
    // Arguments come as key and value pairs after the program's name, so a complete command line
    // has an odd argc. The loop above stops before a key without a value, and this parity test is
    // what refuses it.
    return argc % 2 == 1 && !o.out.empty() && o.size > 0 && o.pageSize >= 16 &&
           (o.kerning == "none" || o.kerning == "description" || o.kerning == "file" || o.kerning == "both");
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// Copies the rendered glyph into its cell; parts outside the cell are clipped.
void Blit(const FT_Bitmap& bitmap, int left, int top, std::uint32_t color, Page& page, int pageSize, int cellX,
          int cellY, int cellW, int cellH)
{
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
            // A glyph may reach left of its origin or above the ascender, which makes x or y
            // negative here; without the test it would write into a neighbouring cell.
            if (x < 0 || y < 0 || x >= cellW || y >= cellH) continue;
            // Rows are stepped by pitch, not width, since FreeType may pad them.
            const std::uint8_t coverage = bitmap.buffer[row * bitmap.pitch + col];
            page.pixels[(cellY + y) * pageSize + cellX + x] = (std::uint32_t(coverage) << 24) | color;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseArgs(argc, argv, o)) return Usage();

    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, o.ttf.c_str(), 0, &face)) {
        std::fprintf(stderr, "make_font: cannot open %s\n", o.ttf.c_str());
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(o.size));
    // FreeType's metrics count 64 units to a pixel, and the descender is negative below the
    // baseline. An ascender of 960 and a descender of -256 give 15 and -4, so a cell is 19 high.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int cellH = ascender - static_cast<int>(face->size->metrics.descender >> 6);
    // The 2 is the one-pixel margin kept on either side of a cell.
    if (cellH + 2 > o.pageSize) {
        std::fprintf(stderr, "make_font: page too small for size %d\n", o.size);
        return 1;
    }

    Core::FontDescription font;
    font.letterSpacing = o.letterSpacing;
    font.lineSpacing = o.lineSpacing;
    std::vector<Page> pages;
    std::map<int, FT_UInt> glyphIndex;
    int penX = o.pageSize, penY = 0; // forces the first page
    for (const auto& [lo, hi] : o.ranges) {
        for (int code = lo; code <= hi; ++code) {
            const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
            // Index 0 means the face has no glyph for the code; such codes are left out of the
            // font.
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER)) continue;
            const FT_GlyphSlot slot = face->glyph;
            // Rounds the advance to the nearest pixel: 620 units become (620 + 32) >> 6 = 10. A
            // glyph without advance still gets a cell one pixel wide.
            const int cellW = std::max(1, static_cast<int>((slot->advance.x + 32) >> 6));
            if (cellW + 2 > o.pageSize) continue;
            // The extra 1 keeps a clear column after the cell. On a 256 page a cell 10 wide still
            // fits at 245, but at 246 it starts a new row.
            if (penX + cellW + 1 > o.pageSize) {
                penX = 1;
                penY += cellH + 1;
            }
            // This must follow the row step, which may have moved the pen past the bottom. A new
            // page resets both pen positions, so that step no longer counts.
            if (pages.empty() || penY + cellH + 1 > o.pageSize) {
                // Empty pixels carry the font's colour at alpha 0, so smoothing at a letter's edge
                // blends in no foreign colour.
                pages.push_back(Page{std::vector<std::uint32_t>(o.pageSize * o.pageSize, o.color)});
                penX = 1;
                penY = 1;
            }
            // bitmap_top counts upwards from the baseline, while Blit wants rows down from the
            // cell's top: with an ascender of 15 and a bitmap_top of 12 the glyph starts at row 3.
            Blit(slot->bitmap, slot->bitmap_left, ascender - slot->bitmap_top, o.color, pages.back(), o.pageSize, penX,
                 penY, cellW, cellH);
            // The values go in by position: bottom, code, left, right, page, top. Right and bottom
            // lie one past the cell's last pixel.
            font.glyphs.push_back({penY + cellH, code, penX, penX + cellW, static_cast<int>(pages.size()) - 1, penY});
            glyphIndex[code] = index;
            penX += cellW + 1;
        }
    }

    std::vector<Core::KerningRecord> pairs;
    if (FT_HAS_KERNING(face) && o.kerning != "none") {
        // Tries each ordered pair, as kerning depends on which glyph comes first; 95 glyphs mean
        // 9025 lookups. The map keeps the codes sorted, so the pairs come out by first code, then
        // second.
        for (const auto& [first, a] : glyphIndex) {
            for (const auto& [second, b] : glyphIndex) {
                FT_Vector delta;
                // Kerning is also in 64ths of a pixel: -64 is stored as -1. Pairs that come to
                // zero whole pixels are dropped.
                if (FT_Get_Kerning(face, a, b, FT_KERNING_DEFAULT, &delta) == 0 && (delta.x >> 6) != 0)
                    pairs.push_back({first, static_cast<std::int32_t>(delta.x >> 6), second});
            }
        }
    }
    const std::filesystem::path out(o.out);
    if (o.kerning == "description" || o.kerning == "both") font.kerning = pairs;
    // Only the file name is stored, without its folder: Name.bin names Name_kerning.bin, which is
    // written beside it below.
    if (o.kerning == "file" || o.kerning == "both") font.kerningFile = out.stem().string() + "_kerning.bin";

    // A bare file name has an empty parent path, so the current folder takes its place.
    std::filesystem::create_directories(out.parent_path().empty() ? "." : out.parent_path());
    Core::CMemoryOutputStream description;
    font.Write(description);
    bool ok = WriteBytes(o.out, description.Bytes());
    // The kerning file is written even when no pairs were found, because the description already
    // names it.
    if (!font.kerningFile.empty()) {
        Core::CMemoryOutputStream kerning;
        Core::WriteKerningFile(kerning, pairs);
        ok = ok && WriteBytes((out.parent_path() / font.kerningFile).string(), kerning.Bytes());
    }
    // Page files are numbered by their place in the list, matching the page index stored in each
    // glyph. After a failed write the remaining ones are skipped, and the exit status becomes 1.
    for (std::size_t p = 0; p < pages.size(); ++p)
        ok = ok && platform::WritePng(Core::FontPagePath(o.out, static_cast<int>(p)), o.pageSize, o.pageSize,
                                      pages[p].pixels.data());
    std::printf("make_font: %zu glyphs on %zu page(s), %zu kerning pairs -> %s\n", font.glyphs.size(), pages.size(),
                pairs.size(), o.out.c_str());
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok ? 0 : 1;
}
