/*
 * Drives an action worker pass by pass and compares the exact order in which it calls its actions.
 * The actions are probes that write each call into the fixture's log, and Take empties that log,
 * so an expectation covers only what happened since the previous one. An action that finishes in
 * one pass is ended in the next, where its follow-ups start and get their first update. Queued
 * actions hang on the last queued one as follow-ups. The later tests clear, destroy or re-enter
 * the worker from inside its own callbacks.
 */
#include "core2/ActionWorker.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs every call; finishes after a set number of updates (or never when negative).
struct Probe : Core::CActionBase {
    Probe(std::string name, Log* log, int updatesToFinish = -1)
        : name(std::move(name)), log(log), remaining(updatesToFinish)
    {}
    void OnStart() override
    {
        log->push_back(name + ".start");
        // A count of 0 finishes the probe before it has had any update; the default of -1 never
        // gets here or past the check in Update.
        if (remaining == 0) SetFinished();
        if (onStart) onStart();
    }
    void OnEnd() override
    {
        log->push_back(name + ".end");
        if (onEnd) onEnd();
    }
    void OnAbort() override { log->push_back(name + ".abort"); }
    void Update(const float& dt) override
    {
        // std::to_string writes six decimals, so 0.1 becomes "0.100000" and its first three
        // characters "0.1" go into the log.
        log->push_back(name + ".update(" + std::to_string(dt).substr(0, 3) + ")");
        if (remaining > 0 && --remaining == 0) SetFinished();
        // The callback runs after the log line, so the probe's own call stands ahead of whatever
        // the callback sets off, such as the ends caused by a clear.
        if (onUpdate) onUpdate();
    }

    std::string name;
    Log* log;
    int remaining;
    std::function<void()> onStart, onEnd, onUpdate;
};

struct WorkerFixture : ::testing::Test {
    Core::THolder<Probe> Make(const std::string& name, int updatesToFinish = -1)
    {
        return Core::THolder<Probe>(new Probe(name, &log, updatesToFinish));
    }
    Log Take() { return std::exchange(log, {}); }

    // Declared before the worker and therefore destroyed after it: the worker's destructor ends
    // the actions still running, and their OnEnd writes to this log.
    Log log;
    Core::CActionWorker worker;
};

TEST_F(WorkerFixture, QueuedActionsRunOneAfterAnother)
{
    auto a = Make("A", 1);
    auto b = Make("B", 1);
    worker.QueueAction(a);
    EXPECT_EQ(Take(), (Log{"A.start"})); // started before QueueAction returned
    worker.QueueAction(b);
    EXPECT_TRUE(Take().empty());

    worker.UpdateActions(0.1f); // pass n: A finishes
    EXPECT_EQ(Take(), (Log{"A.update(0.1)"}));
    worker.UpdateActions(0.2f); // pass n + 1: A ends, B starts and gets its first update
    EXPECT_EQ(Take(), (Log{"A.end", "B.start", "B.update(0.2)"}));
    worker.UpdateActions(0.3f);
    EXPECT_EQ(Take(), (Log{"B.end"}));
    EXPECT_TRUE(worker.GetRunningActions().empty());
}

TEST_F(WorkerFixture, QueueBehindAFinishedActionStartsAtOnce)
{
    auto a = Make("A", 1);
    worker.QueueAction(a);
    worker.UpdateActions(0.1f);
    Take();
    // A has finished but has not been ended yet. B need not wait for that, so B.start is logged
    // ahead of A.end.
    worker.QueueAction(Make("B"));
    EXPECT_EQ(Take(), (Log{"B.start"}));
    worker.UpdateActions(0.1f);
    EXPECT_EQ(Take(), (Log{"A.end", "B.update(0.1)"}));
}

TEST_F(WorkerFixture, FollowUpsStartInOrderWhenTheirActionEnds)
{
    auto a = Make("A", 1);
    Core::THolder<Core::CActionBase> out;
    a->AddFollowUp(out, Make("F1", 1));
    EXPECT_TRUE(out);
    a->AddFollowUp(Make("F2", 2));
    worker.AddAction(a);
    worker.UpdateActions(0.1f);
    worker.UpdateActions(0.1f);
    worker.UpdateActions(0.1f);
    worker.UpdateActions(0.1f);
    // Pass 1 finishes A. Pass 2 ends it, starts both follow-ups before updating either, and
    // finishes F1. Pass 3 ends F1 and gives F2 its second and last update, and pass 4 ends F2.
    EXPECT_EQ(Take(), (Log{"A.start", "A.update(0.1)", "A.end", "F1.start", "F2.start", "F1.update(0.1)",
                           "F2.update(0.1)", "F1.end", "F2.update(0.1)", "F2.end"}));
}

TEST_F(WorkerFixture, AbortDropsFollowUps)
{
    auto a = Make("A");
    a->AddFollowUp(Make("F", 1));
    worker.AddAction(a);
    Take();
    // Abort calls OnAbort, marks the action finished and drops its follow-ups at once; OnEnd still
    // waits for the next pass.
    a->Abort();
    EXPECT_EQ(Take(), (Log{"A.abort"}));
    EXPECT_TRUE(a->IsFinished());
    EXPECT_TRUE(a->GetFollowUps().empty());
    worker.UpdateActions(0.1f);
    worker.UpdateActions(0.1f);
    EXPECT_EQ(Take(), (Log{"A.end"}));
}

TEST_F(WorkerFixture, ClearEndsEveryActionInOrderWithoutAbortOrFollowUps)
{
    auto a = Make("A");
    a->AddFollowUp(Make("F", 1));
    worker.AddAction(a);
    worker.AddAction(Make("B"));
    worker.QueueAction(Make("C"));
    Take();
    worker.ClearActions();
    // C was the first action to be queued, so it started at once and is ended along with the two
    // added ones.
    EXPECT_EQ(Take(), (Log{"A.end", "B.end", "C.end"}));
    EXPECT_TRUE(worker.GetRunningActions().empty());
    // Clearing calls OnEnd but does not mark the action as finished.
    EXPECT_FALSE(a->IsFinished());
    // D starts at once because the clear also forgot the last queued action; otherwise D would
    // wait behind C.
    worker.QueueAction(Make("D"));
    EXPECT_EQ(Take(), (Log{"D.start"}));
}

TEST_F(WorkerFixture, AbortedLastQueuedFollowUpBlocksTheQueueUntilCleared)
{
    auto a = Make("A");
    auto b = Make("B", 1);
    worker.QueueAction(a);
    worker.QueueAction(b); // waits behind A as its follow-up
    a->Abort();            // drops B, which stays the last queued
    // C becomes a follow-up of B, and B will never start, so no number of passes brings C to run.
    worker.QueueAction(Make("C", 1));
    for (int i = 0; i < 4; ++i)
        worker.UpdateActions(0.1f);
    EXPECT_EQ(Take(), (Log{"A.start", "A.abort", "A.end"}));
    EXPECT_FALSE(b->IsFinished());

    worker.ClearActions();
    worker.QueueAction(Make("D"));
    EXPECT_EQ(Take(), (Log{"D.start"}));
}

TEST_F(WorkerFixture, ActionAddedDuringUpdateRunsInTheSamePass)
{
    // Table: the adding action is first, or last, in the running list.
    for (bool addingIsLast : {false, true}) {
        SCOPED_TRACE(addingIsLast ? "adding action last" : "adding action first");
        Core::CActionWorker w;
        // The worker of the previous round logs the ends of its actions when it is destroyed; this
        // throws those lines away.
        log.clear();
        auto adder = Make("A");
        // Captures the holder by reference, so the probe does not hold a count on itself and can
        // be freed.
        adder->onUpdate = [&] {
            // The abort below marks the adder as finished, so N would be added only once even if
            // the callback ran again.
            if (!adder->IsFinished()) w.AddAction(Make("N", 1));
            adder->Abort();
            log.pop_back(); // not interested in the abort here
        };
        if (!addingIsLast) {
            w.AddAction(adder);
            w.AddAction(Make("B"));
        } else {
            w.AddAction(Make("B"));
            w.AddAction(adder);
        }
        Take();
        w.UpdateActions(0.5f);
        // N goes to the end of the running list, which the pass still reaches: after B when the
        // adder comes first, and straight after the adder when it comes last.
        Log expected = addingIsLast ? Log{"B.update(0.5)", "A.update(0.5)", "N.start", "N.update(0.5)"}
                                    : Log{"A.update(0.5)", "N.start", "B.update(0.5)", "N.update(0.5)"};
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(WorkerFixture, ActionFinishedInOnStartGetsNoUpdate)
{
    worker.AddAction(Make("A", 0));
    worker.UpdateActions(0.1f);
    EXPECT_EQ(Take(), (Log{"A.start", "A.end"}));
}

TEST_F(WorkerFixture, ClearFromInsideAnUpdateStopsThePass)
{
    auto a = Make("A");
    auto b = Make("B");
    auto c = Make("C");
    b->onUpdate = [&] { worker.ClearActions(); };
    worker.AddAction(a);
    worker.AddAction(b);
    worker.AddAction(c);
    // From here on the clear inside B's callback drops the list's holders while B is still in its
    // update, so the pass has to keep B alive by itself.
    a = b = c = nullptr; // the worker holds the only counts
    Take();
    worker.UpdateActions(0.1f);
    // C gets its end but no update, since the pass stops once B's callback returns.
    EXPECT_EQ(Take(), (Log{"A.update(0.1)", "B.update(0.1)", "A.end", "B.end", "C.end"}));
    EXPECT_TRUE(worker.GetRunningActions().empty());
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(WorkerFixture, ClearFromOnEndAndFromAFollowUpStartStopsThePass)
{
    struct Case {
        const char* what;
        bool fromEnd;
    };
    for (const Case& c : {Case{"OnEnd", true}, Case{"follow-up OnStart", false}}) {
        SCOPED_TRACE(c.what);
        Core::CActionWorker w;
        auto a = Make("A", 0);
        auto f = Make("F");
        auto clear = [&w] { w.ClearActions(); };
        if (c.fromEnd)
            a->onEnd = clear;
        else
            f->onStart = clear;
        a->AddFollowUp(f);
        a->AddFollowUp(Make("G"));
        w.AddAction(a);
        w.AddAction(Make("B"));
        a = f = nullptr;
        // A finished in OnStart, so this first pass ends it. Clearing from its OnEnd leaves
        // nothing running and no follow-up starts. Clearing from F's OnStart removes B, keeps G
        // from starting and leaves F alone in the list.
        w.UpdateActions(0.1f);
        // A follow-up that cleared the worker from its own OnStart is appended after the clear.
        EXPECT_EQ(w.GetRunningActions().size(), c.fromEnd ? 0u : 1u);
        // A second pass shows that the worker still runs after being cleared in the middle of one.
        w.UpdateActions(0.1f);
    }
}

// An owner (a screen, say) that an action of its own worker destroys.
struct Owner {
    Core::CActionWorker worker;
};

TEST_F(WorkerFixture, WorkerDestroyedByItsOwnActionEndsThePassSafely)
{
    auto owner = std::make_unique<Owner>();
    auto a = Make("A");
    a->onUpdate = [&] { owner.reset(); };
    owner->worker.AddAction(a);
    owner->worker.AddAction(Make("B"));
    Take();
    // The callback resets owner while the call is under way, so the call goes through a plain
    // pointer.
    Owner* raw = owner.get();
    raw->worker.UpdateActions(0.1f);
    EXPECT_EQ(owner, nullptr);
    // The worker's destructor ends both actions from within A's update, and B never gets its own.
    EXPECT_EQ(Take(), (Log{"A.update(0.1)", "A.end", "B.end"}));
}

TEST_F(WorkerFixture, NestedPassIsIgnored)
{
    auto a = Make("A");
    // If this inner call ran a pass, it would log updates of 0.9 and call the same callback again
    // without end.
    a->onUpdate = [&] { worker.UpdateActions(0.9f); };
    worker.AddAction(a);
    worker.AddAction(Make("B"));
    Take();
    worker.UpdateActions(0.1f);
    EXPECT_EQ(Take(), (Log{"A.update(0.1)", "B.update(0.1)"}));
}

TEST_F(WorkerFixture, NullActionsAreIgnored)
{
    Core::THolder<Core::CActionBase> out;
    worker.AddAction(out, nullptr);
    worker.QueueAction(out, nullptr);
    EXPECT_FALSE(out);
    EXPECT_TRUE(worker.GetRunningActions().empty());
    EXPECT_FALSE(worker.GetLastQueued());
}

TEST_F(WorkerFixture, DestructionEndsRunningActions)
{
    {
        Core::CActionWorker w;
        w.AddAction(Make("A"));
        w.QueueAction(Make("B"));
        Take();
    }
    // The scope closed without a clear, so both ends come from the destructor. B was the first in
    // the queue and hence already running.
    EXPECT_EQ(Take(), (Log{"A.end", "B.end"}));
}

} // namespace
