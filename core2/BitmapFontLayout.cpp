// Text layout and measuring of CBitmapFont: glyphs are placed by their centres on whole or half
// pixels, with letter spacing, kerning, line feeds, wrapping at the last space and colour codes.
#include "core2/BitmapFont.h"
#include "core2/HexColor.h"
#include <cmath>
#include <optional>

namespace Core {

namespace {

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
float HalfUp(float v) { return std::floor(v + 0.5f); }

// The fraction is cut off first, so 7.9 counts as 7. Glyphs of odd size need a centre on a half
// pixel for their edges to fall on whole pixels.
bool IsOdd(float v) { return static_cast<long long>(v) % 2 != 0; }

// Two carets with at least six more characters behind them; whether those are hex digits is not
// checked here.
bool IsColourCode(const std::wstring& text, std::size_t i)
{
    return text[i] == L'^' && i + 1 < text.size() && text[i + 1] == L'^' && text.size() - i >= 8;
}

// The running state of one layout.
class LineBuilder {
public:
    LineBuilder(CBitmapFont& font) : m_font(font), m_block(CContainer::Create()), m_line(CContainer::Create()) {}

    THolder<CContainer> Run(const std::wstring& text, std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color,
                            float widthLimit, bool noMarkup);

private:
    void BreakLine();
    void DropWordSinceSpace();

    CBitmapFont& m_font;
    THolder<CContainer> m_block;
    THolder<CContainer> m_line;
    // A pen value of 0 doubles as the mark for "not placed yet": in x at the start of a line, in y
    // at the start of the text.
    float m_penX = 0, m_penY = 0, m_lineHeight = 0, m_prevWidth = 0;
    std::uint16_t m_prevChar = 0;
    std::optional<std::size_t> m_lastSpace;
    // Sprites added to the line since the last space, counting the space's own sprite.
    int m_sinceSpace = 0;
};

THolder<CContainer> LineBuilder::Run(const std::wstring& text, std::int32_t blendSrc, std::int32_t blendDst,
                                     std::uint32_t color, float widthLimit, bool noMarkup)
{
    // The position right after a colour code is not examined for another one, also when a wrap
    // comes back to it.
    std::size_t noCheckAt = std::wstring::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!noMarkup && i != noCheckAt && IsColourCode(text, i)) {
            color = ParseHexColor(text.c_str() + i + 2);
            // Skips the carets and six digits: in "^^FF0000A" the index goes from 0 to 8, the "A",
            // which is laid out in this same turn.
            i += 8;
            noCheckAt = i;
            if (i >= text.size()) break;
        }
        const auto c = static_cast<std::uint16_t>(text[i]);
        // Noted before the width test, so a space that itself overflows becomes the break point:
        // no sprite is taken off and the space is dropped.
        if (c == 32) {
            m_lastSpace = i;
            m_sinceSpace = 0;
        }
        float w = 0, h = 0;
        THolder<CSprite> glyph = m_font.GetGlyph(c, &w, &h, blendSrc, blendDst, color);
        float spacing = m_font.GetLetterSpacing();
        // Negative spacing is not applied in front of a space or a no-break space (160), which
        // keeps word gaps from shrinking.
        if ((c == 32 || c == 160) && spacing < 0) spacing = 0;
        // The pen marks glyph centres, so the advance is half of each neighbour. Widths 10 and 7
        // without spacing or kerning: the first centre is 5, the second 5 + HalfUp(8.5) = 14.
        m_penX = m_penX == 0 ? HalfUp(w / 2) : m_penX + HalfUp(m_prevWidth / 2 + w / 2) + spacing;
        if (m_penY == 0) m_penY = HalfUp(h / 2);
        if (m_prevChar != 0) m_penX += m_font.GetKerning(m_prevChar, c);
        if (c == 10 || c == 11) {
            BreakLine();
            continue;
        }
        // A limit of 0 or less turns wrapping off. The child count test lets a glyph wider than
        // the limit stand alone on its line; without it the same character would be retried
        // forever.
        if (widthLimit > 0 && m_penX + w / 2 > widthLimit && m_line->GetChildCount() > 0) {
            if (m_lastSpace) {
                // The word moves to the next line and the space is dropped.
                DropWordSinceSpace();
                // The loop's increment then continues with the character after the space.
                i = *m_lastSpace;
            } else {
                --i; // this character starts the next line
            }
            BreakLine();
            continue;
        }
        // Done after the width test, so a glyph that moves to the next line does not raise this
        // one.
        m_lineHeight = std::max(m_lineHeight, h);
        m_prevWidth = w;
        if (glyph) {
            // With height 7 the first pen y is HalfUp(3.5) = 4; taking off 0.5 puts the centre at
            // 3.5 and the edges at 0 and 7.
            glyph->SetPositionXY(m_penX + (IsOdd(w) ? 0.5f : 0.0f), m_penY - (IsOdd(h) ? 0.5f : 0.0f));
            m_line->AddChild(glyph);
            ++m_sinceSpace;
            m_prevChar = c;
        }
    }
    // A line feed at the end of the text therefore adds no empty last line, and empty text gives a
    // container without children.
    if (m_line->GetChildCount() > 0) m_block->AddChild(m_line);
    return m_block;
}

void LineBuilder::DropWordSinceSpace()
{
    // The newest children are at the back, so this takes off exactly the unfinished word and the
    // space before it.
    for (int n = 0; n < m_sinceSpace && m_line->GetChildCount() > 0; ++n)
        m_line->RemoveChild(m_line->GetChildren().back());
}

void LineBuilder::BreakLine()
{
    m_block->AddChild(m_line);
    m_line = CContainer::Create();
    // m_lineHeight is kept, so an empty line after text 12 high still steps down by 12 plus the
    // line spacing.
    m_penY += m_lineHeight + m_font.GetLineSpacing();
    m_penX = 0;
    m_prevWidth = 0;
    m_prevChar = 0;
    m_lastSpace.reset();
    m_sinceSpace = 0;
}

} // namespace

THolder<CContainer> CBitmapFont::LayoutText(const std::wstring& text, std::int32_t blendSrc, std::int32_t blendDst,
                                            std::uint32_t color, float widthLimit, bool noMarkup)
{
    return LineBuilder(*this).Run(text, blendSrc, blendDst, color, widthLimit, noMarkup);
}

THolder<CContainer> CBitmapFont::LayoutTextBlended(const std::wstring& text, std::int32_t blendType,
                                                   std::uint32_t color, float widthLimit, bool noMarkup)
{
    // Also the pair for blend type 2 and other values the switch does not list.
    std::int32_t src = 1, dst = 6;
    switch (blendType) {
    case 0:
        src = 5;
        dst = 6;
        break;
    case 1:
        src = 5;
        dst = 1;
        break;
    case 3:
        src = 1;
        dst = 1;
        break;
    default: break;
    }
    return LayoutText(text, src, dst, color, widthLimit, noMarkup);
}

// Repeats the pen arithmetic of the layout without making sprites. It knows no width limit and no
// colour codes, so a code's characters are measured as text.
Vector2 CBitmapFont::MeasureText(const std::wstring& text)
{
    float widest = 0, finishedHeight = 0, lineWidth = 0, lineHeight = 0, penX = 0, prevWidth = 0;
    std::uint16_t prevChar = 0;
    bool hasPrev = false;
    for (wchar_t unit : text) {
        const auto c = static_cast<std::uint16_t>(unit);
        auto it = GetGlyphs().find(c);
        // Characters without a glyph add nothing, though the layout may show a placeholder for
        // them; a line feed starts a new line only if the font has a glyph for code 10.
        if (it == GetGlyphs().end()) continue;
        const float w = it->second.width, h = it->second.height;
        if (c == 10) {
            // Line width, previous width and character carry over into the next line's first advance.
            widest = std::max(widest, lineWidth);
            finishedHeight += lineHeight + GetLineSpacing();
            lineHeight = 0;
            penX = 0;
            continue;
        }
        penX += HalfUp(prevWidth / 2 + w / 2) + GetLetterSpacing() + (hasPrev ? GetKerning(prevChar, c) : 0.0f);
        // The right edge of the glyph: widths 10 and 7 without spacing or kerning give 14 + 3.5 +
        // 0.5 = 18.
        lineWidth = penX + w / 2 + (IsOdd(w) ? 0.5f : 0.0f);
        prevWidth = w;
        lineHeight = std::max(lineHeight, h);
        prevChar = c;
        hasPrev = true;
    }
    return {std::floor(std::max(widest, lineWidth)), std::floor(finishedHeight + lineHeight)};
}

} // namespace Core
