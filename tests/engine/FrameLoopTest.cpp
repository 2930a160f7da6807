/*
 * Runs the engine's frame loop without a window and checks what the callbacks see in each frame. A
 * test queues input and deltas and sets a frame limit, then System_Start calls Frame and Render,
 * which write into the shared seen record for the test to compare. Everything has to be queued
 * before System_Start, which returns once the loop has ended.
 */
#include "EngineFixture.h"
#include "platform/EngineKeys.h"

namespace {

// The callbacks are plain functions without a context argument, so they leave their results in one
// global of this type. Entry i of each list belongs to frame i.
struct Seen {
    int frames = 0;
    int renders = 0;
    // Frame counts from 1 before comparing, so the default 0 never matches and only the frame
    // limit ends the loop.
    int stopAt = 0;
    std::vector<int> keys, chars, keysAgain, charsAgain;
    std::vector<float> deltas;
    std::vector<bool> leftDown, leftHeld, leftUp;
};
Seen seen;

// Reads key and character twice, to show that reading does not use them up within a frame.
// Returning true ends the loop.
bool Frame()
{
    EngineInterface* e = hgeCreate(ENGINE_VERSION);
    ++seen.frames;
    seen.keys.push_back(e->Input_GetKey());
    seen.chars.push_back(e->Input_GetChar());
    seen.keysAgain.push_back(e->Input_GetKey());
    seen.charsAgain.push_back(e->Input_GetChar());
    seen.deltas.push_back(e->Timer_GetDelta());
    seen.leftDown.push_back(e->Input_KeyDown(KeyLButton));
    seen.leftHeld.push_back(e->Input_GetKeyState(KeyLButton));
    seen.leftUp.push_back(e->Input_KeyUp(KeyLButton));
    // Balances the hgeCreate above, which adds a reference on each call.
    e->Release();
    return seen.frames == seen.stopAt;
}

bool Render()
{
    ++seen.renders;
    return false;
}

class FrameLoopTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The record outlives a test, so it is emptied before the callbacks can run again.
        seen = Seen{};
        engine->System_SetStateFunc(FrameFunc, &Frame);
        engine->System_SetStateFunc(RenderFunc, &Render);
        ASSERT_TRUE(engine->System_Initiate());
    }
};

TEST_F(FrameLoopTest, EndsWhenTheFrameCallbackReturnsTrue)
{
    seen.stopAt = 3;
    engine->SetFrameLimit(100);
    EXPECT_TRUE(engine->System_Start());
    EXPECT_EQ(seen.frames, 3);
    EXPECT_EQ(seen.renders, 2); // the last frame asked to stop before drawing
}

TEST_F(FrameLoopTest, RunsAtMostTheFrameLimit)
{
    engine->SetFrameLimit(5);
    EXPECT_TRUE(engine->System_Start());
    EXPECT_EQ(seen.frames, 5);
    EXPECT_EQ(seen.renders, 5);
}

TEST_F(FrameLoopTest, NeedsAFrameCallback)
{
    // SetUp has already installed a callback, so it must be taken away to reach the refusal.
    engine->System_SetStateFunc(FrameFunc, nullptr);
    EXPECT_FALSE(engine->System_Start());
    EXPECT_STRNE(engine->System_GetErrorMessage(), "");
}

TEST_F(FrameLoopTest, OneKeyAndOneCharacterPerFrameStableWithinTheFrame)
{
    platform::FrameInput first;
    first.key = KeyA;
    first.chr = 'a';
    platform::FrameInput second;
    second.key = KeyEnter;
    engine->QueueInput(first);
    engine->QueueInput(second);
    engine->SetFrameLimit(3);
    engine->System_Start();
    // Two inputs are queued for three frames. The second has no character and the third frame has
    // no input at all, and both read as 0.
    EXPECT_EQ(seen.keys, (std::vector<int>{KeyA, KeyEnter, 0}));
    EXPECT_EQ(seen.chars, (std::vector<int>{'a', 0, 0}));
    EXPECT_EQ(seen.keysAgain, seen.keys);
    EXPECT_EQ(seen.charsAgain, seen.chars);
}

TEST_F(FrameLoopTest, ButtonEdgesAndHeldState)
{
    platform::FrameInput press;
    press.pressed = {KeyLButton};
    press.mouseX = 100.f;
    press.mouseY = 200.f;
    platform::FrameInput nothing;
    platform::FrameInput release;
    release.released = {KeyLButton};
    // One input is used up per frame. A press is an edge in frame 1 only, yet the button stays
    // held through the empty frame 2 until the release in frame 3.
    for (const auto& input : {press, nothing, release, nothing})
        engine->QueueInput(input);
    engine->SetFrameLimit(4);
    engine->System_Start();
    EXPECT_EQ(seen.leftDown, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(seen.leftHeld, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(seen.leftUp, (std::vector<bool>{false, false, true, false}));
    float x = 0, y = 0;
    engine->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 100.f); // the pointer stays where the last frame left it
    EXPECT_EQ(y, 200.f);
}

TEST_F(FrameLoopTest, ScriptedDeltasThenTheDefault)
{
    engine->QueueDeltas({0.5f, 0.25f});
    engine->SetDefaultDelta(0.1f);
    engine->SetFrameLimit(3);
    engine->System_Start();
    EXPECT_EQ(seen.deltas, (std::vector<float>{0.5f, 0.25f, 0.1f}));
    // The rate follows the last delta: 1 / 0.1 = 10.
    EXPECT_EQ(engine->Timer_GetFPS(), 10);
}

TEST_F(EngineTest, ControllersAreScripted)
{
    ControllerState pad;
    pad.axes[0] = 500;
    pad.buttons[3] = 0x80;
    // The second entry is a controller that is counted but cannot be read.
    engine->SetControllers({pad, std::nullopt});
    EXPECT_EQ(engine->Input_GetControllerCount(), 2);
    ControllerState state;
    ASSERT_TRUE(engine->Input_GetControllerState(0, &state));
    EXPECT_EQ(state.axes[0], 500);
    EXPECT_EQ(state.buttons[3], 0x80);
    EXPECT_FALSE(engine->Input_GetControllerState(1, &state));
    // The failed read clears the caller's state, which still held 500 from controller 0.
    EXPECT_EQ(state.axes[0], 0);
    EXPECT_FALSE(engine->Input_GetControllerState(2, &state));
}

} // namespace
