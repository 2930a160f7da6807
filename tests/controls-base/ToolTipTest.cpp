/*
 * Checks when a tool tip appears, what it says, how it fades and where it is placed, using a
 * minimal look. On the full path a control gets a look factory, a text, a delay and a fade time;
 * frames with the pointer at rest run its countdown down, and the tip is then attached to the
 * screen above the control. Other tests enter later on that path, through ShowToolTip or
 * CToolTip::Attach, to leave out the waiting. SetUp gives them a screen with a scene and one drawn
 * item.
 */
#include "ControlsFixture.h"
#include "core2/ClipRect.h"
#include "core2/ContainerRImplement.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/ToolTip.h"
#include "core2/UI/ToolTipBack.h"

namespace controls_test {
namespace {

using Core::UI::CScreenBase;
using Core::UI::CToolTip;
using Core::UI::CToolTipBack;

// A background whose pointer tip sits at (20, 10) in its own space.
class TestBack : public CToolTipBack {
public:
    TestBack()
    {
        m_anchor = Core::CContainer::Create();
        // The two coordinates differ, so a placement that mixed up the axes would show.
        m_anchor->SetPositionXY(20, 10);
    }
    THolder<Core::CComponent> GetAnchor() override { return m_anchor; }

private:
    THolder<Core::CContainer> m_anchor;
};

// The smallest look: a background and a label as its own children.
class TestLook : public CToolTip {
public:
    static THolder<TestLook> Create()
    {
        THolder<TestLook> look(new TestLook);
        look->m_back = THolder<TestBack>(new TestBack);
        look->m_label = Core::Make<Core::CLabel>();
        // The look keeps its parts twice: as children, and as typed members which the getters
        // return without a search.
        look->AddChild(look->m_back);
        look->AddChild(look->m_label);
        return look;
    }
    THolder<CToolTipBack> GetBack() override { return m_back; }
    THolder<Core::CLabel> GetLabel() override { return m_label; }

private:
    THolder<TestBack> m_back;
    THolder<Core::CLabel> m_label;
};

class ToolTipTest : public ControlsTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the screen and the scene are made on the engine it sets
        // up.
        ControlsTest::SetUp();
        screen = Root(THolder<CScreenBase>(new CScreenBase));
        screen->SetScene(Core::CScene::Create());
        // Something drawn in the screen's scene at layer 50: tool tips go above it.
        auto clip = Core::CClipRect::Create();
        clip->SetLayer(50);
        screen->AddChild(clip);
    }
    THolder<Probe> HoverTarget(float delay, float fade)
    {
        auto control = MakeProbe("c", {100, 200, 100, 200});
        control->SetToolTip(Core::ContainerRImplement<TestLook>::Make(), L"Plain text", delay, fade);
        // The control is linked both as a container child and as a control.
        screen->AddChild(control);
        screen->AddControl(control);
        return control;
    }
    static THolder<CToolTip> Shown(const THolder<Probe>& control)
    {
        // Gives an empty holder while no tip is shown, so callers assert on it before use.
        return Core::DynamicCast<CToolTip>(control->GetShownToolTip());
    }
    void PointAt(float x, float y)
    {
        engine->AdvanceFrame();
        platform::FrameInput input;
        input.mouseX = x;
        input.mouseY = y;
        engine->ApplyInput(input);
        // Refreshes the mouse alone and ticks no control, so Place sees the new pointer without
        // any hover starting.
        Core::Input::GetInputManager().UpdateMouse();
    }

    THolder<CScreenBase> screen;
};

TEST_F(ToolTipTest, AppearsAfterThePointerRested)
{
    auto control = HoverTarget(0.5f, 0.1f);
    // The first frame over the control both starts the 0.5 s countdown and takes off its 0.2 s,
    // leaving 0.3; then comes 0.1, and the third frame stops at 0 instead of -0.1.
    const float expected[] = {0.3f, 0.1f, 0.0f};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(control->GetShownToolTip()) << frame;
        Frame(*screen, {150, 150}, 0.2f);
        EXPECT_NEAR(control->GetToolTipCountdown(), expected[frame], 1e-5f) << frame;
    }
    auto tip = Shown(control);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetText(), L"Plain text");
    EXPECT_EQ(tip->GetParentControl(), screen);
    EXPECT_EQ(Core::ParentContainerOf(*tip), screen);
    // One above the item that SetUp placed at layer 50.
    EXPECT_EQ(tip->GetLayer(), 51);
    // Leaving takes it away again.
    Frame(*screen, {10, 10}, 0.2f);
    EXPECT_FALSE(control->GetShownToolTip());
    EXPECT_FALSE(tip->GetParentControl());
    // The target control alone is left on the screen.
    EXPECT_EQ(screen->GetControls().size(), 1u);
}

TEST_F(ToolTipTest, LeavingEarlyOrDisablingMakesNone)
{
    auto control = HoverTarget(0.5f, 0.1f);
    Frame(*screen, {150, 150}, 0.2f);
    Frame(*screen, {10, 10}, 0.2f);
    EXPECT_EQ(control->GetToolTipCountdown(), 0.0f);
    // Another full second, twice the delay, shows that the countdown was cancelled and not merely
    // paused.
    for (int i = 0; i < 5; ++i)
        Frame(*screen, {10, 10}, 0.2f);
    EXPECT_FALSE(control->GetShownToolTip());

    Frame(*screen, {150, 150}, 0.2f);
    // Disabling stops a countdown that is already running, even though the pointer does not move.
    control->SetEnabled(false);
    for (int i = 0; i < 5; ++i)
        Frame(*screen, {150, 150}, 0.2f);
    EXPECT_FALSE(control->GetShownToolTip());
}

TEST_F(ToolTipTest, HandlerMayChangeTheText)
{
    struct Changer {
        void On(THolder<CControlBase>, THolder<CToolTip> tip, std::wstring& text)
        {
            EXPECT_TRUE(tip);
            // The text is passed by reference, and the change is made before the tip takes it
            // over.
            text = L"Changed";
        }
    } changer;
    auto control = HoverTarget(0.0f, 0.0f);
    control->GetToolTipEvent() += Core::MakeDelegate(&changer, &Changer::On);
    control->ShowToolTip();
    ASSERT_TRUE(Shown(control));
    EXPECT_EQ(Shown(control)->GetText(), L"Changed");
}

TEST_F(ToolTipTest, NoScreenAboveMeansNoToolTip)
{
    // The control is itself the root, so there is no screen to attach a tip to, even with a
    // factory and no delay.
    auto lonely = Root(MakeProbe("lonely", {100, 200, 100, 200}));
    lonely->SetToolTip(Core::ContainerRImplement<TestLook>::Make(), L"x", 0.0f, 0.0f);
    lonely->ShowToolTip();
    EXPECT_FALSE(lonely->GetShownToolTip());
}

TEST_F(ToolTipTest, DelayThenFadeIn)
{
    struct Case {
        float delay, fade, dt;
        std::vector<float> alphas;
    };
    // In the first case four frames of 0.125 s use up the 0.5 s delay at alpha 0; the next two
    // each add 0.125 / 0.25, giving 0.5 and then 1.0.
    const Case cases[] = {
        {0.5f, 0.25f, 0.125f, {0, 0, 0, 0, 0.5f, 1.0f}},
        {0.0f, 0.0f, 0.1f, {1.0f}},
        {0.0f, 0.0f, 0.0f, {1.0f}}, // zero fade time and zero frame time: no NaN
    };
    for (const Case& c : cases) {
        auto tip = CToolTip::Attach(TestLook::Create(), screen, L"t", c.delay, c.fade);
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->GetAlpha(), 0.0f);
        for (std::size_t i = 0; i < c.alphas.size(); ++i) {
            tip->Tick(c.dt);
            EXPECT_NEAR(tip->GetAlpha(), c.alphas[i], 1e-5f) << c.delay << " frame " << i;
        }
        tip->Remove(false);
    }
}

TEST_F(ToolTipTest, PlacementOpensTowardsTheMiddle)
{
    struct Case {
        float x, y;
        float flipX, flipY;
    };
    // Moves the screen off the origin, so that the conversion into its space has an effect.
    screen->SetPositionXY(10, 20);
    // The exact middle, (512, 384), counts as the right and lower half, so the tip opens to the
    // left and upwards.
    for (const Case c : {Case{100, 100, 1, 1}, Case{900, 700, -1, -1}, Case{512, 384, -1, -1}, Case{900, 100, -1, 1}}) {
        auto tip = CToolTip::Attach(TestLook::Create(), screen, L"t", 0, 0);
        tip->SetOffset({1, 2});
        PointAt(c.x, c.y);
        tip->Place();
        const Vector2 scale = tip->GetBack()->GetScale();
        // The background's scale is the opposite of the flip: at (100, 100) it is mirrored on both
        // axes, at (900, 700) on neither.
        EXPECT_EQ(scale, Vector2(-c.flipX, -c.flipY)) << c.x << "," << c.y;
        // Anchor (20, 10) flipped, target offset by (1, 2), then into the screen's space.
        const Vector2 expected(c.x + 1 + 20 * c.flipX - 10, c.y + 2 + 10 * c.flipY - 20);
        // For (100, 100) this is 100 + 1 + 20 - 10 = 111 and 100 + 2 + 10 - 20 = 92; for (900,
        // 700) it is 871 and 672.
        EXPECT_EQ(tip->GetPosition(), expected) << c.x << "," << c.y;
        tip->Remove(false);
    }
}

TEST_F(ToolTipTest, AttachLeavesAnEmptyToolTipOrParentAlone)
{
    EXPECT_FALSE(CToolTip::Attach(nullptr, screen, L"t", 0, 0));
    auto orphan = CToolTip::Attach(TestLook::Create(), nullptr, L"t", 0, 0);
    // Without a parent the tip is still handed back, just linked to nothing, whereas an empty tip
    // gives an empty result.
    ASSERT_TRUE(orphan);
    EXPECT_FALSE(orphan->GetParentControl());
    EXPECT_EQ(screen->GetControls().size(), 0u);
    orphan->Remove(false);
}

} // namespace
} // namespace controls_test
