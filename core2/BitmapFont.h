#pragma once
// A font whose glyphs are rectangles of page images, read from "fonts/Name.bin" (see
// FontDescription.h) with an optional kerning file. A missing file gives an empty font whose every
// printable character shows a red placeholder block.
#include "core2/FontBase.h"
#include "core2/FontDescription.h"
#include "core2/TextureResource.h"
#include <string>
#include <unordered_map>
#include <vector>

namespace Core {

class CBitmapFont : public CFontBase {
public:
    struct GlyphEntry {
        THolder<CTextureResource> texture;
        float width = 0;
        float height = 0;
    };

    // A new font outside the cache (see GetFont for the shared ones).
    static THolder<CBitmapFont> Create(const std::string& path);
    explicit CBitmapFont(const std::string& path);

    THolder<CContainer> LayoutText(const std::wstring& text, std::int32_t blendSrc, std::int32_t blendDst,
                                   std::uint32_t color, float widthLimit, bool noMarkup) override;
    THolder<CContainer> LayoutTextBlended(const std::wstring& text, std::int32_t blendType, std::uint32_t color,
                                          float widthLimit, bool noMarkup) override;
    THolder<CSprite> GetGlyph(std::uint16_t code, float* width, float* height, std::int32_t blendSrc,
                              std::int32_t blendDst, std::uint32_t color) override;
    Vector2 MeasureText(const std::wstring& text) override;
    float GetTextWidth(const std::wstring& text) override { return MeasureText(text).x; }
    float GetTextHeight(const std::wstring& text) override { return MeasureText(text).y; }
    void SetLineSpacing(float spacing) override { m_lineSpacing = spacing; }
    bool HasGlyph(std::uint16_t code) override { return m_glyphs.count(code) != 0; }

    float GetKerning(std::uint16_t first, std::uint16_t second) const;
    float GetLetterSpacing() const { return m_letterSpacing; }
    float GetLineSpacing() const { return m_lineSpacing; }
    const std::string& GetKerningFileName() const { return m_kerningFile; }
    const std::unordered_map<std::uint16_t, GlyphEntry>& GetGlyphs() const { return m_glyphs; }
    // One per change of page while reading the glyph records (pages 0, 1, 0 give three).
    const std::vector<THolder<CTextureResource>>& GetPageResources() const { return m_pages; }

    void Load(const std::string& path);

private:
    void ReadDescription(const std::string& path);
    void ReadKerning(const std::string& path);
    void AddPairs(const std::vector<KerningRecord>& pairs);
    THolder<CSprite> Placeholder(std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color);

    std::string m_kerningFile;
    float m_letterSpacing = 0;
    float m_lineSpacing = 0;
    std::unordered_map<std::uint16_t, GlyphEntry> m_glyphs;
    std::unordered_map<std::uint32_t, std::int32_t> m_kerning; // key: first << 16 | second
    THolder<CSprite> m_placeholder;
    std::vector<THolder<CTextureResource>> m_pages;
};

} // namespace Core
