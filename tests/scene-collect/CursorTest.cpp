// The scene cursor: shapes, the pointer looks and system pointers they show, the lamp light, the
// carried picture and the shape over objects and inset parts.
#include "CollectFixture.h"
#include "game/scene/InsetAnim.h"
#include "anims/controls/Cursors.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "core2/KeyedMap.h"

using namespace State;

namespace scenecollect {
namespace {

using ISpy::CScreenValueData;

// The pointer look the input manager holds, by class.
std::string PointerLook()
{
    // Returns an empty string when no look is set, which is what the system pointer cases expect.
    // CCursor is asked last, so a look that is also a CCursor still gets its own name.
    const Core::THolder<Core::CComponent> cursor = Core::Input::GetInputManager().GetCursor();
    if (!cursor) return "";
    if (Core::DynamicCast<Anims::CCursorGlass>(cursor)) return "CursorGlass";
    if (Core::DynamicCast<Anims::CCursorHand1>(cursor)) return "CursorHand1";
    if (Core::DynamicCast<Anims::CCursorHand2>(cursor)) return "CursorHand2";
    if (Core::DynamicCast<Anims::CCursor>(cursor)) return "Cursor";
    return "other";
}

// An open inset over an area, filing each part it is given by name as the built insets do.
class InsetLookDouble : public ISpy::CInsetAnim {
public:
    static Core::THolder<InsetLookDouble> Create(const Core::Rect& area)
    {
        // The rectangle is given as left, right, top, bottom, here and for the parts below. It
        // becomes the hit area that decides whether a point lies over the inset.
        Core::THolder<InsetLookDouble> inset(new InsetLookDouble());
        inset->SetHitRect(area);
        return inset;
    }
    void AddPart(const std::string& name, Core::THolder<Core::CComponent> part)
    {
        // The same part is held twice: in the map, where it is found by name, and as a child of
        // the inset. Adding a second part under a used name would replace the map entry but leave
        // the first part a child.
        m_parts[name] = part;
        AddChild(part);
    }
    NamedChildMap& GetNamedChildren() override { return m_parts; }
    // This inset has no frame, so the caller's own holder is emptied and handed back, which keeps
    // the returned reference valid.
    Core::THolder<Core::CComponent>& GetFrame(Core::THolder<Core::CComponent>& out) override { return out = nullptr; }

private:
    NamedChildMap m_parts;
};

class CursorTest : public CollectTest {
protected:
    static EngineInterface* Engine() { return Core::CDevice::Instance().GetEngine(); }
    // A picture that can travel with the pointer.
    Core::THolder<Core::CComponent> Picture() { return Loose(Object("im_cup")); }
};

TEST_F(CursorTest, TheSameShapeAgainStillDropsThePicture)
{
    Start();
    // Picture() looks up im_cup by name on every call, so the calls in this test compare the same
    // object, even after it has left the scene for the cursor container.
    SetCursor("locked_hand", false, Picture());
    EXPECT_EQ(collect->GetCursorContainer()->GetPicture().Get(), Picture().Get());
    EXPECT_EQ(Core::ParentContainerOf(*Picture()).Get(), collect->GetCursorContainer().Get());
    EXPECT_EQ(Picture()->GetLayer(), collect->GetCursorContainer()->GetLayer() - 200);
    // The shape is already locked_hand, so a shortcut for an unchanged shape would leave the
    // picture hanging on the pointer. Setting a shape without a picture has to release the old
    // one.
    collect->SetCursorShape("locked_hand", false);
    EXPECT_FALSE(collect->GetCursorContainer()->GetPicture());
    EXPECT_FALSE(Core::ParentContainerOf(*Picture()));
}

TEST_F(CursorTest, WithTheCustomCursorOffShapesShowSystemPointers)
{
    SetCustomCursor(false);
    Start();
    // A marker that the strategy is not expected to set itself. If it is still there after an
    // event, the pointer was left alone.
    constexpr HCURSOR kUnchanged = 99;
    // An unknown shape such as sparkle falls back to the arrow when unscripted but changes nothing
    // when scripted. The known shapes glass, hand and locked_hand map to help and hand pointers,
    // and rec_lamp shows the arrow both ways.
    const struct {
        const char* shape;
        bool scripted;
        HCURSOR pointer;
    } cases[] = {{"glass", false, CursorHelp},     {"hand", false, CursorHand},     {"locked_hand", false, CursorHand},
                 {"none", false, CursorArrow},     {"", false, CursorArrow},        {"sparkle", false, CursorArrow},
                 {"rec_lamp", false, CursorArrow}, {"rec_lamp", true, CursorArrow}, {"sparkle", true, kUnchanged},
                 {"locked_hand", true, CursorHand}};
    for (const auto& c : cases) {
        // Keeps the last case's shape from carrying over. The marker has to be written after this
        // call, since between is itself an unknown unscripted shape and would set the arrow over
        // it.
        collect->SetCursorShape("between", false);
        Engine()->System_SetStateHandle(SystemCursor, kUnchanged);
        SetCursor(c.shape, c.scripted);
        EXPECT_EQ(Engine()->System_GetStateHandle(SystemCursor), c.pointer) << c.shape << c.scripted;
        EXPECT_FALSE(Engine()->System_GetStateBool(HideMouse));
        EXPECT_EQ(PointerLook(), "") << c.shape;
    }
}

TEST_F(CursorTest, WithTheCustomCursorOnShapesShowPointerLooks)
{
    Start();
    // Here a scripted unknown shape ends with no look at all, where the system pointer was merely
    // left unchanged. The other unknown or empty shapes get the plain Cursor look.
    const struct {
        const char* shape;
        bool scripted;
        const char* look;
    } cases[] = {{"glass", false, "CursorGlass"}, {"hand", false, "CursorHand1"}, {"locked_hand", false, "CursorHand2"},
                 {"none", false, "Cursor"},       {"", false, "Cursor"},          {"sparkle", false, "Cursor"},
                 {"rec_lamp", true, "Cursor"},    {"sparkle", true, ""},          {"glass", true, "CursorGlass"}};
    for (const auto& c : cases) {
        collect->SetCursorShape("between", false);
        SetCursor(c.shape, c.scripted);
        EXPECT_EQ(PointerLook(), c.look) << c.shape << c.scripted;
        // The system mouse stays hidden even in the case that leaves no pointer look.
        EXPECT_TRUE(Engine()->System_GetStateBool(HideMouse));
        // The name is kept as given, also when no look belongs to it, so sparkle reads back as
        // sparkle.
        EXPECT_EQ(collect->GetCursorShape(), c.shape);
    }
}

TEST_F(CursorTest, AScriptedLampIsMadeOnceAndOnlyAnotherScriptedShapeTakesItAway)
{
    Start();
    SetCursor("rec_lamp", false);
    EXPECT_EQ(LampLights(), 0) << "an event without an object is never scripted";
    EXPECT_EQ(PointerLook(), "Cursor");
    // The unscripted none between the two scripted lamps neither removes the first one nor lets
    // the second event add another, so the count stays at 1.
    SetCursor("rec_lamp", true);
    SetCursor("none", false);
    SetCursor("rec_lamp", true);
    EXPECT_EQ(LampLights(), 1) << "one lamp";
    EXPECT_EQ(collect->GetLampLight()->GetLayer(), Player().GetSceneAnimation()->GetLayer() + 700);
    // The lamp outlasts a scripted glass and an unscripted hand. It goes with the scripted sparkle
    // further down, a shape that has no pointer look of its own, and the strategy's holder is
    // emptied along with the scene's child.
    SetCursor("glass", true);
    SetCursor("hand", false);
    EXPECT_EQ(LampLights(), 1);
    SetCursor("sparkle", true);
    EXPECT_EQ(LampLights(), 0);
    EXPECT_FALSE(collect->GetLampLight());
}

TEST_F(CursorTest, AnObjectsShapeComesFromItsEvent)
{
    Start();
    // The second and fourth values have to be set, or every case would read none whatever its
    // actions. The counter 0 selects the event that bears the object's plain name.
    StateOf("it_door") = ObjectState{0, 1, "it_door", 1};
    // The order and mix of actions decide the result. Action 7 after 2 leaves none, action 1 after
    // 3 turns glass into hand, and the text of action 28 beats an earlier action 1. Of two 28
    // actions the first one wins, so first is expected and second is ignored.
    const struct {
        std::vector<GroupItem> actions;
        const char* shape;
    } cases[] = {{{}, "none"},
                 {{Action(1)}, "hand"},
                 {{Action(8)}, "hand"},
                 {{Action(2), Action(3)}, "glass"},
                 {{Action(4)}, "glass"},
                 {{Action(5)}, "glass"},
                 {{Action(12)}, "glass"},
                 {{Action(13)}, "glass"},
                 {{Action(15)}, "glass"},
                 {{Action(2), Action(7)}, "none"},
                 {{Action(3), Action(1)}, "hand"},
                 {{Action(1), Action(28, "rec_lamp")}, "rec_lamp"},
                 {{Action(28, "first"), Action(28, "second")}, "first"}};
    for (const auto& c : cases) {
        // The cases rely on Event replacing what the name held before: with the earlier action 1
        // still in the list, the later glass cases would not come out as glass.
        Event("it_door", c.actions);
        EXPECT_EQ(collect->CursorShapeForObject(Object("it_door")), c.shape) << c.shape;
    }
}

TEST_F(CursorTest, OnlyAnActiveShownObjectHasAShapeAndItsCounterNamesTheEvent)
{
    Start();
    Event("it_door", {Action(3)});
    Event("it_door_2", {Action(1)});
    // Counter 0 reads the event it_door and gives glass, counter 2 reads it_door_2 and gives hand,
    // and counter 3 finds no it_door_3 and gives none. The last two rows clear one flag each, and
    // either is enough for none.
    const struct {
        ObjectState state;
        const char* shape;
    } cases[] = {{{0, 1, "it_door", 1}, "glass"},
                 {{2, 1, "it_door", 1}, "hand"},
                 {{3, 1, "it_door", 1}, "none"},
                 {{0, 0, "it_door", 1}, "none"},
                 {{0, 1, "it_door", 0}, "none"}};
    for (const auto& c : cases) {
        StateOf("it_door") = c.state;
        EXPECT_EQ(collect->CursorShapeForObject(Object("it_door")), c.shape) << c.state.counter;
    }
    // The key has no record at all, which counts as inactive. The lookup must not create one, or
    // merely hovering would change the saved state.
    EXPECT_EQ(collect->CursorShapeForObject(Object("it_key")), "none");
    EXPECT_EQ(Record().objects.count("it_key"), 0u) << "read without inserting";
}

TEST_F(CursorTest, TheHoverShapeBelongsToThePartOfTheScene)
{
    // Row 1 is the key. It has to change before Start, which writes the rows to the scene folder.
    data[1].kinds = {"ClickableObject", "HOInteractive"};
    Event("it_door", {Action(3)});
    Event("it_key", {Action(1)});
    // The door belongs to the ordinary part and the key to the hidden-object part. The key's shape
    // needs the record's kind to be 1; the strategy's own part alone hides the door's shape
    // without showing the key's.
    const struct {
        bool recordPart, ownPart;
        const char *door, *key;
    } cases[] = {{false, false, "glass", "none"},
                 {true, false, "none", "hand"},
                 {false, true, "none", "none"},
                 {true, true, "none", "hand"}};
    for (const auto& c : cases) {
        Record().kind = c.recordPart ? 1 : 0;
        // A new strategy for every round, so that a part begun by HiddenObjectPartBegin in one
        // case does not last into the next.
        Start();
        StateOf("it_door") = ObjectState{0, 1, "it_door", 1};
        StateOf("it_key") = ObjectState{0, 1, "it_key", 1};
        if (c.ownPart) Player().SendValue(ISpy::HiddenObjectPartBegin, CScreenValueData(0));
        collect->HoverCursor(Centre("it_door"));
        EXPECT_EQ(collect->GetCursorShape(), c.door) << c.recordPart << c.ownPart;
        collect->HoverCursor(Centre("it_key"));
        EXPECT_EQ(collect->GetCursorShape(), c.key) << c.recordPart << c.ownPart;
    }
}

TEST_F(CursorTest, AMoveShowsTheHoverShapeUnlessAPictureTravels)
{
    Start();
    StateOf("it_door") = ObjectState{0, 1, "it_door", 1};
    Event("it_door", {Action(4)});
    Move(Centre("it_door"));
    EXPECT_EQ(collect->GetCursorShape(), "glass");
    Move({900, 500});
    EXPECT_EQ(collect->GetCursorShape(), "none");
    SetCursor("locked_hand", false, Picture());
    // The door would give glass, as it did above, but a travelling picture keeps its own shape.
    Move(Centre("it_door"));
    EXPECT_EQ(collect->GetCursorShape(), "locked_hand");
    // Over the HUD with an item held the shape stays; without one it goes.
    Player().SetHeldItem("it_rope");
    Move({500, 700});
    EXPECT_EQ(collect->GetCursorShape(), "locked_hand");
    // The picture was never dropped by an event here, so it is the empty held item that lets the
    // HUD clear the shape.
    Player().SetHeldItem("");
    Move({500, 700});
    EXPECT_EQ(collect->GetCursorShape(), "none");
}

TEST_F(CursorTest, EnteringTheHudDropsTheShapeUnlessAnInventoryItemIsCarried)
{
    Start();
    ISpy::CScreenValueData item("locked_hand");
    item.Object2 = Picture();
    // Flag1 is what sets a carried inventory item apart, and the SetCursor helper never sets it,
    // so the event is built by hand. With it the shape survives HudPointerEnter; the plain hand
    // further down does not.
    item.Flag1 = true;
    Player().SendValue(ISpy::SetCursor, item);
    Player().SendValue(ISpy::HudPointerEnter, CScreenValueData());
    EXPECT_EQ(collect->GetCursorShape(), "locked_hand");
    Player().SendValue(ISpy::DropHeldItem, CScreenValueData());
    EXPECT_EQ(collect->GetCursorShape(), "none");
    EXPECT_FALSE(collect->GetCursorContainer()->GetPicture());
    SetCursor("hand", false);
    Player().SendValue(ISpy::HudPointerEnter, CScreenValueData());
    EXPECT_EQ(collect->GetCursorShape(), "none");
}

TEST_F(CursorTest, OverAnOpenInsetTheHighestActivePartGivesTheShape)
{
    Start();
    auto inset = InsetLookDouble::Create(Core::Rect(100, 900, 100, 600));
    struct Part {
        const char* name;
        Core::Rect area;
        int layer;
        bool active, shown;
        const char* shape;
    };
    // The parts overlap on purpose. At x 400 the low, high, tied and switched-off parts all lie
    // under the point, so layer, list order and activity each have a say in the result.
    const Part parts[] = {{"part_low", {100, 500, 100, 500}, 1, true, true, "glass"},
                          {"part_high", {300, 700, 100, 500}, 5, true, true, "hand"},
                          {"part_tie", {300, 700, 100, 500}, 5, true, false, "locked_hand"},
                          {"part_off", {100, 900, 100, 600}, 9, false, true, "sparkle"}};
    // The profile holds the state of the parts and the game data holds their events. Both are
    // filed under the name that OpenInset sends below, and the reference to the state is used
    // again after the loop.
    InsetState& state = Core::InsertKeyed(CProfileManager::Instance().GetCurrentProfile().insets, "insetBox");
    InsetDef& definition = Core::InsertKeyed(CGameData::Instance().insets, "insetBox");
    for (const Part& p : parts) {
        auto part = HudDouble::Create(p.area);
        // Widens the name character by character, which is enough for these ASCII names.
        part->SetName(std::wstring(p.name, p.name + std::char_traits<char>::length(p.name)));
        part->SetLayer(p.layer);
        inset->AddPart(p.name, part);
        Core::InsertKeyed(state.objects, p.name) = ObjectState{0, p.active, p.name, p.shown};
        // The first action 10 supplies the shape. The action 2 before it is passed over, and the
        // text later would show that the search went on too far.
        Core::InsertKeyed(definition.groups, p.name).items = {Action(2), Action(10, p.shape), Action(10, "later")};
    }
    // OpenInset gives the name and InsetOpened then delivers the control. The double sets no
    // player flag itself, so the test pushes it.
    Player().SendValue(ISpy::OpenInset, CScreenValueData("insetBox"));
    Player().SendValue(ISpy::InsetOpened, CScreenValueData(Core::THolder<Core::UI::CControlBase>(inset)));
    Player().PushFlags(16);
    // At x 200 just the low part is active, which gives glass. At x 400 the tied part on layer 5
    // wins but is not shown, so the shape is empty and does not fall back to the hand beneath. At
    // x 800 there is just the inactive part, which gives an empty shape as well.
    const struct {
        Core::Vector2 point;
        const char* shape;
    } cases[] = {{{200, 200}, "glass"}, {{400, 200}, ""}, {{800, 550}, ""}};
    for (const auto& c : cases) {
        collect->SetCursorShape("between", false);
        collect->HoverCursor(c.point);
        EXPECT_EQ(collect->GetCursorShape(), c.shape) << c.point.x;
    }
    // Once shown, the same winning part supplies its shape at the same point.
    state.objects["part_tie"].enabled = 1;
    collect->HoverCursor({400, 200});
    EXPECT_EQ(collect->GetCursorShape(), "locked_hand") << "the later part on a tie";
    // Outside the inset, or while an item is carried, the shape stays.
    collect->HoverCursor({950, 200});
    EXPECT_EQ(collect->GetCursorShape(), "locked_hand");
    SetCursor("hand", false);
    // This point gave glass in the loop, so hand staying put shows that the hover left the shape
    // alone.
    collect->HoverCursor({200, 200});
    EXPECT_EQ(collect->GetCursorShape(), "hand");
    Player().SendValue(ISpy::InsetClosed, CScreenValueData("insetBox"));
    // The test made the inset, so it also takes it apart, after the strategy has been told that it
    // closed.
    inset->Remove(false);
}

TEST_F(CursorTest, AfterLeaveTheOverlayHoldsNoCursorContainer)
{
    Start();
    // Holding the container here keeps it alive past LeaveStrategies, so its state can still be
    // checked.
    auto container = collect->GetCursorContainer();
    EXPECT_EQ(container->GetScene().Get(), Core::CDevice::Instance().GetOverlay().Get());
    EXPECT_EQ(container->GetLayer(), 1000000);
    SetCursor("locked_hand", false, Picture());
    EXPECT_EQ(Picture()->GetScene().Get(), Core::CDevice::Instance().GetOverlay().Get());
    // The overlay belongs to the device and not to the scene, so the container has to be taken off
    // it on leaving, and the picture has to be let go as well.
    Player().LeaveStrategies();
    EXPECT_FALSE(container->GetScene());
    EXPECT_FALSE(container->GetPicture());
    EXPECT_FALSE(Core::ParentContainerOf(*Picture()));
    EXPECT_NE(Picture()->GetScene().Get(), Core::CDevice::Instance().GetOverlay().Get());
}

} // namespace
} // namespace scenecollect
