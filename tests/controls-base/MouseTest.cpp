/*
 * Plays mouse steps against probe controls and compares the shared log with exact lists, then
 * checks how the control tree behaves when it changes. A step holds a position and optionally a
 * press and a release, and Frame delivers it to a root, which passes it on to the controls linked
 * by AddControl. AddChild is a separate link, in the container tree, and several tests depend on
 * the difference. Later tests cover removal during a tick, event subscribers after removal, and
 * the hover timeline.
 */
#include "ControlsFixture.h"

namespace controls_test {
namespace {

using Strings = std::vector<std::string>;

// Written as a minimum and maximum for one axis and then the other: the square from (100, 100) to
// (200, 200).
const Core::Rect kArea{100, 200, 100, 200};

struct Script {
    const char* name;
    std::vector<Step> steps;
    Strings expected;
};

// A click needs press and release over the control. Released at (300, 300) after a press inside,
// it becomes upOutside and clickOutside, after the leave from moving out. A release over the
// control with no earlier press logs nothing beyond the enter.
TEST_F(ControlsTest, MouseScriptsGiveTheirEvents)
{
    const Script scripts[] = {
        {"click over the control",
         {{150, 150}, {150, 150, true}, {150, 150, false, true}},
         {"c:enter", "c:down", "c:up", "c:click"}},
        {"press over, release outside",
         {{150, 150, true}, {300, 300}, {300, 300, false, true}},
         {"c:enter", "c:down", "c:leave", "c:upOutside", "c:clickOutside"}},
        {"press and release elsewhere",
         {{10, 10, true}, {10, 10, false, true}},
         {"c:downOutside", "c:upOutside", "c:clickOutside"}},
        {"release over without a press", {{150, 150}, {150, 150, false, true}}, {"c:enter"}},
        {"edges of the hit rectangle count",
         {{100, 200, true}, {200, 100, false, true}},
         {"c:enter", "c:down", "c:up", "c:click"}},
    };
    for (const Script& script : scripts) {
        log.clear();
        // A new control for each script keeps hover and press state from leaking into the next
        // one.
        auto control = Root(MakeProbe("c", kArea));
        for (const Step& step : script.steps)
            Frame(*control, step);
        EXPECT_EQ(log, script.expected) << script.name;
        control->Remove(false);
    }
}

TEST_F(ControlsTest, ParentBeforeChildrenAndOverlappingSiblingsBothGetTheClick)
{
    auto root = Root(MakeProbe("root", {0, 1000, 0, 1000}));
    auto a = MakeProbe("a", kArea);
    auto b = MakeProbe("b", {150, 250, 150, 250});
    root->AddControl(a);
    root->AddControl(b);
    // The hover and press frames come first and their entries are cleared, so the list below holds
    // the release alone. The point (160, 160) lies in both siblings, and neither hides the other;
    // they answer in the order they were added.
    Frame(*root, {160, 160});
    Frame(*root, {160, 160, true});
    log.clear();
    Frame(*root, {160, 160, false, true});
    EXPECT_EQ(log, (Strings{"root:up", "root:click", "a:up", "a:click", "b:up", "b:click"}));
    EXPECT_TRUE(a->IsHovered());
    EXPECT_TRUE(b->IsHovered());
}

TEST_F(ControlsTest, DisabledOrInvisibleControlsGetNoMouse)
{
    struct Case {
        bool enabled, visible;
        int expectedTicks;
    };
    // A disabled control is not ticked, and neither is its child. An invisible one still ticks
    // with its child but gets no mouse events.
    for (const Case c : {Case{false, true, 0}, Case{true, false, 1}}) {
        log.clear();
        // The root is a plain control that logs nothing, so any entry must come from the control
        // or its child.
        auto root = Root(THolder<CControlBase>(new CControlBase));
        auto control = MakeProbe("c", kArea);
        auto child = MakeProbe("child", kArea);
        root->AddControl(control);
        control->AddControl(child);
        control->SetEnabled(c.enabled);
        control->SetVisible(c.visible);
        Frame(*root, {150, 150, true});
        EXPECT_TRUE(log.empty()) << c.enabled;
        EXPECT_FALSE(control->IsHovered());
        EXPECT_EQ(control->ticks, c.expectedTicks);
        EXPECT_EQ(child->ticks, c.expectedTicks);
        root->Remove(false);
    }
}

TEST_F(ControlsTest, HoverSurvivesWhileDisabled)
{
    auto control = Root(MakeProbe("c", kArea));
    Frame(*control, {150, 150});
    control->SetEnabled(false);
    // The pointer has left, but a disabled control does not look at the mouse, so the hover flag
    // stays and no leave is raised until the first frame after enabling.
    Frame(*control, {10, 10});
    EXPECT_TRUE(control->IsHovered());
    control->SetEnabled(true);
    Frame(*control, {10, 10});
    EXPECT_FALSE(control->IsHovered());
    EXPECT_EQ(log, (Strings{"c:enter", "c:leave"}));
}

TEST_F(ControlsTest, HitTestFallsBackToTheChildrenWithoutAHitRectangle)
{
    auto control = Root(MakeProbe("c"));
    EXPECT_FALSE(control->HitTest({5, 5}));
    auto inner = MakeProbe("inner", {0, 10, 0, 10});
    // Linked with AddChild alone, which shows that the fallback searches the container children
    // and needs no control link.
    control->AddChild(inner);
    EXPECT_TRUE(control->HitTest({5, 5}));
}

// Removes itself (from its parent) during its own Tick.
class SelfRemover : public Probe {
public:
    using Probe::Probe;
    bool removeNow = false;
    void OnUpdate(const float& dt) override
    {
        // The tick is counted before the removal, so the removed control also ends at 1.
        Probe::OnUpdate(dt);
        // This changes the parent's list of controls while the parent is still walking through it.
        if (removeNow) Remove(false);
    }
};

TEST_F(ControlsTest, ChildRemovingItselfDuringTickLeavesTheOthersTickedOnce)
{
    // Removes the first, the middle and the last child in turn, as a shifted list would go wrong
    // at different places.
    for (int which = 0; which < 3; ++which) {
        auto root = Root(MakeProbe("root"));
        std::vector<THolder<SelfRemover>> kids;
        for (int i = 0; i < 3; ++i) {
            kids.emplace_back(new SelfRemover(&log, std::string("k").append(std::to_string(i))));
            root->AddControl(kids.back());
        }
        kids[which]->removeNow = true;
        root->Tick(0.1f);
        // A 0 here would mean that a sibling was passed over after the removal, and a 2 that it
        // was visited twice. The holders in kids keep the removed control alive for the check.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kids[i]->ticks, 1) << which << "/" << i;
        EXPECT_EQ(root->GetControls().size(), 2u);
        EXPECT_FALSE(kids[which]->GetParentControl());
        root->Tick(0.1f);
        EXPECT_EQ(kids[which]->ticks, 1);
        root->Remove(false);
        roots.clear();
    }
}

TEST_F(ControlsTest, RemoveKeepsTheOutsideSubscribers)
{
    auto parent = Root(MakeProbe("p"));
    auto control = MakeProbe("c", kArea);
    auto child = MakeProbe("child", kArea);
    parent->AddControl(control);
    control->AddControl(child);
    // Cuts the links in both directions: upwards to the parent and downwards to the control's own
    // child.
    control->Remove(false);
    EXPECT_EQ(parent->GetControls().size(), 0u);
    EXPECT_FALSE(control->GetParentControl());
    EXPECT_TRUE(control->GetControls().empty());
    EXPECT_FALSE(child->GetParentControl());
    EXPECT_TRUE(control->GetClickEvent().IsEmpty());
    EXPECT_TRUE(control->GetMouseDownEvent().IsEmpty());
    EXPECT_TRUE(control->GetMouseEnterEvent().IsEmpty());
    // The outside events keep the single handler that the probe's constructor added, while the
    // inside events checked above are empty.
    EXPECT_EQ(control->GetMouseDownOutsideEvent().Size(), 1u);
    EXPECT_EQ(control->GetMouseUpOutsideEvent().Size(), 1u);
    EXPECT_EQ(control->GetClickOutsideEvent().Size(), 1u);
    // Still wired: a press elsewhere reaches the outside handler of the removed control.
    Frame(*control, {10, 10, true});
    EXPECT_EQ(log, (Strings{"c:downOutside"}));
}

class CloseCounter {
public:
    int closes = 0;
    void OnClose(THolder<CControlBase>) { ++closes; }
};

TEST_F(ControlsTest, RemoveRaisesTheCloseEventOnceAndFreesTheTree)
{
    CloseCounter counter;
    {
        auto parent = MakeProbe("p");
        auto control = MakeProbe("c");
        control->GetCloseEvent() += Core::MakeDelegate(&counter, &CloseCounter::OnClose);
        parent->AddChild(control);
        // The control hangs on its parent twice, as a container child and as a control, so closing
        // the parent could reach it by two ways; one close event is expected.
        parent->AddControl(control);
        parent->Remove(false);
        EXPECT_EQ(counter.closes, 1);
        // The one reference left is the local holder, so both trees have let go of the control.
        EXPECT_EQ(control->GetRefCount(), 1);
    }
}

TEST_F(ControlsTest, ActivateLinksOnlyTheControlChildren)
{
    auto root = Root(MakeProbe("root"));
    auto control = MakeProbe("c");
    root->AddChild(Core::CContainer::Create());
    root->AddChild(control);
    root->AddChild(Core::CContainer::Create());
    // Finds the control between two plain containers, links it and initialises it once; the plain
    // containers are passed over.
    root->Activate();
    ASSERT_EQ(root->GetControls().size(), 1u);
    EXPECT_EQ(root->GetControls().front(), control);
    EXPECT_EQ(control->inits, 1);
    EXPECT_EQ(control->GetParentControl(), root);
}

TEST_F(ControlsTest, AddControlMovesAControlBetweenParents)
{
    auto a = Root(MakeProbe("a"));
    auto b = Root(MakeProbe("b"));
    auto c = MakeProbe("c");
    a->AddControl(c);
    b->AddControl(c);
    EXPECT_TRUE(a->GetControls().empty());
    EXPECT_EQ(b->GetControls().size(), 1u);
    // AddControl initialises on each call, so moving from a to b gives 2.
    EXPECT_EQ(c->inits, 2);
    a->RemoveControl(c); // not a child of a: its link to b stays
    EXPECT_EQ(c->GetParentControl(), b);
}

TEST_F(ControlsTest, LookHoverOutRunsTheTimelineBack)
{
    auto control = Root(MakeProbe("c"));
    control->SetLength(1);
    control->SetStart(0);
    control->SetEnd(1);
    control->LookHoverIn();
    control->Play();
    // Advances the playing control to 0.3 of its 1 s timeline.
    Core::AnimationUpdater::Update(0.3f);
    control->LookHoverOut();
    // The time reached becomes the new end and the speed turns negative, so the look runs back
    // from 0.3 to 0 rather than jumping to 1 first.
    EXPECT_FLOAT_EQ(control->GetEnd(), 0.3f);
    EXPECT_FLOAT_EQ(control->GetSpeed(), -1.0f);
    EXPECT_FLOAT_EQ(control->GetTime(), 0.3f);
    EXPECT_TRUE(control->IsPlaying());
    control->LookHoverIn();
    EXPECT_FLOAT_EQ(control->GetSpeed(), 1.0f);
}

} // namespace
} // namespace controls_test
