/*
 * Checks how a label turns text into a placed block of lines and glyphs: shrinking to its box,
 * wrapping, alignment, rebuilding after a setting changes, and cloning. The fixture makes one font
 * with round sizes, so expected positions can be worked out by hand. Make and Track record labels
 * so that TearDown can call Remove on them. Box coordinates are measured from the label's centre,
 * so a width of 100 runs from -50 to 50.
 */
#include "FontFixture.h"
#include "core2/BitmapFont.h"
#include "core2/Label.h"
#include "support/HeadlessEngineScope.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Core::CLabel;
using Core::THolder;

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every glyph is 20 high; a space is 6 wide and the letters a to e are 10. With the line
        // spacing of 15, a line starts 35 below the one before it.
        std::vector<texttest::Glyph> glyphs{{' ', 6, 20}};
        for (int c = 'a'; c <= 'e'; ++c)
            glyphs.push_back({c, 10, 20});
        texttest::WriteFont(m_dir, "fonts/Label.bin", glyphs, 0, 15);
        m_font = Core::CBitmapFont::Create("fonts/Label.bin");
    }
    THolder<CLabel> Make(const std::wstring& text, int hAlign, int vAlign, float width, bool wrap = false)
    {
        return Track(CLabel::Create(m_font, text, 1, 6, 0xFFFFFFFF, hAlign, vAlign, width, false, wrap));
    }
    // A label with a text block must pass through here, clones included, or TearDown can't break
    // its parent links and it is not freed.
    THolder<CLabel> Track(THolder<CLabel> label)
    {
        m_labels.push_back(label);
        return label;
    }
    // Component trees hold their parents: they are freed once Remove has broken the links.
    void TearDown() override
    {
        for (auto& label : m_labels)
            label->Remove(false);
    }

    // Declaration order matters: the engine needs the folder's path, and the font and labels,
    // declared later, are released before the engine.
    testsupport::TempDir m_dir;
    testsupport::HeadlessEngineScope m_engine{1024, 768, m_dir.Str()};
    THolder<Core::CFontBase> m_font;
    std::vector<THolder<CLabel>> m_labels;
};

TEST_F(LabelTest, TextWiderThanTheBoxIsScaledToFitAcross)
{
    auto label = Make(L"abcdeabcdeab", CLabel::AlignLeft, CLabel::AlignTop, 100); // 120 wide
    const float s = 100.0f / 120.0f;
    // One factor serves both axes, so the letters keep their shape.
    EXPECT_FLOAT_EQ(label->GetTextBlock()->GetScale().x, s);
    EXPECT_FLOAT_EQ(label->GetTextBlock()->GetScale().y, s);
    const auto bounds = label->GetBounds();
    EXPECT_NEAR(bounds.left, -50.0f, 1e-3);
    EXPECT_NEAR(bounds.right, 50.0f, 1e-3);
}

TEST_F(LabelTest, WrappedTextTooTallIsLaidOutWiderAndShrunk)
{
    // Nine words of 50 px: three per line at 200, 90 high with the line spacing of 15.
    auto label =
        Make(L"abcde abcde abcde abcde abcde abcde abcde abcde abcde", CLabel::AlignLeft, CLabel::AlignTop, 200, true);
    // Height 90 against 40 widens the layout to 200 x 90 / 40 = 450 and scales it by 40 / 90.
    // Eight words then take 8 x 50 + 7 x 6 = 442, and a ninth would need 498.
    label->SetSize({200, 40});
    const auto block = label->GetTextBlock();
    EXPECT_FLOAT_EQ(block->GetScale().x, 4.0f / 9.0f);
    EXPECT_EQ(block->GetChildCount(), 2u); // laid out again at 450: eight words, then one
}

TEST_F(LabelTest, ZeroBoxAlignsOnTheOrigin)
{
    struct Case {
        int h, v;
        float left, right, top, bottom;
    };
    // A zero box does not shrink the text; its 20 x 20 block starts at, ends at or straddles the
    // origin.
    const Case cases[] = {
        {CLabel::AlignLeft, CLabel::AlignTop, 0, 20, 0, 20},
        {CLabel::AlignRight, CLabel::AlignBottom, -20, 0, -20, 0},
        {CLabel::AlignCenter, CLabel::AlignMiddle, -10, 10, -10, 10},
    };
    for (const auto& c : cases) {
        auto label = Make(L"ab", c.h, c.v, 0);
        EXPECT_FLOAT_EQ(label->GetTextBlock()->GetScale().x, 1.0f);
        const auto b = label->GetBounds();
        EXPECT_FLOAT_EQ(b.left, c.left) << c.h;
        EXPECT_FLOAT_EQ(b.right, c.right) << c.h;
        EXPECT_FLOAT_EQ(b.top, c.top) << c.v;
        EXPECT_FLOAT_EQ(b.bottom, c.bottom) << c.v;
    }
}

TEST_F(LabelTest, CentreAndRightAlignEveryLine)
{
    auto centre = Make(L"ab\nabcd", CLabel::AlignCenter, CLabel::AlignTop, 100);
    const auto& lines = centre->GetTextBlock()->GetChildren();
    ASSERT_EQ(lines.size(), 2u);
    // Line positions are relative to the block. Centring starts lines of 20 and 40 at half their
    // width to the left; right alignment uses the full width and puts the block itself on the box
    // edge at 50.
    EXPECT_EQ(lines[0]->GetPosition().x, -10.0f);
    EXPECT_EQ(lines[1]->GetPosition().x, -20.0f);

    auto right = Make(L"ab\nabcd", CLabel::AlignRight, CLabel::AlignTop, 100);
    const auto& rightLines = right->GetTextBlock()->GetChildren();
    EXPECT_EQ(rightLines[0]->GetPosition().x, -20.0f);
    EXPECT_EQ(rightLines[1]->GetPosition().x, -40.0f);
    EXPECT_EQ(right->GetTextBlock()->GetPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(right->GetBounds().right, 50.0f);
}

TEST_F(LabelTest, EmptyTextInAZeroBoxKeepsScaleOne)
{
    auto label = Make(L"", CLabel::AlignCenter, CLabel::AlignMiddle, 0);
    const auto block = label->GetTextBlock();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetChildCount(), 0u);
    // Text and box both measure 0 here, so a plain division for the fit would be 0 / 0 and spread
    // NaN into the scale and position.
    EXPECT_EQ(block->GetScale(), Core::Vector2(1, 1));
    EXPECT_TRUE(std::isfinite(block->GetPosition().x));
    EXPECT_TRUE(std::isfinite(block->GetPosition().y));
}

TEST_F(LabelTest, SettingsRebuildTheBlock)
{
    auto label = Make(L"ab", CLabel::AlignLeft, CLabel::AlignTop, 0);
    // Holding the old block keeps its address in use, so the new one can't compare equal by
    // chance.
    auto before = label->GetTextBlock();
    // Type 7 gives the pair 1 and 6 that Make already passed, yet the block is still rebuilt.
    label->SetBlendType(7);
    EXPECT_NE(label->GetTextBlock(), before);
    EXPECT_EQ(label->GetBlendSource(), 1);
    EXPECT_EQ(label->GetBlendDest(), 6);
    label->SetBlendType(1);
    auto glyph = Core::DynamicCast<Core::CSprite>(
        Core::StaticCast<Core::CContainer>(label->GetTextBlock()->GetChildren()[0])->GetChildren()[0]);
    EXPECT_EQ(glyph->GetBlendSource(), 5);
    EXPECT_EQ(glyph->GetBlendDest(), 1);

    label->SetText(L"abc");
    EXPECT_EQ(label->GetText(), L"abc");
    // An id without a text shows as the id itself.
    label->SetTextId(L"Missing.Key");
    EXPECT_EQ(label->GetText(), L"Missing.Key");
    EXPECT_EQ(label->GetChildCount(), 1u); // the old blocks left the label

    label->Remove(false);
    EXPECT_FALSE(label->GetTextBlock());
    // Changing the alignment lays the text out again after Remove, so TearDown has to remove this
    // label a second time.
    label->SetHAlign(CLabel::AlignCenter);
    EXPECT_TRUE(label->GetTextBlock());
}

TEST_F(LabelTest, HiddenLabelStaysHiddenWhenItsTextChanges)
{
    auto label = Make(L"ab", CLabel::AlignLeft, CLabel::AlignTop, 0);
    label->SetVisible(false);
    // Visibility is read on the glyphs themselves, so the new glyphs made here have to take over
    // the hidden state.
    label->SetText(L"abc");
    const auto line = Core::StaticCast<Core::CContainer>(label->GetTextBlock()->GetChildren()[0]);
    EXPECT_FALSE(line->GetChildren()[0]->IsVisible());
    label->SetVisible(true);
    EXPECT_TRUE(line->GetChildren()[0]->IsVisible());
}

TEST_F(LabelTest, RecordOffsetMovesTheBlockAfterAlignment)
{
    Core::TextRecord record;
    record.text = L"ab";
    auto plain = Track(CLabel::CreateFromTextRecord(m_font, record, 1, 6, 0xFFFFFFFF, 2, 2, 100, false, false));
    record.offset = {3, -2};
    auto shifted = Track(CLabel::CreateFromTextRecord(m_font, record, 1, 6, 0xFFFFFFFF, 2, 2, 100, false, false));
    EXPECT_EQ(shifted->GetTextBlock()->GetPosition(), plain->GetTextBlock()->GetPosition() + Core::Vector2(3, -2));
}

TEST_F(LabelTest, CloneCopiesSettingsAndLaysOutAgain)
{
    auto label = Track(CLabel::CreateWithBlendType(m_font, L"ab cd", 3, 0xFF112233, CLabel::AlignRight,
                                                   CLabel::AlignBottom, 80, true, true));
    label->SetSize({80, 30});
    label->SetPositionXY(7, 9);
    label->SetName(L"title");
    label->SetLayer(4);
    auto copy = Track(Core::DynamicCast<CLabel>(label->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetText(), L"ab cd");
    EXPECT_EQ(copy->GetFont(), label->GetFont());
    EXPECT_EQ(copy->GetHAlign(), CLabel::AlignRight);
    EXPECT_EQ(copy->GetVAlign(), CLabel::AlignBottom);
    EXPECT_EQ(copy->GetBoxSize(), Core::Vector2(80, 30));
    EXPECT_EQ(copy->GetColor(), 0xFF112233u);
    EXPECT_EQ(copy->GetBlendSource(), 1);
    EXPECT_EQ(copy->GetBlendDest(), 1);
    EXPECT_TRUE(copy->GetNoMarkup());
    EXPECT_TRUE(copy->GetWrap());
    EXPECT_EQ(copy->GetPosition(), Core::Vector2(7, 9));
    EXPECT_EQ(copy->GetLayer(), 4);
    // The name is the one setting checked here that a clone does not carry over.
    EXPECT_EQ(copy->GetName(), L"");
    EXPECT_NE(copy->GetTextBlock(), label->GetTextBlock());
    EXPECT_EQ(copy->GetTextBlock()->GetChildCount(), label->GetTextBlock()->GetChildCount());
}

TEST_F(LabelTest, WithoutAFontNothingShows)
{
    // Not tracked, because without a block there are no child links for Remove to break.
    auto label = CLabel::Create(nullptr, L"ab", 1, 6, 0xFFFFFFFF, 0, 0, 0, false, false);
    EXPECT_FALSE(label->GetTextBlock());
    EXPECT_EQ(label->GetChildCount(), 0u);
}

} // namespace
