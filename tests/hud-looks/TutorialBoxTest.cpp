// The tutorial box's look: hidden tails under the bubble, the text box and its wrapping label, the
// check box row with its captions, and the accessors the tutorial code uses.
#include "HudFixture.h"
#include "families/layouts/Hud.h"
#include "core2/Label.h"
#include "core2/Rect.h"
#include "core2/Sprite.h"
#include "core2/DrawableBase.h"
#include "core2/Scene.h"
#include "core2/UI/CheckBox.h"

#include <algorithm>

#include <vector>

using namespace ISpy;

namespace hudlooks {
namespace {

using Core::THolder;

// Checks the tutorial box mostly through the CTutorialBox interface. SetUp builds a complete box
// for each test and keeps two views of it: an owning holder, used for child lookup, controls and
// scene placement, and a base pointer, used for the accessors. The tests then read names, poses,
// layers, draw order and text bounds. The last test builds a second box through the warm-up queue,
// to show that this path ends with the same check box registered.
class TutorialBoxTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        box = Anims::CTutBoxSmall::CreateChild(false);
        ASSERT_TRUE(box);
        tutorial = box.Get();
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp fails, so the holder may be empty. The
        // box goes before the base fixture is torn down.
        if (box) box->Remove(false);
        box = nullptr;
        HudTest::TearDown();
    }

    std::vector<THolder<Core::CSprite>> Tails() const
    {
        return {tutorial->GetTopLeftTail(), tutorial->GetTopRightTail(), tutorial->GetBottomLeftTail(),
                tutorial->GetBottomRightTail()};
    }

    THolder<Anims::CTutBoxSmall> box;
    // Does not own the box; valid only while the holder above keeps it alive.
    CTutorialBox* tutorial = nullptr;
};

TEST_F(TutorialBoxTest, AccessorsHandOutTheirParts)
{
    // The parts have different types, so they are converted to component holders to share one
    // table.
    const struct {
        THolder<Core::CComponent> part;
        const wchar_t* name;
    } cases[] = {
        {THolder<Core::CComponent>(tutorial->GetTextLabel()), L"Text"},
        {tutorial->GetTextBox(), L"TextBox"},
        {THolder<Core::CComponent>(tutorial->GetDontShowCheckBox()), L"DontShowCheckBox"},
        {THolder<Core::CComponent>(tutorial->GetDontShowLabel()), L"DontShowLabel"},
        {THolder<Core::CComponent>(tutorial->GetDontShowLabel2()), L"DontShowLabel2"},
        {THolder<Core::CComponent>(tutorial->GetTopLeftTail()), L"tlTail"},
        {THolder<Core::CComponent>(tutorial->GetTopRightTail()), L"trTail"},
        {THolder<Core::CComponent>(tutorial->GetBottomLeftTail()), L"blTail"},
        {THolder<Core::CComponent>(tutorial->GetBottomRightTail()), L"brTail"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.part);
        EXPECT_EQ(c.part->GetName(), c.name);
    }
    for (const auto& label : {tutorial->GetTextLabel(), tutorial->GetDontShowLabel(), tutorial->GetDontShowLabel2()})
        EXPECT_EQ(label->GetText(), L"Text Label");
    // The check box is one of the box's controls.
    ASSERT_EQ(box->GetControls().size(), 1u);
    EXPECT_EQ(box->GetControls().front(), THolder<Core::UI::CControlBase>(tutorial->GetDontShowCheckBox()));
}

TEST_F(TutorialBoxTest, OneShownTailLeavesTheOthersHiddenUnderTheBubble)
{
    const THolder<Core::CComponent> bubble = box->FindChild(L"tempComponent5");
    ASSERT_TRUE(bubble);
    for (const auto& tail : Tails()) {
        EXPECT_FLOAT_EQ(tail->GetAlpha(), 0.0f);
        EXPECT_LT(tail->GetLayer(), bubble->GetLayer());
    }
    // Showing a tail is just raising its alpha; the count below proves that the other three do not
    // follow.
    tutorial->GetTopLeftTail()->SetAlpha(1.0f);
    int shown = 0;
    for (const auto& tail : Tails())
        shown += tail->GetAlpha() > 0.0f;
    EXPECT_EQ(shown, 1);

    // Mirrored copies of one picture, each sticking out of its own corner of the bubble.
    const struct {
        THolder<Core::CSprite> tail;
        float x, y, w, h;
    } corners[] = {
        {tutorial->GetBottomRightTail(), 251, 60, 34, 34},
        {tutorial->GetBottomLeftTail(), -250, 60, -34, 34},
        {tutorial->GetTopRightTail(), 251, -80, 34, -34},
        {tutorial->GetTopLeftTail(), -250, -80, -34, -34},
    };
    for (const auto& c : corners) {
        // The tail's own alpha is passed as the expected one, because the top left tail is now at
        // 1 and the others at 0; only the placement is under test here.
        ExpectPose(*c.tail, {c.x, c.y, c.w, c.h, 0, c.tail->GetAlpha()});
        EXPECT_EQ(c.tail->GetResource(), Anims::GetTextureEntry(Anims::TextureId::Tutorials_TutorialTail));
    }
}

TEST_F(TutorialBoxTest, TailIsCoveredWhereTheBubbleLies)
{
    // Drawn on a scene, the shown tail comes before the bubble, which paints over its inner half.
    THolder<Core::CScene> scene = Core::CScene::Create();
    box->SetPositionXY(512, 384);
    box->SetScene(scene);
    tutorial->GetBottomRightTail()->SetAlpha(1.0f);
    std::vector<std::wstring> order;
    for (const auto& drawable : scene->GetDrawables())
        order.push_back(drawable->GetName());
    // A name that is not found gives order.size(), so a missing tail would fail the comparison
    // below.
    const auto at = [&](const wchar_t* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at(L"brTail"), at(L"tempComponent5"));
    // The bubble spans to x 245 and y 55: the tail's inner corner lies under it.
    const Core::Rect bubble = box->FindChild(L"tempComponent5")->GetBounds();
    const Core::Rect tail = tutorial->GetBottomRightTail()->GetBounds();
    EXPECT_LT(tail.left, bubble.right);
    EXPECT_LT(tail.top, bubble.bottom);
    // The outer part must still reach past the bubble's edge, or the tail would be covered
    // completely.
    EXPECT_GT(tail.right, bubble.right);
    // The box outlives this test body and the local scene holder, so it leaves the scene here,
    // before TearDown removes it.
    box->SetScene(nullptr);
}

TEST_F(TutorialBoxTest, TextBoxCheckBoxRowAndWrapping)
{
    const Core::Rect area = tutorial->GetTextBox()->GetBounds();
    EXPECT_NEAR(area.right - area.left, 473.6f, 0.01f);
    EXPECT_NEAR(area.bottom - area.top, 89.6f, 0.01f);

    // The row stands just below the text's box (its bottom at 8), inside the bubble.
    EXPECT_FLOAT_EQ(tutorial->GetDontShowCheckBox()->GetPosition().y, 16.0f);
    EXPECT_FLOAT_EQ(tutorial->GetDontShowLabel()->GetPosition().y, 16.0f);
    EXPECT_EQ(tutorial->GetDontShowLabel()->GetHAlign(), Core::CLabel::AlignLeft);
    EXPECT_FLOAT_EQ(tutorial->GetDontShowLabel2()->GetPosition().y, 41.0f);
    EXPECT_EQ(tutorial->GetDontShowLabel2()->GetHAlign(), Core::CLabel::AlignCenter);

    const THolder<Core::CLabel> text = tutorial->GetTextLabel();
    EXPECT_TRUE(text->GetWrap());
    // The wrapping width is 23.6 narrower than the text box's 473.6, which leaves a margin for the
    // text.
    EXPECT_FLOAT_EQ(text->GetBoxSize().x, 450.0f);
    text->SetText(L"Short");
    // The height of one line is measured rather than written down, so the test holds for whatever
    // font is loaded. It must be read before the longer text replaces this one.
    const float oneLine = text->GetTextBlock()->GetLocalBounds().bottom - text->GetTextBlock()->GetLocalBounds().top;
    text->SetText(L"Look closely at the shelves: every object on the list hides somewhere in this room.");
    const Core::Rect wrapped = text->GetTextBlock()->GetLocalBounds();
    EXPECT_LE(wrapped.right - wrapped.left, 450.0f);
    // A text left on one line would be about 1.0 times that height, so 1.5 separates one line from
    // two or more.
    EXPECT_GT(wrapped.bottom - wrapped.top, 1.5f * oneLine);
}

TEST_F(TutorialBoxTest, BuiltStepwiseItJoinsItsCheckBox)
{
    // With true, the parts are left to the warm-up queue, so the control list starts empty; the
    // fixture's own box passes false and is complete at once.
    THolder<Anims::CTutBoxSmall> stepwise = Anims::CTutBoxSmall::CreateChild(true);
    EXPECT_TRUE(stepwise->GetControls().empty());
    // The queue is a shared instance, so it is drained completely rather than for a fixed number
    // of steps.
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    // Exactly one entry, so the check box has joined and has not been added twice.
    ASSERT_EQ(stepwise->GetControls().size(), 1u);
    EXPECT_EQ(stepwise->GetControls().front()->GetName(), L"DontShowCheckBox");
    stepwise->Remove(false);
}

} // namespace
} // namespace hudlooks
