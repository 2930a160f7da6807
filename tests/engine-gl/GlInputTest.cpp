/*
 * Posts artificial key, text, mouse, window and controller input to the platform layer, runs the
 * engine for a few frames and checks what the game would read. Most reads happen inside the frame
 * callback, because posted events are taken in as the loop runs and a press or release edge lasts
 * one frame. The callback stores its readings in locals, which are compared once the loop has
 * returned. Input posted from within a frame is seen by the next one, and some tests rely on that
 * order. Callbacks handed to the engine are plain functions, so what they record lies in static
 * data that the tests reset.
 */
#include "support/FrameRunner.h"
#include "support/GlFixture.h"

#include "platform/gl/GlTestEvents.h"

namespace enginegl {
namespace {

using platform::gl::PostKey;

// The name goes to PostKey and the code is what the engine must report for it: "=" is posted and
// 187 is read.
struct KeyCase {
    const char* name;
    int code;
};

class GlKeyTest : public GlEngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GlKeyTest, KeysArriveAsTheGamesVirtualKeyCodes)
{
    const KeyCase& c = GetParam();
    // A refused name ends the case here, so the checks below speak of the code mapping alone.
    ASSERT_TRUE(PostKey(c.name, true));
    // -1 is none of the expected codes, so a callback that never ran fails the comparison.
    int key = -1;
    bool down = false, held = false;
    FrameRunner::Run(engine, 1, [&](int) {
        key = engine->Input_GetKey();
        down = engine->Input_KeyDown(c.code);
        held = engine->Input_GetKeyState(c.code);
    });
    EXPECT_EQ(key, c.code);
    EXPECT_TRUE(down);
    EXPECT_TRUE(held);
}

INSTANTIATE_TEST_SUITE_P(Keys, GlKeyTest,
                         ::testing::Values(KeyCase{"A", 65}, KeyCase{"Z", 90}, KeyCase{"0", 48}, KeyCase{"9", 57},
                                           KeyCase{"Backspace", 8}, KeyCase{"Return", 13}, KeyCase{"Escape", 27},
                                           KeyCase{"End", 35}, KeyCase{"Home", 36}, KeyCase{"Left", 37},
                                           KeyCase{"Up", 38}, KeyCase{"Right", 39}, KeyCase{"Down", 40},
                                           KeyCase{"Delete", 46}, KeyCase{"=", 187}, KeyCase{"-", 189},
                                           KeyCase{"`", 192}, KeyCase{"F1", 112}, KeyCase{"F12", 123}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // A test name takes letters, digits and underscores, which rules out
                             // key names such as "=". The code serves instead (Code187), so two
                             // cases with the same code would clash.
                             return "Code" + std::to_string(info.param.code);
                         });

TEST_F(GlEngineTest, KeyEdgesHeldStateAndOneKeyPerFrame)
{
    // Both presses are waiting when frame 0 begins. Input_GetKey hands them out one per frame in
    // the order posted: 37 first, then 39.
    PostKey("Left", true);
    PostKey("Right", true);
    struct Seen {
        int key;
        bool leftDown, leftUp, leftHeld;
    };
    std::vector<Seen> seen;
    FrameRunner::Run(engine, 4, [&](int frame) {
        // Frame 1 has already taken its events, so it still reads Left as held; the release shows
        // in frame 2.
        if (frame == 1) PostKey("Left", false);
        // Asked twice: the answers stay the same within the frame.
        EXPECT_EQ(engine->Input_GetKey(), engine->Input_GetKey());
        seen.push_back({engine->Input_GetKey(), engine->Input_KeyDown(37), engine->Input_KeyUp(37),
                        engine->Input_GetKeyState(37)});
    });
    // The checks below index seen, so a shorter run has to stop here.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].key, 37);
    EXPECT_TRUE(seen[0].leftDown && seen[0].leftHeld && !seen[0].leftUp);
    EXPECT_EQ(seen[1].key, 39); // the second key of frame 0 waited for frame 1
    EXPECT_TRUE(!seen[1].leftDown && seen[1].leftHeld);
    // Both presses are used up, and the release that arrives in this frame does not count as a
    // key, so the answer is 0.
    EXPECT_EQ(seen[2].key, 0);
    EXPECT_TRUE(seen[2].leftUp && !seen[2].leftHeld);
    EXPECT_FALSE(seen[3].leftUp);
}

TEST_F(GlEngineTest, TypedTextArrivesAsUtf16OneCharacterPerFrame)
{
    platform::gl::PostText("h\xC3\xA9\xF0\x9F\x98\x80"); // h, e acute, a character beyond 16 bits
    // Backspace is posted as a key and yet comes out of the character queue as 8, in its place
    // behind the text.
    PostKey("Backspace", true);
    std::vector<int> chars;
    // Four UTF-16 units, the Backspace and one frame with an empty queue make six frames. The last
    // character of the text takes two of them, as the surrogates 0xD83D and 0xDE00.
    FrameRunner::Run(engine, 6, [&](int) { chars.push_back(engine->Input_GetChar()); });
    EXPECT_EQ(chars, (std::vector<int>{'h', 0xE9, 0xD83D, 0xDE00, 8, 0}));
}

TEST_F(GlEngineTest, MouseButtonsAreKeysAndThePointerIsInGamePixels)
{
    if (!Offscreen()) GTEST_SKIP() << "a real display moves the pointer and the focus by itself";
    platform::gl::PostMouseButton(1, true, 100, 200);
    platform::gl::PostMouseButton(3, true, 100, 200);
    float x = 0, y = 0;
    bool leftDown = false, rightHeld = false, leftUp = false;
    int key = -1;
    FrameRunner::Run(engine, 2, [&](int frame) {
        if (frame == 0) {
            engine->Input_GetMousePos(&x, &y);
            leftDown = engine->Input_KeyDown(1);
            // The posted button 3 is read as key code 2, while button 1 keeps code 1.
            rightHeld = engine->Input_GetKeyState(2);
            key = engine->Input_GetKey();
            // Posted from inside frame 0 so that the press and the release fall into different
            // frames and each edge can be seen.
            platform::gl::PostMouseButton(1, false, 100, 200);
        } else {
            leftUp = engine->Input_KeyUp(1);
        }
    });
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(y, 200);
    EXPECT_TRUE(leftDown);
    EXPECT_TRUE(rightHeld);
    EXPECT_TRUE(leftUp);
    EXPECT_EQ(key, 0); // buttons are no keyboard keys
}

// The engine takes bare function pointers without a user argument, so the counts are static. They
// outlive a test, and each test sets the ones it reads back to zero first.
struct CallbackLog {
    static inline int exits = 0, lost = 0, gained = 0;
    static inline bool exitAnswer = false;
    // The comma counts the call and then returns exitAnswer: true lets the loop end, false keeps
    // it running.
    static bool Exit() { return ++exits, exitAnswer; }
    static bool Lost() { return ++lost, false; }
    static bool Gained() { return ++gained, false; }
};

TEST_F(GlEngineTest, CloseRequestAsksTheGameAndNeverClosesByItself)
{
    CallbackLog::exits = 0;
    CallbackLog::exitAnswer = false;
    engine->System_SetStateFunc(ExitFunc, &CallbackLog::Exit);
    platform::gl::PostWindowEvent(platform::gl::WindowEventKind::Close);
    int frames = 0;
    EXPECT_TRUE(FrameRunner::Run(engine, 3, [&](int) { ++frames; }));
    // One request gives one question, although three frames ran: a refused request is used up and
    // not asked again.
    EXPECT_EQ(CallbackLog::exits, 1);
    EXPECT_EQ(frames, 3); // the loop went on
    EXPECT_NE(engine->System_GetStateHandle(WindowHandle), 0u);

    CallbackLog::exitAnswer = true; // the game agrees: the loop ends before the next frame
    platform::gl::PostWindowEvent(platform::gl::WindowEventKind::Close);
    frames = 0;
    // Run also returns true when the loop ends before its first frame, so the frame count is what
    // shows that the game's answer was followed.
    EXPECT_TRUE(FrameRunner::Run(engine, 3, [&](int) { ++frames; }));
    EXPECT_EQ(frames, 0);
}

TEST_F(GlEngineTest, TheSystemsRequestToEndStopsTheLoopWithoutAsking)
{
    CallbackLog::exits = 0;
    // Were the game asked, it would refuse. The loop ending all the same shows that this event
    // does not depend on the answer.
    CallbackLog::exitAnswer = false;
    engine->System_SetStateFunc(ExitFunc, &CallbackLog::Exit);
    platform::gl::PostWindowEvent(platform::gl::WindowEventKind::SystemQuit);
    int frames = 0;
    EXPECT_TRUE(FrameRunner::Run(engine, 3, [&](int) { ++frames; }));
    EXPECT_EQ(frames, 0); // System_Start returned, so the game can shut down and save
    EXPECT_EQ(CallbackLog::exits, 0);
}

TEST_F(GlEngineTest, FocusCallbacksFollowTheWindowsFocus)
{
    if (!Offscreen()) GTEST_SKIP() << "a real display moves the pointer and the focus by itself";
    CallbackLog::lost = CallbackLog::gained = 0;
    engine->System_SetStateFunc(FocusLostFunc, &CallbackLog::Lost);
    engine->System_SetStateFunc(FocusGainFunc, &CallbackLog::Gained);
    using platform::gl::WindowEventKind;
    platform::gl::PostWindowEvent(WindowEventKind::FocusLost);
    platform::gl::PostWindowEvent(WindowEventKind::FocusLost); // no change: no second call
    // The callbacks are called while the loop runs, so posted focus events need a run before the
    // counts can change.
    FrameRunner::Run(engine, 1, [](int) {});
    EXPECT_EQ(CallbackLog::lost, 1);
    EXPECT_EQ(CallbackLog::gained, 0);
    platform::gl::PostWindowEvent(WindowEventKind::FocusGained);
    FrameRunner::Run(engine, 1, [](int) {});
    EXPECT_EQ(CallbackLog::gained, 1);
}

struct DrawOnFocusLoss {
    static bool Lost()
    {
        // A screen that draws and presents once, outside the render callback.
        EngineInterface* e = hgeCreate(ENGINE_VERSION);
        // The callback gets no engine pointer, so it fetches the interface itself and gives its
        // reference back with Release before it returns.
        e->Gfx_BeginScene();
        e->Gfx_Clear(0xFF3366CC);
        e->Gfx_EndScene();
        e->Release();
        return false;
    }
};

TEST_F(GlEngineTest, DrawingOutsideTheRenderCallbackIsPresented)
{
    engine->System_SetStateFunc(FocusLostFunc, &DrawOnFocusLoss::Lost);
    // Capturing has to be on before the run, as LastPresented below needs the pixels of that
    // present.
    platform::gl::SetCapturePresents(true);
    // The counter runs on across tests, so only its growth from here says anything.
    const std::uint64_t before = platform::gl::DrawStats().presents;
    platform::gl::PostWindowEvent(platform::gl::WindowEventKind::FocusLost);
    FrameRunner::Run(engine, 1, [](int) {});
    // A run of one frame ends before a render, so the one additional present is the callback's.
    EXPECT_EQ(platform::gl::DrawStats().presents, before + 1);
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::gl::LastPresented(pixels, w, h));
    // Rows lie one after another, so this is the middle pixel of the picture.
    EXPECT_EQ(pixels[static_cast<std::size_t>(h / 2) * w + w / 2], 0xFF3366CCu);
}

TEST_F(GlEngineTest, TheFrameLoopRunsFrameThenRenderEachFrame)
{
    // Static because the render lambda must capture nothing to become a plain function pointer;
    // cleared because it would otherwise keep the entries of an earlier run.
    static std::vector<char> order;
    order.clear();
    engine->System_SetStateFunc(RenderFunc, [] {
        order.push_back('r');
        return false;
    });
    FrameRunner::Run(engine, 3, [](int) { order.push_back('f'); });
    EXPECT_EQ(std::string(order.begin(), order.end()), "frfrf"); // the last frame ends the loop
    EXPECT_GE(engine->Timer_GetDelta(), 0.0f);
}

TEST_F(GlEngineTest, NoControllerHereReadsAsNone)
{
    EXPECT_EQ(engine->Input_GetControllerCount(), 0);
    ControllerState state;
    // Set beforehand so that the 0 below proves that a failed read clears the record.
    state.buttons[0] = 1;
    EXPECT_FALSE(engine->Input_GetControllerState(0, &state));
    EXPECT_EQ(state.buttons[0], 0);
}

} // namespace
} // namespace enginegl

namespace enginegl {
namespace {

TEST_F(GlEngineTest, ControllersAreReadIntoJoystickRecords)
{
    if (!platform::gl::PlugVirtualController()) GTEST_SKIP() << "SDL offers no virtual controller here";
    platform::gl::SetVirtualControllerButton(0, true);  // A
    platform::gl::SetVirtualControllerButton(11, true); // d-pad up
    platform::gl::SetVirtualControllerAxis(0, 32767);   // left stick fully right
    int count = 0;
    bool read = false;
    ControllerState state;
    FrameRunner::Run(engine, 2, [&](int) {
        count = engine->Input_GetControllerCount();
        read = engine->Input_GetControllerState(0, &state);
    });
    // Unplugged before the checks: the ASSERT below may leave the test, and the controller would
    // then stay plugged in for the tests after it.
    platform::gl::UnplugVirtualController();
    EXPECT_EQ(count, 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(state.buttons[0], 0x80);
    EXPECT_EQ(state.buttons[1], 0);
    // Signed stick values are moved up by 32768: 32767 becomes 65535, and the untouched axis 1
    // goes from 0 to 32768.
    EXPECT_EQ(state.axes[0], 65535);
    EXPECT_EQ(state.axes[1], 32768);
    EXPECT_EQ(state.pov[0], 0u); // north
    // All bits set means that no direction is pressed, since 0 already stands for north.
    EXPECT_EQ(state.pov[1], 0xFFFFFFFFu);

    // state still holds the pressed button from the run above, so the 0 below comes from this
    // failed read.
    FrameRunner::Run(engine, 1, [&](int) { read = engine->Input_GetControllerState(0, &state); });
    EXPECT_FALSE(read); // unplugged: nothing to read
    EXPECT_EQ(state.buttons[0], 0);
}

} // namespace
} // namespace enginegl
