/*
 * Reads a bitmap font's description into glyph, page and kerning tables and hands out sprites for
 * single characters. Load reads the description first, because it names the kerning file that is
 * read next. Each known glyph becomes a new sprite over a shared texture resource; other
 * characters from code 22 up get a clone of one placeholder sprite that is built on first need.
 */
#include "core2/BitmapFont.h"
#include "core2/ResourceInputStream.h"
#include "core2/StringUtils.h"
#include <algorithm>
#include <cmath>

namespace Core {

namespace {

constexpr int HitBox = CTextureResource::HitBox;
constexpr float PlaceholderAdvanceW = 14, PlaceholderAdvanceH = 12;
constexpr int PlaceholderW = 10, PlaceholderH = 12;
constexpr std::uint32_t PlaceholderRed = 0xFFFF0000;

// The order of the pair matters: (65, 86) gives 65 * 65536 + 86 = 4259926, while (86, 65) is
// another key.
std::uint32_t PairKey(std::uint16_t first, std::uint16_t second)
{
    return (static_cast<std::uint32_t>(first) << 16) | second;
}

} // namespace

THolder<CBitmapFont> CBitmapFont::Create(const std::string& path)
{
    return THolder<CBitmapFont>(new CBitmapFont(path));
}

CBitmapFont::CBitmapFont(const std::string& path) { Load(path); }

void CBitmapFont::Load(const std::string& path)
{
    ReadDescription(path);
    ReadKerning(path);
}

void CBitmapFont::ReadDescription(const std::string& path)
{
    auto in = CResourceInputStream::Create();
    // On a new font this leaves the tables and the kerning file name empty, so ReadKerning returns
    // at once too.
    if (!in->Open(WideCopy(path))) return;
    FontDescription description;
    description.Read(*in);

    int currentPage = -1;
    THolder<CTextureResource> page;
    for (const auto& g : description.glyphs) {
        if (g.page != currentPage) {
            // Only a change of page makes a new page resource; the image itself is shared.
            currentPage = g.page;
            page = CTextureResource::Create(FontPagePath(path, g.page), Rect(), HitBox, ::AddressClamp, ::AddressClamp);
            m_pages.push_back(page);
        }
        if (!page) continue;
        // Rect takes both x values first, then both y values.
        const Rect source(static_cast<float>(g.x1), static_cast<float>(g.x2), static_cast<float>(g.y1),
                          static_cast<float>(g.y2));
        GlyphEntry entry;
        entry.texture = CTextureResource::CreateFromSheet(page, source, HitBox);
        // The absolute difference keeps the size positive when a record has its edges in reverse
        // order.
        entry.width = std::abs(static_cast<float>(g.x2) - static_cast<float>(g.x1));
        entry.height = std::abs(static_cast<float>(g.y2) - static_cast<float>(g.y1));
        // The code is cut to 16 bits; of several records with the same code the last one wins.
        m_glyphs[static_cast<std::uint16_t>(g.code & 0xFFFF)] = std::move(entry);
    }
    AddPairs(description.kerning);
    m_letterSpacing = static_cast<float>(description.letterSpacing);
    m_lineSpacing = static_cast<float>(description.lineSpacing);
    m_kerningFile = description.kerningFile;
}

void CBitmapFont::ReadKerning(const std::string& path)
{
    if (m_kerningFile.empty()) return;
    auto in = CResourceInputStream::Create();
    if (!in->Open(Utf8ToWide(FontFolder(path) + m_kerningFile))) return;
    // Added after the description's own pairs, so a pair present in both takes the amount from the
    // file.
    AddPairs(ReadKerningFile(*in));
}

void CBitmapFont::AddPairs(const std::vector<KerningRecord>& pairs)
{
    for (const auto& k : pairs)
        m_kerning[PairKey(static_cast<std::uint16_t>(k.first), static_cast<std::uint16_t>(k.second))] = k.amount;
}

float CBitmapFont::GetKerning(std::uint16_t first, std::uint16_t second) const
{
    auto it = m_kerning.find(PairKey(first, second));
    return it == m_kerning.end() ? 0.0f : static_cast<float>(it->second);
}

THolder<CSprite> CBitmapFont::GetGlyph(std::uint16_t code, float* width, float* height, std::int32_t blendSrc,
                                       std::int32_t blendDst, std::uint32_t color)
{
    auto it = m_glyphs.find(code);
    if (it != m_glyphs.end()) {
        THolder<CSprite> sprite = CSprite::Create(it->second.texture, blendSrc, blendDst, color);
        if (width) *width = it->second.width;
        if (height) *height = it->second.height;
        // The scale is the glyph's size in pixels, so the sprite is drawn at the size of its
        // source rectangle.
        sprite->SetScaleXY(it->second.width, it->second.height);
        return sprite;
    }
    // Control codes without a glyph, line feed (10) among them, give a null sprite and leave width
    // and height untouched; callers set these beforehand.
    if (code <= 21) return {};
    // The advance is 14 but the block only 10 wide, so neighbouring placeholders stay apart.
    if (width) *width = PlaceholderAdvanceW;
    if (height) *height = PlaceholderAdvanceH;
    return Placeholder(blendSrc, blendDst, color);
}

THolder<CSprite> CBitmapFont::Placeholder(std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color)
{
    if (!m_placeholder) {
        // Drawn into once; every later request gets a clone, with the first request's colour.
        auto texture =
            CTextureResource::CreateBlank(PlaceholderW, PlaceholderH, Rect(0, PlaceholderW, 0, PlaceholderH), HitBox);
        // If the pixels cannot be locked, the sprite is still made, only without the red fill.
        if (std::uint32_t* pixels = texture->LockPixels(false)) {
            // Rows are stepped by the sheet's width, which may exceed the block's: with a sheet 16
            // wide, row 1 starts at pixel 16, not 10.
            const int pitch = std::max(texture->GetSheet()->GetWidth(), PlaceholderW);
            for (int y = 0; y < PlaceholderH; ++y)
                std::fill_n(pixels + y * pitch, PlaceholderW, PlaceholderRed);
            texture->UnlockPixels();
        }
        m_placeholder = CSprite::Create(texture, blendSrc, blendDst, color);
        m_placeholder->SetScaleXY(PlaceholderW, PlaceholderH);
    }
    // The stored sprite itself is never handed out, so callers can move or recolour theirs without
    // changing later placeholders. The blend modes also stay those of the first request.
    return StaticCast<CSprite>(m_placeholder->Clone());
}

} // namespace Core
