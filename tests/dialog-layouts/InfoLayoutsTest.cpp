// The help dialog, the journal's frame and the bonus viewer's frame.
#include "DialogFixture.h"
#include "anims/registry/AssetName.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

namespace {

using dialoglayouts::DialogTest;
using Core::THolder;

// Children are searched front to back and the first one with the name gives the row. A name that
// is not there gives the child count, one past the last row: with the help dialog's 14 rows that
// is 14, which matches neither of the rows expected below, so a lost child fails the comparison.
std::size_t RowOf(const Core::CContainer& layout, const std::wstring& name)
{
    const auto& children = layout.GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->GetName() == name) return i;
    return children.size();
}

// The title (row 11) comes after the OK button, the hint picture (row 13) after its effect, whose
// layer 3 puts it over the picture's 2.
TEST_F(DialogTest, HelpBuildsTitleAfterOkAndPictureAfterEffect)
{
    auto help = Make<Anims::CHelpScreenLayout>();
    EXPECT_EQ(RowOf(*help, L"OkBtn"), 10u);
    auto title = Core::DynamicCast<Core::CLabel>(help->GetChildren()[11]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetTextRecord().id, L"HELP");
    // Of the box only the width is checked here; the help texts further down have both sides
    // compared.
    EXPECT_FLOAT_EQ(title->GetBoxSize().x, 150);
    EXPECT_EQ(RowOf(*help, L"ActiveHintSmall"), 12u);
    auto picture = Core::DynamicCast<Core::CSprite>(help->GetChildren()[13]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetResource(), Anims::GetTextureEntry(Anims::TextureId::ui_controls_hint_on));
    // A 220 x 200 entry drawn at three quarters.
    EXPECT_FLOAT_EQ(picture->GetScale().x, 165);
    EXPECT_FLOAT_EQ(picture->GetScale().y, 150);
    auto effect = help->GetRole(L"ActiveHintSmall");
    EXPECT_GT(effect->GetLayer(), picture->GetLayer());
    EXPECT_EQ(effect->GetLayer(), 3);
    EXPECT_EQ(picture->GetLayer(), 2);

    // One help text: its place in the child list, the record it shows, its box and its vertical
    // alignment.
    struct Text {
        std::size_t row;
        const wchar_t* id;
        float boxW, boxH;
        std::int32_t vAlign;
    };
    // The five texts fill the rows just before the OK button at row 10. Four share the width 440
    // and vertical alignment 2; the last is narrower and has 0.
    const Text texts[] = {{5, L"HELPMOUSE", 440, 65, 2},
                          {6, L"HELPGLASS", 440, 65, 2},
                          {7, L"HELPHAND", 440, 100, 2},
                          {8, L"HELPICON", 440, 80, 2},
                          {9, L"HELPHINT", 320, 60, 0}};
    for (const Text& t : texts) {
        auto label = Core::DynamicCast<Core::CLabel>(help->GetChildren()[t.row]);
        ASSERT_TRUE(label) << t.row;
        EXPECT_EQ(label->GetTextRecord().id, t.id);
        EXPECT_FLOAT_EQ(label->GetBoxSize().x, t.boxW) << t.row;
        EXPECT_FLOAT_EQ(label->GetBoxSize().y, t.boxH) << t.row;
        EXPECT_EQ(label->GetHAlign(), 0) << t.row;
        EXPECT_EQ(label->GetVAlign(), t.vAlign) << t.row;
        EXPECT_TRUE(label->GetWrap()) << t.row;
        // With start position 0, rfind can match only at the very beginning. A label showing a
        // bare key such as "UI.X" gives 0 and fails, while "UI." further inside a real sentence
        // gives npos and passes.
        EXPECT_NE(label->GetText().rfind(L"UI.", 0), 0u) << t.row << ": the demo text is missing";
    }
}

TEST_F(DialogTest, JournalPageAreasDoNotOverlap)
{
    auto journal = Make<Anims::CJournalScreenLayout>();
    auto prev = journal->GetRole<Core::UI::CControlBase>(L"PrevButton");
    auto next = journal->GetRole<Core::UI::CControlBase>(L"NextButton");
    ASSERT_TRUE(prev && next);
    // A scale of 1 covers 64 pixels, 32 to each side of the centre, so the fractions carry half
    // the wanted size: 221 / 32 * 64 = 442 wide and 330 / 32 * 64 = 660 high.
    EXPECT_FLOAT_EQ(prev->GetScale().x, 221.0f / 32);
    EXPECT_FLOAT_EQ(prev->GetScale().y, 330.0f / 32);
    EXPECT_FLOAT_EQ(next->GetScale().x, 223.0f / 32);
    EXPECT_FLOAT_EQ(next->GetScale().y, 332.0f / 32);
    EXPECT_EQ(prev->GetLayer(), 0);
    EXPECT_EQ(journal->GetRole(L"CloseButton")->GetLayer(), 40);
    // The layout at the screen's origin: 442 x 660 around (-232, -18), 446 x 664 around (232, -18).
    struct Point {
        float x, y;
        bool inPrev, inNext;
    };
    // Most points lie one pixel inside or outside an edge. The left area spans x -453 to -11 and y
    // -348 to 312, the right one x 9 to 455 and y -350 to 314. So -12 hits the left, -10 and 8
    // fall into the 20 pixel gap, and 10 hits the right. At y 313 the left has ended but the
    // right, two pixels higher, has not.
    const Point points[] = {
        {-232, -18, true, false},  {232, -18, false, true}, {-452, -347, true, false}, {-454, -18, false, false},
        {-232, 313, false, false}, {454, 313, false, true}, {456, -18, false, false},  {-12, -18, true, false},
        {-10, -18, false, false},  {0, 100, false, false},  {8, -18, false, false},    {10, -18, false, true},
    };
    // Both areas are asked about each point, so an area grown over its neighbour shows up as an
    // unexpected hit.
    for (const Point& p : points) {
        EXPECT_EQ(prev->HitTest({p.x, p.y}), p.inPrev) << p.x << ", " << p.y;
        EXPECT_EQ(next->HitTest({p.x, p.y}), p.inNext) << p.x << ", " << p.y;
    }
}

TEST_F(DialogTest, NextGlowIsPrevGlowMirrored)
{
    auto journal = Make<Anims::CJournalScreenLayout>();
    auto prev = journal->GetRole<Core::CSprite>(L"PrevGlow");
    auto next = journal->GetRole<Core::CSprite>(L"NextGlow");
    ASSERT_TRUE(prev && next);
    EXPECT_EQ(prev->GetResource(), next->GetResource());
    EXPECT_EQ(prev->GetResource(), Anims::GetTextureEntry(Anims::TextureId::JournalRecords_j_arrow_glow));
    EXPECT_FLOAT_EQ(prev->GetScale().x, 72);
    // A sprite's scale is its drawn size, and a negative width flips it left to right. One arrow
    // picture thus serves both sides, with equal heights and opposite x positions.
    EXPECT_FLOAT_EQ(next->GetScale().x, -72);
    EXPECT_FLOAT_EQ(prev->GetScale().y, next->GetScale().y);
    EXPECT_FLOAT_EQ(prev->GetPosition().x, -next->GetPosition().x);
    EXPECT_FLOAT_EQ(prev->GetPosition().y, next->GetPosition().y);
    EXPECT_EQ(prev->GetLayer(), 35);
    EXPECT_EQ(next->GetLayer(), 35);
}

// Each getter returns its member with one more count, which the caller's holder gives back.
TEST_F(DialogTest, BonusGettersReturnFirstAndLastMember)
{
    auto bonus = Make<Anims::CBonusScreenLayout>();
    struct Case {
        const char* what;
        // The getter fills the holder it is given and returns a reference to that same holder,
        // which is why the addresses are compared below.
        THolder<Core::CSprite>& (Anims::CBonusScreenLayout::*get)(THolder<Core::CSprite>&);
        std::size_t slot;
    };
    const Case cases[] = {{"frame", &Anims::CBonusScreenLayout::GetFrame, 0},
                          {"lock", &Anims::CBonusScreenLayout::GetLock, 5}};
    for (const Case& c : cases) {
        // This holder has a count of its own and is taken before the count is read, so the later
        // differences come from the getter alone.
        const auto member = bonus->GetKept(c.slot);
        ASSERT_TRUE(member) << c.what;
        const auto before = member->GetRefCount();
        {
            // The holder lives only in this inner block; its count must be gone again when the
            // block ends, before the last comparison.
            THolder<Core::CSprite> out;
            THolder<Core::CSprite>& returned = ((*bonus).*c.get)(out);
            EXPECT_EQ(&returned, &out) << c.what;
            EXPECT_EQ(out.Get(), member.Get()) << c.what;
            EXPECT_EQ(member->GetRefCount(), before + 1) << c.what;
        }
        EXPECT_EQ(member->GetRefCount(), before) << c.what;
    }
    EXPECT_EQ(bonus->GetKept(0)->GetName(), L"Frame");
    EXPECT_EQ(bonus->GetKept(5)->GetName(), L"Lock");
    // The lock lies under the frame, both above the arrows and the Set button.
    EXPECT_EQ(bonus->GetKept(0)->GetLayer(), 3);
    EXPECT_EQ(bonus->GetKept(5)->GetLayer(), 2);
    EXPECT_EQ(bonus->GetRole(L"SetButton")->GetLayer(), 0);
    EXPECT_EQ(bonus->GetRole(L"CloseButton")->GetLayer(), 4);
}

} // namespace
