/*
 * Drives the screen manager through whole frames and checks which screens are processed, in what
 * order, and what remains once they close. Test screens write entries such as "A:tick" to a shared
 * log, and Take returns the log and empties it, so a bare Take discards the noise of the setup.
 * Screens opened on their own bring a scene that becomes a device layer, while shared dialogs draw
 * in their owner's scene. The manager, the device and the input manager are shared, so tests that
 * loop over cases close their screens before the next round.
 */
#include "support/ScreensFixture.h"
#include "core2/WaitAction.h"

namespace screens_test {
namespace {

using Core::UI::CScreenManager;

TEST_F(ScreensTest, ScreenClosingItselfDuringItsStepSkipsNobody)
{
    // Table: which of three screens closes itself during its own step.
    for (int closing = 0; closing < 3; ++closing) {
        SCOPED_TRACE(closing);
        // These holders keep the closed screen alive after the manager has let it go, so the
        // pointer captured below stays valid.
        std::vector<THolder<TestScreen>> screens;
        for (const char* name : {"A", "B", "C"})
            screens.push_back(Open(name));
        // The callback captures a bare pointer because a holder stored inside the screen's own
        // callback would keep that screen alive for good.
        screens[closing]->onTick = [s = screens[closing].Get()] { s->Close(false); };
        Take();
        Frame();
        Log expected;
        for (const char* name : {"A", "B", "C"}) {
            expected.push_back(std::string(name) + ":mouse");
            expected.push_back(std::string(name) + ":tick");
        }
        // The closing screen still logs its own step, and its neighbours are neither skipped nor
        // visited twice, so the first frame has all six entries whichever one closes.
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(CScreenManager::Instance().GetScreens().size(), 2u);
        Frame();
        EXPECT_EQ(Take().size(), 4u); // the two that stayed, once each
        CScreenManager::Instance().CloseAll();
    }
}

TEST_F(ScreensTest, ScreenOpenedDuringTheWalkIsProcessedInTheSameWalk)
{
    auto a = Open("A");
    auto b = MakeScreen("B");
    auto factory = FactoryOf(b);
    a->onTick = [&] {
        // B has a scene once it is open, so the check keeps later ticks from opening it again.
        if (!b->GetScene()) CScreenBase::Open(factory);
    };
    Take();
    Frame();
    // B:init falls inside A's tick. B then gets its mouse and tick entries in the same frame
    // because the walk also reaches screens added at its end.
    EXPECT_EQ(Take(), (Log{"A:mouse", "A:tick", "B:init", "B:mouse", "B:tick"}));
}

TEST_F(ScreensTest, ScreenClosingItselfFromItsOwnActionIsSafe)
{
    bool destroyed = false;
    {
        auto a = Open("A");
        a->destroyed = &destroyed;
        // The action closes the screen and drops the last outside holder from inside the pass.
        struct Closer : Core::CActionBase {
            // Points at the outside holder instead of being one: an action that held its screen
            // would form a cycle with the screen that holds the action.
            THolder<TestScreen>* screen;
            explicit Closer(THolder<TestScreen>* s) : screen(s) {}
            void Update(const float&) override
            {
                // The local holder keeps the screen alive through Close after the outside one is
                // cleared. It goes at the end of Update, while the pass over the screen's actions
                // is still on the stack.
                THolder<TestScreen> s = *screen;
                *screen = nullptr;
                s->Close(false);
            }
        };
        // From here the heap holder is the test's only reference, since a is cleared next. Living
        // on the heap gives the action a fixed address to clear it through.
        auto holder = std::make_unique<THolder<TestScreen>>(a);
        a = nullptr;
        (*holder)->AddAction(THolder<Core::CActionBase>(new Closer(holder.get())));
        (*holder)->AddAction(Core::CWaitAction::Create(10.0f));
        // The ten-second wait is still in the action list when the closer runs, so the pass has to
        // cope with its screen closing while work is left.
        Frame();
        EXPECT_TRUE(CScreenManager::Instance().IsEmpty());
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(ScreensTest, OwnSceneIsALayerUntilTheScreenCloses)
{
    auto screen = MakeScreen("A");
    auto square = MakeSquare();
    screen->AddChild(square);
    auto opened = CScreenBase::Open(FactoryOf(screen));
    ASSERT_EQ(opened, screen);
    // A separate holder on the scene lets the test inspect it after Close, when the screen itself
    // no longer refers to it.
    THolder<Core::CScene> scene = screen->GetScene();
    EXPECT_TRUE(IsLayer(scene));
    EXPECT_TRUE(Lists(scene, square.Get()));
    EXPECT_EQ(CScreenManager::Instance().GetTopScreen(), screen);
    EXPECT_EQ(Take(), (Log{"A:init"}));

    screen->Close(false);
    EXPECT_FALSE(IsLayer(scene));
    // Closing must take the children out of the scene too; a square left listed would still be
    // drawn by anyone who holds the scene.
    EXPECT_TRUE(scene->GetDrawables().empty());
    EXPECT_FALSE(screen->GetScene());
    EXPECT_TRUE(CScreenManager::Instance().IsEmpty());
}

TEST_F(ScreensTest, SharedDialogDrawsInItsOwnersSceneAtLayer10000)
{
    auto owner = Open("owner");
    const std::size_t layers = Core::CDevice::Instance().GetLayers().size();
    auto dialog = MakeScreen<TestDialog>("dialog");
    auto square = MakeSquare();
    square->SetLayer(5);
    dialog->AddChild(square);
    auto opened = CScreenBase::OpenShared(FactoryOf(dialog), owner);
    ASSERT_EQ(opened, dialog);
    // The dialog adds no layer to the device because it shares the scene of its owner.
    EXPECT_EQ(Core::CDevice::Instance().GetLayers().size(), layers);
    EXPECT_EQ(dialog->GetScene(), owner->GetScene());
    EXPECT_EQ(dialog->GetSceneOwner(), owner);
    EXPECT_EQ(dialog->GetLayer(), 10000);
    // A child's layer is shifted by that of its dialog: 5 + 10000 = 10005, which puts it above
    // owner content on lower layers.
    EXPECT_EQ(square->GetLayer(), 10005);
    EXPECT_TRUE(Lists(owner->GetScene(), square.Get()));

    dialog->Close(false);
    // Closing a shared dialog removes only what it drew. The scene belongs to the owner and has to
    // stay on the device.
    EXPECT_TRUE(IsLayer(owner->GetScene()));
    EXPECT_FALSE(Lists(owner->GetScene(), square.Get()));
    EXPECT_EQ(CScreenManager::Instance().GetScreens().size(), 1u);
}

TEST_F(ScreensTest, EveryOpenScreenHearsKeysAndCharactersUntilItCloses)
{
    auto a = Open("A");
    auto b = Open("B");
    auto& input = Core::Input::GetInputManager();
    Take();
    platform::FrameInput typed;
    typed.key = 65;
    typed.chr = 'a';
    engine->AdvanceFrame();
    engine->ApplyInput(typed);
    input.Update();
    // Characters go to every open screen before keys go to any, hence both char entries first.
    EXPECT_EQ(Take(), (Log{"A:char a", "B:char a", "A:key 65", "B:key 65"}));
    a->Close(false);
    engine->AdvanceFrame();
    engine->ApplyInput(typed);
    input.Update();
    EXPECT_EQ(Take(), (Log{"B:char a", "B:key 65"}));
}

TEST_F(ScreensTest, ScreenDestroyedWithoutClosingLeavesNoListener)
{
    auto& input = Core::Input::GetInputManager();
    // Sizes are compared with a starting count, since the shared input manager may already have
    // listeners.
    const std::size_t keys = input.GetKeyEvent().Size();
    const std::size_t chars = input.GetCharEvent().Size();
    bool destroyed = false;
    {
        auto screen = MakeScreen("A");
        screen->destroyed = &destroyed;
        // Activating without opening registers the listeners while the manager knows nothing of
        // the screen, so the destructor alone has to remove them.
        screen->Activate();
        EXPECT_EQ(input.GetKeyEvent().Size(), keys + 1);
        EXPECT_EQ(input.GetCharEvent().Size(), chars + 1);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(input.GetKeyEvent().Size(), keys);
    EXPECT_EQ(input.GetCharEvent().Size(), chars);
}

TEST_F(ScreensTest, DialogResultReachesItsOwner)
{
    struct Case {
        const char* what;
        bool setYes;
        int expected;
    };
    for (const Case& c : {Case{"yes button", true, 2}, Case{"closed otherwise", false, 0}}) {
        auto owner = Open("owner");
        auto dialog = MakeScreen<TestDialog>("dialog");
        CScreenBase::OpenShared(FactoryOf(dialog), owner);
        // The delegate is bound to a bare pointer, so the owner must outlive the dialog's Close,
        // as its local holder ensures here.
        dialog->GetCloseEvent() += Core::MakeDelegate(owner.Get(), &CScreenBase::OnDialogClosed);
        Take();
        if (c.setYes) dialog->SetResult(Core::UI::DialogResult::Yes);
        dialog->Close(false);
        // The result logged is the numeric value of the enum: Yes arrives as 2, and a dialog
        // closed without setting one reports 0.
        EXPECT_EQ(Take(), (Log{"owner:dialog closed " + std::to_string(c.expected)})) << c.what;
        CScreenManager::Instance().CloseAll();
    }
}

// Logs on entry to Remove, before the base class runs, so the log shows the order in which screens
// begin to close.
struct CloseOrder : TestScreen {
    using TestScreen::TestScreen;
    void Remove(bool unload) override
    {
        Write("close");
        TestScreen::Remove(unload);
    }
};

TEST_F(ScreensTest, CloseAllClosesFirstToLast)
{
    for (const char* name : {"A", "B", "C"})
        Open<CloseOrder>(name);
    // The holders returned by Open were dropped, so it is the manager that keeps the three screens
    // alive up to this point.
    Take();
    CScreenManager::Instance().CloseAll();
    EXPECT_EQ(Take(), (Log{"A:close", "B:close", "C:close"}));
    EXPECT_TRUE(CScreenManager::Instance().IsEmpty());
    EXPECT_TRUE(Core::CDevice::Instance().GetLayers().empty());
}

TEST_F(ScreensTest, FactoryWithoutAScreenTouchesNothing)
{
    auto owner = Open("owner");
    const auto layers = Core::CDevice::Instance().GetLayers().size();
    THolder<Factory> nothing(new Factory([] { return THolder<Core::CContainer>(); }));
    // A plain container is a valid object but no screen, so it has to be rejected after creation,
    // just like an empty result.
    THolder<Factory> notAScreen(new Factory([] { return Core::CContainer::Create(); }));
    for (auto& factory : {nothing, notAScreen}) {
        EXPECT_FALSE(CScreenBase::Open(factory));
        EXPECT_FALSE(CScreenBase::OpenShared(factory, owner));
        // Open and OpenShared each run the factory exactly once, even when its result is unusable.
        EXPECT_EQ(factory->calls, 2);
    }
    EXPECT_FALSE(CScreenBase::Open(nullptr));
    EXPECT_EQ(Core::CDevice::Instance().GetLayers().size(), layers);
    EXPECT_EQ(CScreenManager::Instance().GetScreens().size(), 1u);
}

TEST_F(ScreensTest, ShowAndHideNotifyTwoUpdatesLater)
{
    struct Case {
        const char* what;
        bool show;
        Log expected;
    };
    const Case cases[] = {
        {"show", true, {"A:prepare show", "A:mouse", "A:tick", "A:mouse", "A:tick", "A:shown"}},
        {"hide", false, {"A:mouse", "A:tick", "A:mouse", "A:tick", "A:hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = Open("A");
        // Starting invisible shows that both Show and Hide make the screen visible.
        screen->SetVisible(false);
        int notified = 0;
        struct Counter {
            int* n;
            void On(THolder<CScreenBase>) { ++*n; }
        } counter{&notified};
        (c.show ? screen->GetShownEvent() : screen->GetHiddenEvent()) += Core::MakeDelegate(&counter, &Counter::On);
        Take();
        c.show ? screen->Show() : screen->Hide();
        EXPECT_TRUE(screen->IsVisible()); // hiding does not make the screen invisible either
        Frame();                          // the wait finishes: nothing plays
        EXPECT_EQ(notified, 0);
        Frame(); // the wait ends; the execute action starts and runs in this pass
        EXPECT_EQ(notified, 1);
        EXPECT_EQ(Take(), c.expected);
        screen->Close(false);
    }
}

TEST_F(ScreensTest, ShowWaitsForATimelineTheHookStarts)
{
    auto screen = Open("A");
    screen->SetLength(0.25f);
    screen->SetEnd(0.25f);
    // The timeline starts inside the prepare hook, before the wait is first checked, so the shown
    // event has to hold back until playback ends.
    screen->prepareShow = [&] { screen->Play(); };
    int shown = 0;
    struct Counter {
        int* n;
        void On(THolder<CScreenBase>) { ++*n; }
    } counter{&shown};
    screen->GetShownEvent() += Core::MakeDelegate(&counter, &Counter::On);
    screen->Show();
    ASSERT_TRUE(screen->IsPlaying());
    int frames = 0;
    // The limit of 20 frames turns an event that never comes into a failed expectation instead of
    // an endless loop.
    while (shown == 0 && frames < 20) {
        Core::AnimationUpdater::Update(0.1f);
        Frame();
        ++frames;
        if (screen->IsPlaying()) {
            EXPECT_EQ(shown, 0);
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_GE(frames, 4); // 0.25 s of timeline at 0.1 s a frame, then the wait and the event
    screen->Stop();
}

TEST_F(ScreensTest, LocalCursorFollowsTheMouseInScreenCoordinates)
{
    auto screen = Open("A");
    screen->SetPositionXY(100.0f, 50.0f);
    platform::FrameInput at;
    at.mouseX = 130.0f;
    at.mouseY = 80.0f;
    Frame(0.1f, at);
    // The cursor is relative to the screen's position: 130 - 100 = 30 across and 80 - 50 = 30
    // down.
    EXPECT_FLOAT_EQ(screen->GetLocalCursor().x, 30.0f);
    EXPECT_FLOAT_EQ(screen->GetLocalCursor().y, 30.0f);
}

} // namespace
} // namespace screens_test
