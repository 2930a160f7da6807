// What presses, moves and releases over the scene mean.
#include "CollectFixture.h"

using namespace ISpy;

namespace scenecollect {
namespace {

using ISpy::CScreenValueData;

class PressTest : public CollectTest {};

TEST_F(PressTest, TheStrategyListensToItsFifteenTypesInOrder)
{
    Start();
    // The list is compared with its order, so moving a type fails this test just as adding or
    // removing one does.
    const std::list<ISpy::ScreenValueType> types = collect->GetValueTypes();
    EXPECT_EQ(std::vector<int>(types.begin(), types.end()),
              (std::vector<int>{3, 29, 42, 56, 11, 9, 22, 44, 60, 61, 62, 30, 34, 52, 37}));
}

TEST_F(PressTest, TheDarkSceneIsTooDarkBeyondTheLanternsReach)
{
    // Layer, row and scene are added before Start, which writes the folder and loads the objects
    // from it.
    layers.push_back({"it_lantern", "it_lantern.png", 1, 300, 500, 20, 20});
    data.push_back({"it_lantern", {"ClickableObject"}});
    Scenario().Scene("ReciprocatingEngineRoom_1", 0);
    Start("ReciprocatingEngineRoom_1");
    // The reach is measured from the object's position and not from the middle of its picture, so
    // the offsets below start here.
    const Core::Vector2 lantern = Object("it_lantern")->GetPosition();
    // The reach includes its limit: at 150 pixels the press is an ordinary empty click, and at
    // 150.01 the single answer is the script event that says too_dark.
    const struct {
        float dx;
        std::vector<int> answer;
    } cases[] = {{150.0f, {9, 44}}, {150.01f, {49}}};
    for (const auto& c : cases)
        EXPECT_EQ(Press({lantern.x + c.dx, lantern.y}), c.answer) << c.dx;
    EXPECT_EQ(posts->Last(ISpy::ScriptEvent)->data.Text, "too_dark");
    // Whatever lies under the pointer: the door is far away too.
    StateOf("it_door").present = 1;
    EXPECT_EQ(Press(Centre("it_door")), (std::vector<int>{49}));
}

TEST_F(PressTest, TheDarkSceneIsLitByTheLampOrWithoutALantern)
{
    Scenario().Scene("ReciprocatingEngineRoom_1", 0);
    Start("ReciprocatingEngineRoom_1");
    EXPECT_EQ(Press({1000, 50}), (std::vector<int>{9, 44})) << "no lantern: nothing to measure from";
    layers.push_back({"it_lantern", "it_lantern.png", 1, 300, 500, 20, 20});
    data.push_back({"it_lantern", {"ClickableObject"}});
    // Writes the folder again, now with a lantern, and makes a new strategy. The lamp has to be
    // switched on after this, since it belongs to the strategy that got the event.
    Start("ReciprocatingEngineRoom_1");
    SetCursor("rec_lamp", true);
    EXPECT_EQ(Press({1000, 50}), (std::vector<int>{9, 44})) << "the lamp lights the way";
}

TEST_F(PressTest, AWantedObjectIsTakenAnUnwantedDragableOneDragged)
{
    data[2].kinds.push_back("DragableObject");
    Start();
    auto cup = Object("im_cup");
    // Collected false marks the cup as wanted. It is set on the loaded object, so it has to follow
    // Start.
    cup->Collected = false;
    EXPECT_EQ(Press(Centre("im_cup")), (std::vector<int>{4}));
    EXPECT_FALSE(collect->IsDragging());

    cup->Collected = true;
    // Pressing off the middle gives the grip offset a value of its own, which the drag has to
    // carry as the point minus the object's position.
    const Core::Vector2 point = Centre("im_cup") + Core::Vector2{3, 4};
    EXPECT_EQ(Press(point), (std::vector<int>{57}));
    EXPECT_TRUE(collect->IsDragging());
    // A reference into the recorder. It has to be read before the next Press, Move or Release,
    // because those clear the recorder first.
    const auto& begin = posts->Last(ISpy::DragBegin)->data;
    EXPECT_EQ(begin.Object.Get(), cup.Get());
    EXPECT_FLOAT_EQ(begin.Position.x, point.x - cup->GetPosition().x);
    EXPECT_FLOAT_EQ(begin.Position.y, point.y - cup->GetPosition().y);
    EXPECT_EQ(Move({700, 300}), (std::vector<int>{58}));
    EXPECT_EQ(Release({700, 300}), (std::vector<int>{59}));
    EXPECT_FALSE(collect->IsDragging());
}

TEST_F(PressTest, AnUnwantedGameObjectIsUnlisted)
{
    Start();
    EXPECT_EQ(Press(Centre("im_cup")), (std::vector<int>{11, 44}));
}

TEST_F(PressTest, AWantedInteractiveObjectActsOnlyWhenActive)
{
    data[2].kinds.push_back("InteractiveObject");
    Start();
    Object("im_cup")->Collected = false;
    // A wanted object without an active record answers nothing at all, not even with an empty
    // click.
    EXPECT_TRUE(Press(Centre("im_cup")).empty());
    EXPECT_EQ(Record().objects.count("im_cup"), 0u) << "read without inserting";
    StateOf("im_cup").present = 1;
    // The activation, 6, comes before the taking, 4.
    EXPECT_EQ(Press(Centre("im_cup")), (std::vector<int>{6, 4}));
}

TEST_F(PressTest, InteractiveObjectsActInTheirOwnPartOfTheScene)
{
    data[0].kinds = {"ClickableObject", "InteractiveObject"};
    data[1].kinds = {"ClickableObject", "HOInteractive"};
    const struct {
        const char* object;
        bool hiddenObjectPart;
        bool activated;
    } cases[] = {{"it_door", false, true}, {"it_door", true, false}, {"it_key", false, false}, {"it_key", true, true}};
    for (const auto& c : cases) {
        // No state record is made in this test, so an object that is merely interactive is
        // activated without one, unlike the wanted cup above. Starting again also resets the part
        // for the next case.
        Start();
        // The event alone is enough to make the key react to a press, although the hover shape of
        // such an object needs the record's kind.
        if (c.hiddenObjectPart) Player().SendValue(ISpy::HiddenObjectPartBegin, CScreenValueData(0));
        const std::vector<int> answer = Press(Centre(c.object));
        EXPECT_EQ(answer.front() == ISpy::InteractiveObjectActivated, c.activated) << c.object << c.hiddenObjectPart;
        if (!c.activated) {
            // A refused object still travels with the empty click, whereas a press on bare floor
            // carries none.
            EXPECT_EQ(posts->Last(ISpy::EmptyClick)->data.Object.Get(), Object(c.object).Get());
        }
    }
}

TEST_F(PressTest, TheRecordsHiddenObjectPartActivatesHOInteractiveObjects)
{
    data[1].kinds = {"ClickableObject", "HOInteractive"};
    // The record alone opens the hidden-object part; no HiddenObjectPartBegin is sent here.
    Record().kind = 1;
    Start();
    EXPECT_EQ(Press(Centre("it_key")), (std::vector<int>{6}));
}

TEST_F(PressTest, AnEmptyPressIsAnEmptyClickThatDropsTheHeldItem)
{
    Start();
    EXPECT_EQ(Press({900, 500}), (std::vector<int>{9, 44}));
    EXPECT_FALSE(posts->Last(ISpy::EmptyClick)->data.Object);
    Player().SetHeldItem("it_rope");
    EXPECT_EQ(Press({900, 500}), (std::vector<int>{67, 54, 9, 44}));
    EXPECT_EQ(posts->Last(ISpy::PlayerRemark)->data.Text, "incorrectspot");
    EXPECT_EQ(posts->Last(ISpy::ShowTutorial)->data.Text, "ClickandDrag");
    // An item named rope brings the same answer without 54, so the name of the held item decides
    // whether that post is made.
    Player().SetHeldItem("rope");
    EXPECT_EQ(Press({900, 500}), (std::vector<int>{67, 9, 44}));
}

TEST_F(PressTest, AHeldItemIsDraggedOnlyBeyondThirtyPixels)
{
    Start();
    Player().SetHeldItem("it_rope");
    // The limit itself does not count as dragged: a release at 30 pixels answers nothing, and at
    // 30.01 it counts as a failed use. That answer lacks the 9 that a press on the floor brings.
    const struct {
        float dx;
        std::vector<int> release;
    } cases[] = {{30.0f, {}}, {30.01f, {67, 54, 44}}};
    for (const auto& c : cases) {
        // The press sets the point from which the distance is measured, so each round needs its
        // own.
        Press({900, 300});
        Move({900 + c.dx, 300});
        EXPECT_EQ(collect->IsDraggedFar(), c.dx > 30) << c.dx;
        EXPECT_EQ(Release({900 + c.dx, 300}), c.release) << c.dx;
    }
}

TEST_F(PressTest, AHeldItemReleasedOnAnInteractiveObjectActivatesIt)
{
    Start();
    Player().SetHeldItem("it_rope");
    Press({900, 300});
    Move(Centre("it_door"));
    // The way from x 900 to the door is far beyond 30 pixels, so the release counts as using the
    // item. Afterwards the far mark is cleared, ready for the next press.
    EXPECT_EQ(Release(Centre("it_door")), (std::vector<int>{6}));
    EXPECT_FALSE(collect->IsDraggedFar());
}

TEST_F(PressTest, OfTwoNearTargetsThePickTakesTheLaterTheHighlightTheEarlier)
{
    // Brings the key next to the door, so that one spot can be near both targets.
    layers[1].x = 300;
    layers.push_back({"it_rope", "it_rope.png", 5, 0, 0, 20, 20});
    Start();
    StateOf("it_door").present = 1;
    StateOf("it_key").present = 1;
    auto picture = Loose(Object("it_rope"));
    SetCursor("locked_hand", false, picture);
    // The event's own object is the held item, and the targets follow in the Objects list. Their
    // order there is what decides between two near ones.
    ISpy::CScreenValueData targets{Core::THolder<Core::CRefCount>(Object("it_rope"))};
    for (const char* name : {"it_door", "it_key"})
        targets.Objects.push_back(Core::THolder<ISpy::CScreenValueData>(
            new ISpy::CScreenValueData(Core::THolder<Core::CRefCount>(Object(name)))));
    Player().SendValue(ISpy::HeldItemTargets, targets);
    // Half way between the two: both within 70 pixels.
    const Core::Vector2 between = (Centre("it_door") + Centre("it_key")) * 0.5f;
    // Guards the layout: with less than 140 between the middles, the point half way is less than
    // 70 from either along x.
    ASSERT_LT(Centre("it_key").x - Centre("it_door").x, 140);
    // The picture is a child of the container, so its own position is subtracted to make it land
    // on the chosen point.
    collect->GetCursorContainer()->SetPosition(between - picture->GetPosition());
    EXPECT_EQ(collect->PickObject({0, 0}).Get(), Object("it_key").Get()) << "the point is not used";
    // The highlight shows the door at full alpha and makes the picture invisible, as if the item
    // were already in place. Passing true below undoes both.
    collect->UpdateUseHighlight(false);
    EXPECT_TRUE(Object("it_door")->IsVisible());
    EXPECT_FLOAT_EQ(Object("it_door")->GetAlpha(), 1);
    EXPECT_FALSE(Object("it_key")->IsVisible());
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 0);
    collect->UpdateUseHighlight(true);
    EXPECT_FALSE(Object("it_door")->IsVisible());
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 1);
}

TEST_F(PressTest, AMaskedTargetHighlightsTheObjectItCovers)
{
    layers.push_back({"it_rope", "it_rope.png", 5, 0, 0, 20, 20});
    Start();
    // The record goes by the mask's name, not the door's, since the mask is the target that is
    // sent.
    StateOf("it_door_mask").present = 1;
    auto door = Object("it_door");
    // The silhouette laid over the door, as the interactive strategy makes it.
    auto mask = CISpyGameObject::Create();
    auto outline = Core::CContainer::Create();
    // The mask gets the door's picture parts in a container of its own, so it has the same outline
    // while the door keeps its visual.
    outline->CopyChildrenFrom(*door->GetVisual());
    mask->SetVisual(outline);
    mask->AddChild(outline);
    mask->SetObjectName("it_door_mask");
    mask->SetPosition(door->GetPosition());
    mask->HasMask = true;
    Player().GetSceneAnimation()->AppendObject(mask);
    auto picture = Loose(Object("it_rope"));
    SetCursor("locked_hand", false, picture);
    ISpy::CScreenValueData targets{Core::THolder<Core::CRefCount>(picture)};
    targets.Objects.push_back(
        Core::THolder<ISpy::CScreenValueData>(new ISpy::CScreenValueData(Core::THolder<Core::CRefCount>(mask))));
    Player().SendValue(ISpy::HeldItemTargets, targets);
    // Hidden first, so that finding the door visible afterwards proves the highlight reached it
    // through the mask.
    door->SetVisible(false);
    collect->GetCursorContainer()->SetPosition(Centre("it_door") - picture->GetPosition());
    // The pointer is far from the door. The move merely triggers the check, which goes by where
    // the picture hangs.
    Move({900, 300});
    EXPECT_TRUE(door->IsVisible());
    EXPECT_TRUE(mask->IsVisible()) << "the mask itself is left alone";
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 0);
}

TEST_F(PressTest, ASecondTargetListAddsToTheFirstUntilTheItemIsDropped)
{
    Start();
    // One event per target, with the same held item both times. If the second list replaced the
    // first, the size below would be 1.
    for (const char* name : {"it_door", "it_key"}) {
        ISpy::CScreenValueData targets{Core::THolder<Core::CRefCount>(Object("im_cup"))};
        targets.Objects.push_back(Core::THolder<ISpy::CScreenValueData>(
            new ISpy::CScreenValueData(Core::THolder<Core::CRefCount>(Object(name)))));
        Player().SendValue(ISpy::HeldItemTargets, targets);
    }
    EXPECT_EQ(collect->GetUseTargets().size(), 2u);
    Player().SendValue(ISpy::DropHeldItem, CScreenValueData());
    EXPECT_TRUE(collect->GetUseTargets().empty());
}

TEST_F(PressTest, AnOpenInsetStopsPressesAndReleasesAndTheLamp)
{
    Start();
    SetCursor("rec_lamp", true);
    Frame({500, 300});
    const Core::Vector2 lamp = collect->GetLampLight()->GetPosition();
    EXPECT_FLOAT_EQ(lamp.x, 500);
    // Each flag is pushed alone and popped again, so every one of them is shown to be enough to
    // stop presses and releases.
    for (std::uint32_t flag : {16u, 64u, 256u}) {
        Player().PushFlags(flag);
        EXPECT_TRUE(Press({900, 500}).empty()) << flag;
        EXPECT_TRUE(Release({900, 500}).empty()) << flag;
        Player().PopFlags(flag);
    }
    // While the flag is set the lamp stays at 500 although the pointer is at 600. After the pop it
    // follows the next frame to 610.
    Player().PushFlags(16);
    Frame({600, 350});
    EXPECT_FLOAT_EQ(collect->GetLampLight()->GetPosition().x, 500);
    Player().PopFlags(16);
    Frame({610, 350});
    EXPECT_FLOAT_EQ(collect->GetLampLight()->GetPosition().x, 610);
}

TEST_F(PressTest, TheCheatTakesTheNextWantedObject)
{
    data[2].kinds.push_back("HOInteractive");
    Start();
    Object("im_cup")->Collected = false;
    EXPECT_TRUE(Answer(ISpy::CheatSolve, CScreenValueData()).empty()) << "inactive";
    // The cheat goes by the same active record as a press, and its answer has the same order,
    // activation before taking.
    StateOf("im_cup").present = 1;
    EXPECT_EQ(Answer(ISpy::CheatSolve, CScreenValueData()), (std::vector<int>{6, 4}));
    // With this flag pushed the cheat answers nothing, although the cup's record is still active.
    Player().PushFlags(4);
    EXPECT_TRUE(Answer(ISpy::CheatSolve, CScreenValueData()).empty());
}

} // namespace
} // namespace scenecollect
