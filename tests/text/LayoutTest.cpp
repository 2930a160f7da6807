#include "FontFixture.h"
#include "core2/BitmapFont.h"
#include "core2/HexColor.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>

namespace {

using Core::CContainer;
using Core::CSprite;
using Core::THolder;

// Glyph positions of a text block, line by line.
struct Placed {
    float x, y;
    std::uint32_t color;
};

std::vector<std::vector<Placed>> Lines(const THolder<CContainer>& block)
{
    std::vector<std::vector<Placed>> lines;
    for (const auto& line : block->GetChildren()) {
        auto& placed = lines.emplace_back();
        for (const auto& glyph : Core::StaticCast<CContainer>(line)->GetChildren()) {
            auto sprite = Core::DynamicCast<CSprite>(glyph);
            placed.push_back({glyph->GetPosition().x, glyph->GetPosition().y, sprite ? sprite->GetColor() : 0});
        }
    }
    return lines;
}

std::size_t GlyphCount(const THolder<CContainer>& block)
{
    std::size_t n = 0;
    for (const auto& line : Lines(block))
        n += line.size();
    return n;
}

class LayoutTest : public ::testing::Test {
protected:
    THolder<Core::CBitmapFont> MakeFont(int letterSpacing, int lineSpacing = 0,
                                        std::vector<Core::KerningRecord> kerning = {})
    {
        // Letters 10 x 20, 'w' 11 x 21, space 6 x 20, no-break space 6 x 20, line feed 0 x 0.
        std::vector<texttest::Glyph> glyphs{{' ', 6, 20}, {160, 6, 20}, {'w', 11, 21}, {10, 0, 0}, {'^', 10, 20}};
        for (int c = 'a'; c <= 'h'; ++c)
            glyphs.push_back({c, 10, 20});
        for (int c = '0'; c <= '9'; ++c)
            glyphs.push_back({c, 10, 20});
        for (int c = 'A'; c <= 'F'; ++c)
            glyphs.push_back({c, 10, 20});
        const std::string path = "fonts/L" + std::to_string(m_fonts++) + ".bin";
        texttest::WriteFont(m_dir, path, glyphs, letterSpacing, lineSpacing, std::move(kerning));
        return Core::CBitmapFont::Create(path);
    }
    THolder<CContainer> Layout(const THolder<Core::CBitmapFont>& font, const std::wstring& text, float limit = 0,
                               bool noMarkup = false)
    {
        auto block = font->LayoutText(text, 1, 6, 0xFFFFFFFF, limit, noMarkup);
        m_blocks.push_back(block);
        return block;
    }
    // Component trees hold their parents: they are freed once Remove has broken the links.
    void TearDown() override
    {
        for (auto& block : m_blocks)
            block->Remove(false);
    }

    testsupport::TempDir m_dir;
    testsupport::HeadlessEngineScope m_engine{1024, 768, m_dir.Str()};
    int m_fonts = 0;
    std::vector<THolder<CContainer>> m_blocks;
};

TEST_F(LayoutTest, EmptyTextHasNoLines)
{
    auto font = MakeFont(0);
    EXPECT_EQ(Layout(font, L"")->GetChildCount(), 0u);
    EXPECT_EQ(font->MeasureText(L""), Core::Vector2(0, 0));
}

TEST_F(LayoutTest, HalfUpCentresWithSpacing)
{
    auto font = MakeFont(1);
    const auto lines = Lines(Layout(font, L"aw"));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].x, 5.0f);
    EXPECT_EQ(lines[0][0].y, 10.0f);
    EXPECT_EQ(lines[0][1].x, 17.5f); // 5 + half-up(10.5) + 1, plus 0.5 for an odd width
    EXPECT_EQ(lines[0][1].y, 9.5f);  // odd height
}

TEST_F(LayoutTest, LineFeedsMakeLines)
{
    auto font = MakeFont(0, 4);
    auto two = Lines(Layout(font, L"a\nb"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1][0].y, two[0][0].y + 20 + 4);
    EXPECT_EQ(two[1][0].x, 5.0f);

    auto three = Lines(Layout(font, L"a\n\nb"));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_TRUE(three[1].empty());
    EXPECT_EQ(three[2][0].y, three[0][0].y + 2 * 24);

    EXPECT_EQ(Lines(Layout(font, L"a\n")).size(), 1u);
    // The line height is never reset: the tallest glyph so far sets every later advance.
    auto tall = Lines(Layout(font, L"w\na\na"));
    EXPECT_EQ(tall[2][0].y - tall[1][0].y, 21.0f + 4);
}

TEST_F(LayoutTest, WrapsAtTheLastSpace)
{
    auto font = MakeFont(0);
    // "abc" ends at 30, the space at 36; 'd' ends at 46, 'e' at 56 > 50.
    auto lines = Lines(Layout(font, L"abc def", 50));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 3u);
    ASSERT_EQ(lines[1].size(), 3u);
    EXPECT_EQ(lines[1][0].x, 5.0f);
}

TEST_F(LayoutTest, LongWordsAreCutAndWideGlyphsStandAlone)
{
    auto font = MakeFont(0);
    auto lines = Lines(Layout(font, L"abcdefgh", 35));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 3u);
    EXPECT_EQ(lines[1].size(), 3u);
    EXPECT_EQ(lines[2].size(), 2u);

    auto narrow = Lines(Layout(font, L"abc", 4));
    ASSERT_EQ(narrow.size(), 3u);
    for (const auto& line : narrow)
        EXPECT_EQ(line.size(), 1u);
}

TEST_F(LayoutTest, ColourCodes)
{
    auto font = MakeFont(0);
    struct Case {
        std::wstring text;
        bool noMarkup;
        std::size_t glyphs;
    };
    const Case cases[] = {
        {L"a^^FF0000b", false, 2},
        {L"a^^FF00", false, 7},           // too short: drawn as text
        {L"^a", false, 2},                // a single caret is a character
        {L"^^FF0000a", true, 9},          // no markup
        {L"^^FF0000", false, 0},          // a code at the very end
        {L"^^00FF00^^0000FFa", false, 9}, // a code right after a code shows as text
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlyphCount(Layout(font, c.text, 0, c.noMarkup)), c.glyphs)
            << std::string(c.text.begin(), c.text.end());

    auto lines = Lines(Layout(font, L"a^^FF0000b^^00ff00c"));
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_EQ(lines[0][0].color, 0xFFFFFFFFu);
    EXPECT_EQ(lines[0][1].color, 0x00FF0000u);
    EXPECT_EQ(lines[0][2].color, 0x0000FF00u);
    EXPECT_EQ(Core::ParseHexColor(L"zz10Ab"), 0x000010ABu);
}

TEST_F(LayoutTest, NegativeSpacingNeverPullsASpaceCloser)
{
    auto font = MakeFont(-2);
    auto lines = Lines(Layout(font, L"a b"));
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_EQ(lines[0][1].x, 5.0f + 8);      // half-up(5 + 3), spacing clamped to 0
    EXPECT_EQ(lines[0][2].x, 13.0f + 8 - 2); // the letter after it is pulled
    auto nbsp = Lines(Layout(font, L"a\u00A0b"));
    EXPECT_EQ(nbsp[0][1].x, 13.0f);
}

TEST_F(LayoutTest, KerningMovesTheNextGlyph)
{
    auto font = MakeFont(0, 0, {{'a', -3, 'b'}});
    auto lines = Lines(Layout(font, L"abab"));
    EXPECT_EQ(lines[0][1].x, 12.0f);
    EXPECT_EQ(lines[0][2].x, 22.0f);
    EXPECT_EQ(lines[0][3].x, 29.0f);
    EXPECT_EQ(font->MeasureText(L"ab"), Core::Vector2(17, 20));
}

TEST_F(LayoutTest, MeasuringVersusLayout)
{
    auto font = MakeFont(2, 3);
    // One even glyph: measure adds one letter spacing, the layout spans the glyph.
    EXPECT_EQ(font->MeasureText(L"a"), Core::Vector2(12, 20));
    EXPECT_EQ(font->GetTextWidth(L"a"), 12.0f);
    // Characters without a glyph (here 'z' and the tab) are skipped.
    EXPECT_EQ(font->MeasureText(L"az\t"), font->MeasureText(L"a"));
    // A line feed: the next line's first advance still counts half the glyph before the break.
    // (the second line's 'a' ends at 12 + 5 = 17, not at 12).
    const auto two = font->MeasureText(L"a\na");
    EXPECT_EQ(two, Core::Vector2(17, 20 + 3 + 20));
    EXPECT_EQ(font->GetTextHeight(L"a\n"), 23.0f);
}

} // namespace
