// The item tooltip (made by its creator, text set through the tooltip base) and the remark bubble
// that fades in, stays and fades out over its five seconds once its owner plays it.
#include "HudFixture.h"
#include "families/layouts/Hud.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

namespace hudlooks {
namespace {

using Core::THolder;

// Exercises two kinds of tip over the demo content. The bubble's clock is driven by hand: Play
// starts it, Update moves it on, and the alpha of its parts is read after each step. The tooltip
// is built twice from the same creator, once directly and once on behalf of an owner control.
class TipsTest : public HudTest {};

TEST_F(TipsTest, RemarkBubbleIsShownOnlyWhilePlaying)
{
    THolder<Anims::CTip> tip = Anims::CTip::Create();
    const THolder<Core::CComponent> bar = tip->FindChild(L"tempComponent0");
    const THolder<Core::CLabel> text = tip->GetRole<Core::CLabel>(L"Text");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), L"Tip");
    EXPECT_TRUE(text->GetWrap());
    EXPECT_FALSE(tip->IsPlaying());
    EXPECT_FLOAT_EQ(tip->GetLength(), 5.0f);
    EXPECT_FLOAT_EQ(bar->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(text->GetAlpha(), 0.0f);

    tip->Play();
    const struct {
        float seconds; // since the start
        float alpha;
    } cases[] = {{0.25f, 0.5f}, {2.5f, 1.0f}, {4.6f, 1.0f}, {4.8f, 0.5f}, {6.0f, 0.0f}};
    // Update takes a step, not a time, so the previous moment is subtracted: 0.25, then 2.25, 2.1,
    // 0.2 and 1.2 seconds.
    float at = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        tip->Update(c.seconds - at);
        at = c.seconds;
        EXPECT_NEAR(bar->GetAlpha(), c.alpha, 1e-3f);
        EXPECT_NEAR(text->GetAlpha(), c.alpha, 1e-3f);
    }
    // The last step runs one second past the length of 5, so playing must have stopped by itself
    // without starting over.
    EXPECT_FALSE(tip->IsPlaying());
    EXPECT_FLOAT_EQ(bar->GetPosition().y, -331.0f);
    tip->Remove(false);
}

TEST_F(TipsTest, ItemToolTipComesFromItsCreatorWithItsBackAndLabel)
{
    // The creator returns a plain container; the cast proves which class it really made.
    THolder<Core::CContainer> made = Anims::CInventoryToolTip::Creator()->Create();
    THolder<Anims::CInventoryToolTip> tip = Core::DynamicCast<Anims::CInventoryToolTip>(made);
    ASSERT_TRUE(tip);
    const THolder<Core::CLabel> label = tip->GetLabel();
    const THolder<Core::UI::CToolTipBack> back = tip->GetBack();
    ASSERT_TRUE(label);
    ASSERT_TRUE(back);
    EXPECT_EQ(label->GetName(), L"Text");
    EXPECT_EQ(label->GetText(), L"Text Label");
    EXPECT_EQ(back->GetName(), L"Back");
    // Compared as a difference, so the result does not depend on the tip's own layer.
    EXPECT_EQ(label->GetLayer() - tip->GetLayer(), 1);
    const THolder<Core::CComponent> anchor = back->GetAnchor();
    ASSERT_TRUE(Core::DynamicCast<Core::CSprite>(anchor));
    EXPECT_EQ(anchor->GetName(), L"Anchor");
    EXPECT_FLOAT_EQ(anchor->GetScale().x, 174.0f);

    // The label fetched earlier must show the new text, so SetText has to change that label in
    // place.
    tip->SetText(L"Brass key");
    EXPECT_EQ(label->GetText(), L"Brass key");
    EXPECT_EQ(tip->GetText(), L"Brass key");
    tip->Remove(false);
}

TEST_F(TipsTest, ControlShowsTheItemToolTipThroughTheCreator)
{
    THolder<Anims::CControlPlace> owner = Anims::CControlPlace::Create();
    THolder<Core::UI::CToolTip> shown =
        Core::UI::CToolTip::Create(Anims::CInventoryToolTip::Creator(), owner, L"UI.Inventory", 0.5f, 0.2f);
    ASSERT_TRUE(Core::DynamicCast<Anims::CInventoryToolTip>(shown));
    // The text passed in is a key, here resolved to the demo's wording.
    EXPECT_EQ(shown->GetLabel()->GetText(), L"Inventory");
    EXPECT_FLOAT_EQ(shown->GetAlpha(), 0.0f);
    EXPECT_EQ(shown->GetParentControl(), THolder<Core::UI::CControlBase>(owner));
    owner->Remove(false);
}

} // namespace
} // namespace hudlooks
