#pragma once
// Small hand-made bitmap fonts for the text tests: glyph sizes chosen by the test, page images of
// plain white cells.
#include "core2/FontDescription.h"
#include "core2/MemoryOutputStream.h"
#include "platform/ImageCodec.h"
#include "support/TempDir.h"
#include <string>
#include <vector>

namespace texttest {

struct Glyph {
    int code;
    int width;
    int height;
    int page = 0;
};

// Writes font "path" (relative to the folder) with every glyph on its own cell of a 256 x 256 page.
inline void WriteFont(const testsupport::TempDir& dir, const std::string& path, const std::vector<Glyph>& glyphs,
                      int letterSpacing = 0, int lineSpacing = 0, std::vector<Core::KerningRecord> kerning = {},
                      const std::string& kerningFile = "")
{
    Core::FontDescription font;
    font.kerningFile = kerningFile;
    font.letterSpacing = letterSpacing;
    font.lineSpacing = lineSpacing;
    font.kerning = std::move(kerning);
    int x = 0, maxPage = 0;
    for (const auto& g : glyphs) {
        font.glyphs.push_back({g.height, g.code, x, x + g.width, g.page, 0});
        x += g.width;
        maxPage = std::max(maxPage, g.page);
    }
    Core::CMemoryOutputStream out;
    font.Write(out);
    dir.Write(path, std::string(out.Bytes().begin(), out.Bytes().end()));
    const std::vector<std::uint32_t> white(256 * 256, 0xFFFFFFFF);
    for (int p = 0; p <= maxPage; ++p) {
        const auto page = dir.Path() / Core::FontPagePath(path, p);
        std::filesystem::create_directories(page.parent_path());
        platform::WritePng(page.string(), 256, 256, white.data());
    }
}

inline void WriteKerning(const testsupport::TempDir& dir, const std::string& path,
                         const std::vector<Core::KerningRecord>& pairs)
{
    Core::CMemoryOutputStream out;
    Core::WriteKerningFile(out, pairs);
    dir.Write(path, std::string(out.Bytes().begin(), out.Bytes().end()));
}

} // namespace texttest
