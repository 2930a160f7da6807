/*
 * Feeds scripted frames to the headless engine and checks what the input manager makes of them:
 * listener calls, pointer position, the cursor object, controller states and pressed keys. Input
 * does one frame in a fixed order, and Move is a shorthand for frames that carry just a pointer
 * position. The listener writes keys and characters into one list, which makes their relative
 * order visible. The manager is not a member of the fixture, so subscriptions made in SetUp are
 * taken back in TearDown.
 */
#include "ControlsFixture.h"
#include "core2/Animation.h"
#include "core2/Scene.h"
#include <algorithm>

namespace controls_test {
namespace {

using Core::Input::GetInputManager;

class Listener {
public:
    std::vector<std::string> calls;
    // The prefix keeps keys and characters apart in the shared list: key 'A' is stored as "key 65"
    // and character 'a' as "char 97".
    void OnKey(Core::Input::Key key) { calls.push_back("key " + std::to_string(static_cast<int>(key))); }
    void OnChar(wchar_t c) { calls.push_back("char " + std::to_string(static_cast<int>(c))); }
};

class InputManagerTest : public ControlsTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the subscriptions below need its engine and input
        // manager in place.
        ControlsTest::SetUp();
        GetInputManager().GetKeyEvent() += Core::MakeDelegate(&listener, &Listener::OnKey);
        GetInputManager().GetCharEvent() += Core::MakeDelegate(&listener, &Listener::OnChar);
    }
    void TearDown() override
    {
        // The delegate is built again from the same object and method to match the one added. The
        // listener dies with the fixture, so a subscription left behind would point to a dead
        // object.
        GetInputManager().GetKeyEvent() -= Core::MakeDelegate(&listener, &Listener::OnKey);
        GetInputManager().GetCharEvent() -= Core::MakeDelegate(&listener, &Listener::OnChar);
        ControlsTest::TearDown();
    }
    void Input(const platform::FrameInput& input)
    {
        // The frame is advanced before the input is applied, so that the input belongs to the
        // frame which Update then reads.
        engine->AdvanceFrame();
        engine->ApplyInput(input);
        GetInputManager().Update();
    }
    void Move(float x, float y, std::optional<bool> over = std::nullopt)
    {
        platform::FrameInput input;
        input.mouseX = x;
        input.mouseY = y;
        // Left empty, this gives the engine no explicit answer on whether the pointer is inside
        // the window.
        input.mouseOver = over;
        Input(input);
    }

    Listener listener;
};

TEST_F(InputManagerTest, CharacterComesBeforeKey)
{
    platform::FrameInput input;
    input.key = 'A';
    input.chr = 'a';
    Input(input);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"char 97", "key 65"}));
}

TEST_F(InputManagerTest, NothingTypedCallsNoListener)
{
    Input({});
    platform::FrameInput input;
    // The code as a whole is not zero, but it becomes zero once cut to 16 bits and must then count
    // as no character.
    input.chr = 0x10000; // low 16 bits zero
    Input(input);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(InputManagerTest, MousePositionFromTheEngine)
{
    Move(12.5f, 40);
    EXPECT_EQ(GetInputManager().GetMousePosition(), Vector2(12.5f, 40));
    EXPECT_EQ(GetInputManager().GetMouseX(), 12.5f);
}

TEST_F(InputManagerTest, WindowedCursorFollowsTheInsideTest)
{
    engine->System_SetStateBool(Windowed, true);
    auto cursor = Core::CContainer::Create();
    GetInputManager().SetCursor(cursor);
    Move(30, 40, true);
    EXPECT_TRUE(cursor->IsVisible());
    // The system pointer is hidden exactly while the game's own cursor is shown, so the two flags
    // change together here.
    EXPECT_TRUE(engine->System_GetStateBool(HideMouse));
    EXPECT_EQ(cursor->GetPosition(), Vector2(30, 40));
    Move(-5, 40, false);
    EXPECT_FALSE(cursor->IsVisible());
    EXPECT_FALSE(engine->System_GetStateBool(HideMouse));
    Move(30, 40, true);
    EXPECT_TRUE(cursor->IsVisible());
}

TEST_F(InputManagerTest, FullScreenInsideTestIncludesTheEdges)
{
    engine->System_SetStateBool(Windowed, false);
    auto cursor = Core::CContainer::Create();
    GetInputManager().SetCursor(cursor);
    struct Case {
        float x, y;
        bool inside;
    };
    // The screen is 1024 by 768 with both borders included: (1024, 768) is inside, while half a
    // unit past the right or above the top is outside.
    for (const Case c : {Case{0, 0, true}, Case{1024, 768, true}, Case{1024.5f, 10, false}, Case{10, -0.5f, false}}) {
        // The engine is told that the pointer is not over the window, yet the first two cases
        // expect a visible cursor: in full screen the coordinates decide.
        Move(c.x, c.y, false);
        EXPECT_EQ(cursor->IsVisible(), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(engine->System_GetStateBool(HideMouse), c.inside);
    }
}

TEST_F(InputManagerTest, CursorGoesOnTheOverlay)
{
    auto plain = Core::CContainer::Create();
    GetInputManager().SetCursor(plain);
    EXPECT_EQ(plain->GetLayer(), 1000000);
    EXPECT_EQ(plain->GetScene(), Core::CDevice::Instance().GetOverlay());
    // A plain container has no timeline, so setting it as the cursor puts nothing on the updater's
    // list.
    EXPECT_EQ(Core::AnimationUpdater::Count(), 0u);

    auto anim = Core::CAnimation::Create();
    anim->SetLength(1);
    anim->SetEnd(1);
    anim->SetLoops(-1);
    // Playing before SetCursor puts the animation on the updater's list early, so the count below
    // would expose a second entry.
    anim->Play();
    GetInputManager().SetCursor(anim);
    // Setting a new cursor takes the previous one out of the overlay scene.
    EXPECT_FALSE(plain->GetScene());
    EXPECT_TRUE(Core::AnimationUpdater::Contains(anim.Get()));
    EXPECT_EQ(Core::AnimationUpdater::Count(), 1u); // listed once, though it was playing already
    EXPECT_EQ(GetInputManager().GetCursor(), anim);

    // Empties the record so that the RefreshPointer found below must come from clearing the
    // cursor.
    engine->ClearRecord();
    GetInputManager().SetCursor(nullptr);
    EXPECT_FALSE(Core::AnimationUpdater::Contains(anim.Get()));
    EXPECT_FALSE(anim->GetScene());
    EXPECT_FALSE(GetInputManager().GetCursor());
    EXPECT_NE(std::find(engine->Events().begin(), engine->Events().end(), "RefreshPointer"), engine->Events().end());
}

TEST_F(InputManagerTest, ControllersArePolledEveryFrame)
{
    ControllerState pressed;
    pressed.buttons[3] = 0x80;
    pressed.axes[0] = 1234;
    engine->SetControllers({pressed, std::nullopt});
    // Init runs again after each SetControllers call here, and the number of states follows: two
    // at first, then none.
    GetInputManager().Init();
    Input({});
    const auto& states = GetInputManager().GetControllerStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].buttons[3], 0x80);
    EXPECT_EQ(states[0].axes[0], 1234);
    // The controller without a state still keeps its slot, with its axes at zero, so the indices
    // of the others do not shift.
    EXPECT_EQ(states[1].axes[0], 0);
    engine->SetControllers({});
    GetInputManager().Init();
    EXPECT_TRUE(GetInputManager().GetControllerStates().empty());
}

TEST_F(InputManagerTest, KeyDownIsThisFramesPress)
{
    platform::FrameInput input;
    input.pressed = {'Q'};
    Input(input);
    EXPECT_TRUE(GetInputManager().IsKeyDown(static_cast<Core::Input::Key>('Q')));
    // An empty frame is enough to end the press; no release has to be sent.
    Input({});
    EXPECT_FALSE(GetInputManager().IsKeyDown(static_cast<Core::Input::Key>('Q')));
}

} // namespace
} // namespace controls_test
