/*
 * Checks how scene objects move under the pointer: dragged by posted begin, move and end values,
 * or shoved aside by the bare pointer in drawer scenes. The tests fill `layers` and `data` before
 * Start, which builds the objects from them, then compare positions and layers. A layer entry
 * gives the top left corner and the size, while GetPosition returns the centre.
 */
#include "ScriptsFixture.h"
#include <cmath>

namespace scenescripts {
namespace {

class DragTest : public ScriptsTest {
protected:
    void SetUp() override
    {
        ScriptsTest::SetUp();
        // The layers 3, 5 and 7 leave gaps, so that moving an object by one can be told from
        // swapping two of them.
        layers = {{"a", "a.png", 3, 400, 300, 100, 40},
                  {"b", "b.png", 5, 600, 300, 40, 40},
                  {"c", "c.png", 7, 600, 500, 40, 40}};
        data = {{"a", {"ClickableObject", "DragableObject"}},
                {"b", {"ClickableObject", "DragableObject"}},
                {"c", {"ClickableObject", "DragableObject"}}};
    }
    // The offset is passed along as the position of the begin value. With the default of zero the
    // object's centre goes exactly to the pointer.
    void Grab(const std::string& name, Core::Vector2 offset = {0, 0})
    {
        ISpy::CScreenValueData data(Core::THolder<Core::CRefCount>(Object(name)));
        data.Position = offset;
        Player().SendValue(ISpy::DragBegin, data);
    }
    void MoveTo(float x, float y) { Player().SendValue(ISpy::DragMove, ISpy::CScreenValueData(x, y)); }
};

TEST_F(DragTest, ADraggedObjectKeepsInsideTheArea)
{
    Start();
    Grab("a");
    struct Case {
        float x, expected;
    };
    // The object is 100 wide, so its centre stops 50 short of the borders: 920 on the right for a
    // border at 970, 90 on the left for one at 40. In between it follows the pointer.
    for (const Case c : {Case{1000, 920}, Case{0, 90}, Case{500, 500}}) {
        MoveTo(c.x, 300);
        EXPECT_FLOAT_EQ(Object("a")->GetPosition().x, c.expected) << c.x;
    }
    MoveTo(500, 0);
    // With a height of 40 the centre stops 20 below the upper border at 65.
    EXPECT_FLOAT_EQ(Object("a")->GetPosition().y, 85);
    Player().SendValue(ISpy::DragEnd, ISpy::CScreenValueData(0.0f, 0.0f));
    EXPECT_FALSE(strategy->DragObject);
    MoveTo(700, 300); // nothing grabbed: nothing moves
    EXPECT_FLOAT_EQ(Object("a")->GetPosition().x, 500);
}

// The grabbed object takes the highest layer, 7, and those that were above it each step down by
// one: 5 becomes 4 and 7 becomes 6.
TEST_F(DragTest, GrabbingBringsTheObjectToTheFront)
{
    Start();
    Grab("a");
    EXPECT_EQ(Object("a")->GetLayer(), 7);
    EXPECT_EQ(Object("b")->GetLayer(), 4);
    EXPECT_EQ(Object("c")->GetLayer(), 6);
}

TEST_F(DragTest, TheBarePointerShovesNearObjectsInADrawerScene)
{
    const std::string drawer = "WheelhouseBridge_TopDrawer_HO_3";
    Scenario().Scene(drawer);
    layers = {{"near", "near.png", 3, 290, 300, 40, 40}, {"close", "close.png", 3, 200, 420, 40, 40}};
    data = {{"near", {"DragableObject"}}, {"close", {"DragableObject"}}};
    Start(drawer);
    // Copied before anything moves, as the shove is measured against these starting points.
    const Core::Vector2 nearStart = Object("near")->GetPosition();
    const Core::Vector2 closeStart = Object("close")->GetPosition();
    // The pointer 90 px left of "near", 20 px (under 30) from "close" in each axis.
    const Core::Vector2 pointer{nearStart.x - 90, nearStart.y};
    ASSERT_LT(std::abs(closeStart.x - pointer.x), 30.0f);
    ASSERT_LT(std::abs(closeStart.y - pointer.y), 150.0f);
    strategy->PushApart(pointer); // the button is up: nothing moves
    EXPECT_EQ(Object("near")->GetPosition().x, nearStart.x);
    Frame({pointer.x, pointer.y, true});
    // The pointer is level with the object and to its left, so the whole push of 3 goes to the
    // right and y stays as it was.
    EXPECT_FLOAT_EQ(Object("near")->GetPosition().x, nearStart.x + 3);
    EXPECT_FLOAT_EQ(Object("near")->GetPosition().y, nearStart.y);
    EXPECT_FLOAT_EQ(Object("close")->GetPosition().x, closeStart.x);
}

// The default scene is no drawer. The pointer comes to within 60 and 50 of the object, nearer than
// the 90 that moved one above, and still has no effect.
TEST_F(DragTest, PointerMovesElsewhereShoveNothing)
{
    Start();
    const Core::Vector2 start = Object("a")->GetPosition();
    Frame({start.x - 60, start.y, true});
    Frame({start.x - 50, start.y});
    EXPECT_EQ(Object("a")->GetPosition().x, start.x);
}

TEST_F(DragTest, AnObjectStoppedAtTheBorderShovesNothing)
{
    const std::string drawer = "WheelhouseBridge_TopDrawer_HO_6";
    Scenario().Scene(drawer);
    // "edge" sits against the right border; "beyond" lies within its reach but out of the pointer's.
    layers = {{"edge", "edge.png", 3, 930, 300, 40, 40}, {"beyond", "beyond.png", 3, 930, 335, 40, 40}};
    data = {{"edge", {"DragableObject"}}, {"beyond", {"DragableObject"}}};
    Start(drawer);
    const Core::Vector2 edge = Object("edge")->GetPosition();
    const Core::Vector2 beyond = Object("beyond")->GetPosition();
    // The pointer is at 810, 300. The centre of "edge" at 950, 320 is about 141 away and within
    // reach, that of "beyond" at 950, 355 about 150.4 and just outside.
    const Core::Vector2 pointer{edge.x - 140, edge.y - 20};
    ASSERT_GT(std::hypot(beyond.x - pointer.x, beyond.y - pointer.y), 150.0f);
    Frame({pointer.x, pointer.y, true});
    // Half the width of 20 puts the right side on the border at 970, so the object cannot give way
    // and must not pass the push on.
    EXPECT_FLOAT_EQ(Object("edge")->GetPosition().x, 950.0f);
    EXPECT_EQ(Object("beyond")->GetPosition().x, beyond.x);
    EXPECT_EQ(Object("beyond")->GetPosition().y, beyond.y);
}

} // namespace
} // namespace scenescripts
