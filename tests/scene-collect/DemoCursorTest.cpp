// The scene cursor and presses on the build's demo scene, played headless as the game screen feeds
// them: interactive items first, the collect strategy last.
#include "CollectFixture.h"
#include "anims/controls/Cursors.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "game/scene/InteractiveItemsStrategy.h"

namespace scenecollect {
namespace {

class DemoCursorTest : public CollectTest {
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        // A failure here ends SetUp, and the test framework then skips the test body. The base
        // SetUp has to run first, because it prepares the scenario and the profile.
        ASSERT_TRUE(UseDemoContent());
    }
    void StartDemo()
    {
        // The interactive strategy lands between the recorder and the collect strategy. The folder
        // comes from the demo content, so the fixture's layers and data are not written.
        StartStrategies("ProfessorsRoom_0", {ISpy::CInteractiveItemsStrategy::Create()});
        // The door opens once the first dialog ends; the key shows after the hidden-object part.
        Player().SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("intro_done"));
    }
    void ShowKey()
    {
        Player().SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("after_ProfessorsRoom_HO"));
        // The key does not show at once, so thirty frames pass with the pointer parked at one spot
        // before a test hovers over it.
        for (int i = 0; i < 30; ++i)
            Frame({900, 100});
    }
    // Runs a whole frame instead of posting a bare MouseMove, so the pointer takes the same way in
    // as during play.
    void HoverOver(Core::Vector2 point) { Frame({point.x, point.y}); }
    static HCURSOR SystemPointer()
    {
        return Core::CDevice::Instance().GetEngine()->System_GetStateHandle(SystemCursor);
    }
    template <class Look>
    static bool Shows()
    {
        return static_cast<bool>(Core::DynamicCast<Look>(Core::Input::GetInputManager().GetCursor()));
    }
    // A spot with nothing to press: a press here is answered as an empty click.
    static constexpr Core::Vector2 kFloor{300, 620};
};

TEST_F(DemoCursorTest, WithTheCustomCursorOffThePointerIsTheSystemsOwn)
{
    // Set before the player starts, so the first hover already goes by the system pointer.
    SetCustomCursor(false);
    StartDemo();
    HoverOver(Centre("it_door"));
    EXPECT_EQ(SystemPointer(), CursorHelp);
    HoverOver(kFloor);
    EXPECT_EQ(SystemPointer(), CursorArrow);
    HoverOver(Centre("it_box"));
    EXPECT_EQ(SystemPointer(), CursorHelp);
    ShowKey();
    HoverOver(Centre("it_key"));
    EXPECT_EQ(SystemPointer(), CursorHand);
    HoverOver(kFloor);
    EXPECT_EQ(SystemPointer(), CursorArrow);
    EXPECT_FALSE(Core::Input::GetInputManager().GetCursor());
}

TEST_F(DemoCursorTest, WithTheCustomCursorOnThePointerLooksChange)
{
    StartDemo();
    HoverOver(Centre("it_door"));
    EXPECT_TRUE(Shows<Anims::CCursorGlass>());
    HoverOver(kFloor);
    EXPECT_TRUE(Shows<Anims::CCursor>());
    ShowKey();
    HoverOver(Centre("it_key"));
    EXPECT_TRUE(Shows<Anims::CCursorHand1>());
}

TEST_F(DemoCursorTest, PressesOnTheFloorAndOnTheDoor)
{
    StartDemo();
    HoverOver(kFloor);
    // Hovering first and clearing afterwards keeps the posts of the move out of the comparison
    // below.
    posts->Clear();
    Frame({kFloor.x, kFloor.y, true});
    // Types is read directly and not through Answer, so the press itself, 3, is still at the
    // front.
    EXPECT_EQ(posts->Types(), (std::vector<int>{3, 9, 44}));
    Frame({kFloor.x, kFloor.y, false, true});
    EXPECT_TRUE(Sound().LoadAttempts().size() > 0);
    bool clicked = false;
    // Looks for part of the path, so the folder and the extension of the sound do not matter.
    for (const std::string& path : Sound().LoadAttempts())
        clicked = clicked || path.find("Click in empty space") != std::string::npos;
    EXPECT_TRUE(clicked);

    HoverOver(Centre("it_door"));
    posts->Clear();
    Frame({Centre("it_door").x, Centre("it_door").y, true});
    // Entry 0 is the press and entry 1 the first answer. With no answer, at throws and the test
    // fails instead of reading past the end.
    EXPECT_EQ(posts->Types().at(1), ISpy::InteractiveObjectActivated);
}

TEST_F(DemoCursorTest, AHeldPictureRidesWithThePointer)
{
    StartDemo();
    // An empty container is picture enough here. It never belonged to the scene, so it does not go
    // through Loose.
    auto picture = Core::CContainer::Create();
    ISpy::CScreenValueData held("locked_hand");
    held.Object2 = picture;
    held.Flag1 = true;
    Player().SendValue(ISpy::SetCursor, held);
    Frame({520, 410});
    EXPECT_FLOAT_EQ(collect->GetCursorContainer()->GetPosition().x, 520);
    EXPECT_FLOAT_EQ(collect->GetCursorContainer()->GetPosition().y, 410);
    EXPECT_EQ(Core::ParentContainerOf(*picture).Get(), collect->GetCursorContainer().Get());
    EXPECT_TRUE(Shows<Anims::CCursorHand2>());
    Player().SendValue(ISpy::DropHeldItem, ISpy::CScreenValueData());
    EXPECT_FALSE(Core::ParentContainerOf(*picture));
}

} // namespace
} // namespace scenecollect
