/*
 * Drives the stock actions through the three calls an action lives by: a start, then updates, with
 * a finished flag polled in between. Some tests call these on the action directly, others let a
 * worker do it, which also covers queueing and follow-ups. Small recording helpers stand in for
 * the targets of the delegates, so a test can tell when a call came, how often and with which
 * values. Reference counts are checked as well, because an action holds its component until its
 * work is done and then has to let go.
 */
#include "core2/ActionWorker.h"
#include "core2/AnimationWaitAction.h"
#include "core2/Container.h"
#include "core2/ExecuteAction.h"
#include "core2/ExecuteAction1.h"
#include "core2/ExecuteAction2.h"
#include "core2/RemoveComponentAction.h"
#include "core2/SetValueAction.h"
#include "core2/SetVisibleAction.h"
#include "core2/WaitAction.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;

struct Recorder {
    std::vector<std::string> log;
    int calls = 0;
    void Call()
    {
        ++calls;
        log.push_back("call");
    }
    void Flag(bool v) { log.push_back(v ? "true" : "false"); }
    void Named(THolder<Core::CComponent> c) { log.push_back(c ? "component" : "null"); }
    // Narrows the wide string one character at a time, which is enough for the ASCII text passed
    // here: 7 and L"x" are logged as "7:x".
    void Pair(int a, std::wstring b) { log.push_back(std::to_string(a) + ":" + std::string(b.begin(), b.end())); }
};

TEST(WaitAction, FinishesWhenTheTimeIsUsedUp)
{
    struct Case {
        float seconds;
        float dt;
        int updatesToFinish;
    };
    // With 0.5 s at 0.2 s the remainder runs 0.3, 0.1, -0.1, so the third update finishes. A wait
    // of zero still needs one update, and 1.0 s at 0.25 s shows that reaching exactly zero counts
    // as finished.
    for (const Case& c : {Case{0.5f, 0.2f, 3}, Case{0.0f, 0.2f, 1}, Case{1.0f, 0.25f, 4}}) {
        auto wait = Core::CWaitAction::Create(c.seconds);
        int updates = 0;
        // The cap of ten turns a wait that never finishes into a failed count instead of a hanging
        // test.
        while (!wait->IsFinished() && updates < 10) {
            wait->Update(c.dt);
            ++updates;
        }
        EXPECT_EQ(updates, c.updatesToFinish) << c.seconds << " s at " << c.dt;
    }
    auto wait = THolder<Core::CWaitAction>(new Core::CWaitAction(0.5f));
    for (int i = 0; i < 3; ++i)
        wait->Update(0.2f);
    // The remainder is not clamped at zero: three updates of 0.2 s take 0.6 s from 0.5 s.
    EXPECT_NEAR(wait->GetRemaining(), -0.1f, 1e-6f);
}

TEST(ExecuteAction, CallsItsDelegateOnceFromTheFirstUpdate)
{
    Recorder r;
    auto action = Core::CExecuteAction::Create(Core::MakeDelegate(&r, &Recorder::Call));
    action->OnStart();
    // Starting alone must not fire the delegate; the first update does, and the second must not
    // repeat it.
    EXPECT_EQ(r.calls, 0);
    action->Update(0.1f);
    action->Update(0.1f);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(action->IsFinished());

    // A null delegate is allowed: the action has nothing to call but still finishes, so it cannot
    // block a chain.
    auto empty = Core::CExecuteAction::Create(nullptr);
    empty->Update(0.1f);
    EXPECT_TRUE(empty->IsFinished());
}

TEST(ExecuteAction, PassesTheStoredValues)
{
    Recorder r;
    auto flag = Core::CExecuteAction1<bool>::Create(Core::MakeDelegate(&r, &Recorder::Flag), false);
    THolder<Core::CComponent> component = Core::CContainer::Create();
    auto named =
        Core::CExecuteAction1<THolder<Core::CComponent>>::Create(Core::MakeDelegate(&r, &Recorder::Named), component);
    EXPECT_EQ(component->GetRefCount(), 2); // the action keeps a counted copy
    auto pair = Core::CExecuteAction2<int, std::wstring>::Create(Core::MakeDelegate(&r, &Recorder::Pair), 7, L"x");
    // The list deduces only because the three Create calls return the same holder type. Each
    // action is updated twice, so a repeated call would show up as an extra log entry.
    for (auto* a : {&flag, &named, &pair}) {
        (*a)->Update(0.0f);
        (*a)->Update(0.0f);
    }
    EXPECT_EQ(r.log, (std::vector<std::string>{"false", "component", "7:x"}));
}

TEST(SetValueAction, WritesWhenStarted)
{
    bool flag = false;
    Core::CActionWorker worker;
    // The worker starts the action inside AddAction, so the flag is already set without any
    // UpdateActions call. The action writes through the raw pointer, so the variable has to
    // outlive the start.
    auto action = worker.AddAction(Core::CSetValueAction<bool>::Create(&flag, true));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(action->IsFinished());
}

TEST(SetVisibleAction, ShowsOrHidesAndLetsTheComponentGo)
{
    for (bool visible : {false, true}) {
        THolder<Core::CContainer> c = Core::CContainer::Create();
        // Beginning from the opposite state makes sure the action itself brings about the checked
        // visibility.
        c->SetVisible(!visible);
        auto action = Core::CSetVisibleAction::Create(c, visible);
        EXPECT_EQ(c->GetRefCount(), 2);
        action->OnStart();
        EXPECT_EQ(c->IsVisible(), visible);
        // The action drops its reference on start, even though the test still holds the action.
        EXPECT_EQ(c->GetRefCount(), 1);
        EXPECT_TRUE(action->IsFinished());
    }
}

// A container that notes the argument of each Remove call and then passes it on to the base class.
// The vector belongs to the test and must outlive the object.
struct RemoveLog : Core::CContainer {
    std::vector<bool>* removes;
    explicit RemoveLog(std::vector<bool>* r) : removes(r) {}
    void Remove(bool unload) override
    {
        removes->push_back(unload);
        Core::CContainer::Remove(unload);
    }
};

TEST(RemoveComponentAction, TakesTheComponentOutOfItsTree)
{
    for (bool flag : {false, true}) {
        std::vector<bool> removes;
        THolder<Core::CContainer> parent = Core::CContainer::Create();
        THolder<Core::CComponent> child(new RemoveLog(&removes));
        parent->AddChild(child);
        auto action = Core::CRemoveComponentAction::Create(child, parent, flag);
        action->OnStart();
        EXPECT_TRUE(action->IsFinished());
        EXPECT_EQ(parent->GetChildCount(), 0u);
        EXPECT_FALSE(Core::ParentContainerOf(*child));
        // Both flag values detach the child, but only true also calls the child's Remove, once and
        // with false as its argument.
        EXPECT_EQ(removes, flag ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(child->GetRefCount(), 1); // the action let go of both
    }
}

TEST(RemoveComponentAction, WithoutContainerOnlyFinishes)
{
    std::vector<bool> removes;
    THolder<Core::CContainer> parent = Core::CContainer::Create();
    THolder<Core::CComponent> child(new RemoveLog(&removes));
    parent->AddChild(child);
    // The flag is true here, yet without a container Remove is not called and the child stays in
    // its tree.
    auto action = Core::CRemoveComponentAction::Create(child, nullptr, true);
    action->OnStart();
    EXPECT_TRUE(action->IsFinished());
    EXPECT_EQ(parent->GetChildCount(), 1u);
    EXPECT_TRUE(removes.empty());
    parent->RemoveChild(child);
}

TEST(AnimationWaitAction, PlaysTheAnimationAndWaitsForItsEnd)
{
    THolder<Core::CAnimation> anim = Core::CAnimation::Create();
    anim->SetVisible(false);
    anim->SetLength(1.0f);
    anim->SetEnd(1.0f);
    anim->SetSpeed(2.0f);
    Core::CActionWorker worker;
    // The factor multiplies the speed the animation already has: 2.0 times 1.5 gives 3.0.
    auto action = worker.AddAction(Core::CAnimationWaitAction::Create(anim, nullptr, true, true, 1.5f));
    EXPECT_TRUE(anim->IsVisible());
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_TRUE(anim->IsPingPong());
    EXPECT_TRUE(anim->IsAutoRemove());
    EXPECT_FLOAT_EQ(anim->GetSpeed(), 3.0f);
    worker.UpdateActions(0.1f);
    EXPECT_FALSE(action->IsFinished());
    // The action watches the playing state, so stopping the animation early ends the wait at the
    // next update.
    anim->Stop();
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(action->IsFinished());
    worker.ClearActions();
    anim->Remove(false);
}

struct Starter {
    int starts = 0;
    void Start() { ++starts; }
};

TEST(AnimationWaitAction, StartDelegateReplacesThePlaySetUp)
{
    THolder<Core::CAnimation> anim = Core::CAnimation::Create();
    anim->SetVisible(false);
    Starter starter;
    Core::CActionWorker worker;
    auto action = worker.AddAction(
        Core::CAnimationWaitAction::Create(anim, Core::MakeDelegate(&starter, &Starter::Start), true, true, 3.0f));
    // With a start delegate the action still shows the animation, but leaves playing, ping-pong
    // and speed to the delegate: the speed stays 1.0 and is not multiplied by 3.0.
    EXPECT_EQ(starter.starts, 1);
    EXPECT_TRUE(anim->IsVisible());
    EXPECT_FALSE(anim->IsPingPong());
    EXPECT_FLOAT_EQ(anim->GetSpeed(), 1.0f);
    worker.UpdateActions(0.1f); // the animation never started playing
    EXPECT_TRUE(action->IsFinished());
    worker.ClearActions();
    anim->Remove(false);
}

TEST(AnimationWaitAction, NullAnimationOnlyFinishes)
{
    auto action = Core::CAnimationWaitAction::Create(nullptr, nullptr, false, false, 1.0f);
    action->OnStart();
    EXPECT_TRUE(action->IsFinished());
}

TEST(StandardActions, ChainThroughFollowUpsAndTheQueue)
{
    Recorder r;
    bool flag = false;
    Core::CActionWorker worker;
    auto wait = Core::CWaitAction::Create(0.3f);
    wait->AddFollowUp(Core::CExecuteAction::Create(Core::MakeDelegate(&r, &Recorder::Call)));
    worker.QueueAction(wait);
    worker.QueueAction(Core::CSetValueAction<bool>::Create(&flag, true));
    int pass = 0;
    std::vector<int> callPass;
    int flagPass = -1;
    // Runs passes 1 to 9 without stopping at the first success, so the final count of one call
    // also proves that the follow-up does not run again.
    while (++pass < 10) {
        worker.UpdateActions(0.2f);
        if (r.calls && callPass.empty()) callPass.push_back(pass);
        if (flag && flagPass < 0) flagPass = pass;
    }
    // The wait finishes in pass 2; pass 3 ends it and runs the follow-up, and starts the queued
    // set-value action, which does its work on start.
    EXPECT_EQ(callPass, std::vector<int>{3});
    EXPECT_EQ(flagPass, 3);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(worker.GetRunningActions().empty());
}

} // namespace
