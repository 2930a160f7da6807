/*
 * Reads and writes font descriptions and kerning files field by field, and derives the paths of a
 * font's page images and folder. The data carries no field names, so reading and writing must keep
 * exactly the same order. Kerning pairs go through shared helpers, which gives both kinds of file
 * the same pair layout.
 */
#include "core2/FontDescription.h"

namespace Core {

namespace {

GlyphRecord ReadGlyph(CInputStream& in)
{
    GlyphRecord g;
    g.y2 = in.ReadInt32();
    g.code = in.ReadInt32();
    g.x1 = in.ReadInt32();
    g.x2 = in.ReadInt32();
    g.page = in.ReadInt32();
    g.y1 = in.ReadInt32();
    return g;
}

KerningRecord ReadPair(CInputStream& in)
{
    KerningRecord k;
    k.first = in.ReadInt32();
    k.amount = in.ReadInt32();
    k.second = in.ReadInt32();
    return k;
}

void WritePair(COutputStream& out, const KerningRecord& k)
{
    out.WriteInt32(k.first);
    out.WriteInt32(k.amount);
    out.WriteInt32(k.second);
}

// A count by the streams' rule; 0 (nothing read) past the bound, which no sound font reaches.
std::size_t BoundedCount(CInputStream& in, std::int32_t bound)
{
    const std::int32_t count = in.ReadCount();
    return count > bound ? 0 : static_cast<std::size_t>(count);
}

std::vector<KerningRecord> ReadPairs(CInputStream& in)
{
    std::vector<KerningRecord> pairs(BoundedCount(in, FontDescription::kMaxKerningPairs));
    for (auto& k : pairs)
        k = ReadPair(in);
    return pairs;
}

} // namespace

void FontDescription::Read(CInputStream& in)
{
    in.ReadString(kerningFile);
    const std::size_t count = BoundedCount(in, kMaxGlyphs);
    // Emptied first, so reading into a used description does not keep its old glyphs.
    glyphs.clear();
    glyphs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const GlyphRecord g = ReadGlyph(in);
        // The whole record is read before the page is checked, so dropping a glyph leaves the
        // stream at the start of the next one. Page 255 is kept; -1 and 256 are dropped.
        if (g.page >= 0 && g.page < kMaxPages) glyphs.push_back(g);
    }
    letterSpacing = in.ReadInt32();
    kerning = ReadPairs(in);
    lineSpacing = in.ReadInt32();
}

void FontDescription::Write(COutputStream& out) const
{
    out.WriteString(kerningFile);
    // The count goes ahead of the records because Read needs it to know where they end.
    out.WriteUInt32(static_cast<std::uint32_t>(glyphs.size()));
    for (const auto& g : glyphs) {
        out.WriteInt32(g.y2);
        out.WriteInt32(g.code);
        out.WriteInt32(g.x1);
        out.WriteInt32(g.x2);
        out.WriteInt32(g.page);
        out.WriteInt32(g.y1);
    }
    out.WriteInt32(letterSpacing);
    out.WriteUInt32(static_cast<std::uint32_t>(kerning.size()));
    for (const auto& k : kerning)
        WritePair(out, k);
    out.WriteInt32(lineSpacing);
}

std::vector<KerningRecord> ReadKerningFile(CInputStream& in) { return ReadPairs(in); }

void WriteKerningFile(COutputStream& out, const std::vector<KerningRecord>& pairs)
{
    out.WriteUInt32(static_cast<std::uint32_t>(pairs.size()));
    for (const auto& k : pairs)
        WritePair(out, k);
}

std::string FontPagePath(const std::string& fontPath, int page)
{
    // Cuts at the last dot, so page 2 of "fonts/A.big.bin" is "fonts/A.big_2.png".
    const auto dot = fontPath.rfind('.');
    const std::string stem = dot == std::string::npos ? fontPath : fontPath.substr(0, dot);
    return stem + "_" + std::to_string(page) + ".png";
}

std::string FontFolder(const std::string& fontPath)
{
    // A "/" anywhere wins over a later "\": "fonts/sub\A.bin" gives "fonts/". The separator is
    // kept, so a file name can be appended directly.
    auto cut = fontPath.rfind('/');
    if (cut == std::string::npos) cut = fontPath.rfind('\\');
    return cut == std::string::npos ? std::string() : fontPath.substr(0, cut + 1);
}

} // namespace Core
