/*
 * Checks how the engine object is handed out and counted, and that each kind of system state reads
 * back as it was set. hgeCreate returns the installed engine and adds a reference, Release takes
 * it away, and the engine lives on at zero until it is uninstalled. The state tests set a value
 * and read it at once through the getter of the same kind.
 */
#include "EngineFixture.h"

namespace {

// The two callbacks return different values, so a linker that merges identical functions cannot
// give them one address and blur the comparisons below.
bool CallbackA() { return false; }
bool CallbackB() { return true; }

TEST_F(EngineTest, CreateHandsOutTheInstalledObjectEveryTime)
{
    EngineInterface* first = hgeCreate(ENGINE_VERSION);
    // 0x182 is accepted, while 0x181 at the end of the test is refused with a null pointer and so
    // leaves no reference to release.
    EngineInterface* second = hgeCreate(0x182);
    EXPECT_EQ(first, engine);
    EXPECT_EQ(second, engine);
    EXPECT_EQ(platform::EngineReferenceCount(), 2);
    second->Release();
    first->Release();
    EXPECT_EQ(platform::EngineReferenceCount(), 0);
    EXPECT_EQ(platform::CurrentEngine(), engine); // the installer still owns it
    EXPECT_EQ(hgeCreate(0x181), nullptr);
}

TEST(EngineCreate, MakesAHeadlessEngineWhenNoneIsInstalled)
{
    // Removes an engine that an earlier test may have left, since otherwise hgeCreate would hand
    // that one out.
    platform::UninstallEngine();
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    ASSERT_NE(engine, nullptr);
    EXPECT_NE(dynamic_cast<platform::HeadlessEngine*>(engine), nullptr);
    engine->Release();
    // Release only gives up the reference. The engine made on demand stays installed until this
    // call, and later tests would find it.
    platform::UninstallEngine();
}

TEST_F(EngineTest, BoolStatesSetAndGet)
{
    // Setting both values in turn shows that the setter works, whatever the state's default is.
    for (EngineStateId id : {Windowed, ZBuffer, UseSound, HideMouse, ShowSplash, WideScreen, StateBool9, StateBool11}) {
        engine->System_SetStateBool(id, true);
        EXPECT_TRUE(engine->System_GetStateBool(id)) << id;
        engine->System_SetStateBool(id, false);
        EXPECT_FALSE(engine->System_GetStateBool(id)) << id;
    }
}

TEST_F(EngineTest, CallbackStatesSetAndGet)
{
    for (EngineStateId id : {FrameFunc, RenderFunc, FocusLostFunc, FocusGainFunc, ExitFunc}) {
        // A callback that was never set reads as null. The second function then has to replace the
        // first, not merely fill an empty place.
        EXPECT_EQ(engine->System_GetStateFunc(id), nullptr) << id;
        engine->System_SetStateFunc(id, &CallbackA);
        EXPECT_EQ(engine->System_GetStateFunc(id), &CallbackA) << id;
        engine->System_SetStateFunc(id, &CallbackB);
        EXPECT_EQ(engine->System_GetStateFunc(id), &CallbackB) << id;
    }
}

TEST_F(EngineTest, IntStringAndAreaStatesSetAndGet)
{
    const std::pair<EngineStateId, int> ints[] = {{ScreenWidth, 1024}, {ScreenHeight, 768}, {ScreenBpp, 32}};
    for (auto [id, value] : ints) {
        engine->System_SetStateInt(id, value);
        EXPECT_EQ(engine->System_GetStateInt(id), value) << id;
    }
    const std::pair<EngineStateId, const char*> strings[] = {{Icon, "101"}, {Title, "Quenlith"}, {LogFile, ""}};
    for (auto [id, value] : strings) {
        engine->System_SetStateString(id, value);
        // Compares the text and not the pointer, so the engine is free to keep a copy of its own.
        EXPECT_STREQ(engine->System_GetStateString(id), value) << id;
    }
    for (EngineStateId id : {WideStubArea0, WideStubArea1}) {
        // The right edge is taken from the id, so the two areas are stored with different values.
        const EngineArea area{-128, 0, 0 + id, 768};
        engine->System_SetStateArea(id, area);
        const EngineArea back = engine->System_GetStateArea(id);
        EXPECT_EQ(back.left, area.left);
        EXPECT_EQ(back.top, area.top);
        EXPECT_EQ(back.right, area.right);
        EXPECT_EQ(back.bottom, area.bottom);
    }
}

TEST_F(EngineTest, HandleStates)
{
    for (HCURSOR cursor : {CursorArrow, CursorHelp, CursorHand}) {
        engine->System_SetStateHandle(SystemCursor, cursor);
        EXPECT_EQ(engine->System_GetStateHandle(SystemCursor), cursor);
    }
    // There is no window handle before System_Initiate, and the getter reports that as 0.
    EXPECT_EQ(engine->System_GetStateHandle(WindowHandle), 0u);
    ASSERT_TRUE(engine->System_Initiate());
    engine->System_SetStateHandle(WindowHandle, 77); // the window is the engine's own
    // Neither 0 nor 77: the attempt to set the handle was ignored and the engine's own value
    // remains.
    EXPECT_NE(engine->System_GetStateHandle(WindowHandle), 0u);
    EXPECT_NE(engine->System_GetStateHandle(WindowHandle), 77u);
}

TEST_F(EngineTest, StateChangesAreRecorded)
{
    engine->System_SetStateBool(WideScreen, true);
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateString(Title, "Quenlith");
    // Each entry is the setter's name, the number of the state and the value, with true written as
    // 1. The list is compared whole, so installing the engine must record nothing.
    const std::vector<std::string> expected = {"SetStateBool 8 1", "SetStateInt 300 1024",
                                               "SetStateString 401 Quenlith"};
    EXPECT_EQ(engine->Events(), expected);
}

} // namespace
