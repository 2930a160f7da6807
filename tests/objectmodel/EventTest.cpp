/*
 * Pins down what CEvent does when its list of delegates changes while Invoke is walking it.
 * Handlers write their names to a shared log and then run a scripted step that may subscribe,
 * remove, clear, assign or invoke again, so the order of names shows the path the walk took. The
 * last two tests leave the log aside and look at arguments: how long a sender passed by holder
 * lives, and whether a reference reaches the caller's variable.
 */
#include "core2/Event.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Event0 = Core::CEvent<Core::IDelegate0<void>>;
using Log = std::vector<std::string>;

// A subscriber whose handler logs its name and then runs a scripted step.
struct Handler {
    Handler(std::string name, Log* log) : name(std::move(name)), log(log) {}
    void On()
    {
        log->push_back(name);
        // The name is logged first, so names from a nested Invoke in the step come after it. An
        // empty step is skipped, since calling an empty std::function throws.
        if (step) step();
    }
    // Builds a new delegate on every call, so removal relies on delegates comparing equal, not on
    // their address.
    Core::THolder<Core::IDelegate0<void>> Delegate() { return Core::MakeDelegate(this, &Handler::On); }

    std::string name;
    Log* log;
    std::function<void()> step;
};

struct EventFixture : ::testing::Test {
    Handler& Make(const std::string& name)
    {
        // Handlers live on the heap so that the returned reference, and the pointer in each
        // delegate, stay valid when the vector grows.
        handlers.push_back(std::make_unique<Handler>(name, &log));
        return *handlers.back();
    }
    void Subscribe(Handler& h) { event += h.Delegate(); }

    Event0 event;
    Log log;
    std::vector<std::unique_ptr<Handler>> handlers;
};

TEST_F(EventFixture, CallsInInsertionOrder)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    Subscribe(a);
    Subscribe(b);
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "b", "a", "b"}));
}

TEST_F(EventFixture, EveryHandlerRemovingItselfIsCalledOnce)
{
    for (const char* name : {"a", "b", "c"}) {
        Handler& h = Make(name);
        h.step = [this, &h] { event.Remove(h.Delegate()); };
        Subscribe(h);
    }
    // The list goes a b c, then b c, then c, then empty. After a removal the next entry has moved
    // into the freed place, and advancing as well would skip it.
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    EXPECT_TRUE(event.IsEmpty());
    event.Invoke();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventFixture, RemovingAnEarlierEntryCallsTheCurrentOneAgain)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    Handler& c = Make("c");
    b.step = [this, &a] { event.Remove(a.Delegate()); };
    Subscribe(a);
    Subscribe(b);
    Subscribe(c);
    event.Invoke();
    // The list shrank, so the cursor stayed on b; the second removal of a finds nothing.
    EXPECT_EQ(log, (Log{"a", "b", "b", "c"}));
    EXPECT_EQ(event.Size(), 2u);
}

TEST_F(EventFixture, RemovingTheNextEntrySkipsItAndRepeatsTheCurrent)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    Handler& c = Make("c");
    Handler& d = Make("d");
    bool once = false;
    a.step = [&] {
        // The first call turns a b c d into a c d. After the shrink the walk stays on a, calls it
        // again, then goes on to c and d.
        if (!once) event.Remove(b.Delegate());
        once = true;
    };
    Subscribe(a);
    Subscribe(b);
    Subscribe(c);
    Subscribe(d);
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "a", "c", "d"}));
}

TEST_F(EventFixture, AddedDuringTheWalkRunsUnlessTheLastHandlerAddedIt)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    Handler& late = Make("late");
    Handler& later = Make("later");
    a.step = [&] { Subscribe(late); };
    bool lateAdds = true;
    // late is the last entry when its turn comes, so the walk ends with it although it appends
    // another. The flag keeps the second Invoke from appending later twice.
    late.step = [&] {
        if (lateAdds) Subscribe(later);
        lateAdds = false;
    };
    Subscribe(a);
    Subscribe(b);
    event.Invoke();
    // late was appended after the cursor; it was the last handler, so later waits.
    EXPECT_EQ(log, (Log{"a", "b", "late"}));
    log.clear();
    a.step = nullptr;
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "b", "late", "later"}));
}

TEST_F(EventFixture, LastHandlerMayRemoveItselfOrAnother)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    b.step = [&] {
        // The last handler empties the list, so the walk must end without reading a position that
        // is gone.
        event.Remove(b.Delegate());
        event.Remove(a.Delegate());
    };
    Subscribe(a);
    Subscribe(b);
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(EventFixture, SameDelegateTwiceIsCalledTwiceAndRemovedOnce)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    Subscribe(a);
    Subscribe(b);
    Subscribe(a);
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "b", "a"}));
    log.clear();
    // Takes out the first match: a b a becomes b a, not a b.
    event.Remove(a.Delegate()); // a new, equal delegate
    event.Invoke();
    EXPECT_EQ(log, (Log{"b", "a"}));
}

TEST_F(EventFixture, NullAndUnknownDelegatesAreIgnored)
{
    Handler& a = Make("a");
    Handler& stranger = Make("stranger");
    event += Core::THolder<Core::IDelegate0<void>>();
    EXPECT_TRUE(event.IsEmpty());
    event.Invoke();
    Subscribe(a);
    event.Remove(stranger.Delegate());
    event.Remove(nullptr);
    EXPECT_EQ(event.Size(), 1u);
}

TEST_F(EventFixture, ClearingFromAHandlerEndsTheWalk)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    a.step = [&] { event.Clear(); };
    Subscribe(a);
    Subscribe(b);
    event.Invoke();
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(EventFixture, AssignmentCopiesTheListEvenDuringAWalk)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    Handler& c = Make("c");
    Event0 other;
    other += a.Delegate();
    other += b.Delegate();
    other += c.Delegate();
    // other holds a as well, so a walk that began again on the new list would assign and begin
    // again without end.
    a.step = [&] { event = other; };
    Subscribe(a);
    Subscribe(b);
    event.Invoke();
    // The copied list is not walked by the invocation that replaced it.
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(event.Size(), 3u);
    EXPECT_EQ(other.Size(), 3u);
}

TEST_F(EventFixture, NestedInvocationLeavesTheOuterWalkSafe)
{
    Handler& a = Make("a");
    Handler& b = Make("b");
    Handler& c = Make("c");
    bool nested = false;
    a.step = [&] {
        if (nested) return;
        nested = true;
        // The flag is set before this call, or a would recurse without end. The inner walk calls
        // a, b and c, and the outer one does not go on to b and c afterwards: four names, not six.
        event.Invoke();
    };
    Subscribe(a);
    Subscribe(b);
    Subscribe(c);
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "a", "b", "c"}));
}

struct Control : Core::CRefCount {
    explicit Control(bool* alive) : alive(alive) { *alive = true; }
    ~Control() override { *alive = false; }
    bool* alive;
};

struct SenderWatcher {
    Core::THolder<Control>* outside = nullptr;
    bool aliveDuringCall = false;
    void OnSender(Core::THolder<Control> sender)
    {
        *outside = nullptr; // drops the last holder outside the event
        aliveDuringCall = *sender->alive;
    }
};

TEST(Event, EachCallHoldsItsOwnCopyOfTheSender)
{
    bool alive = false;
    Core::THolder<Control> control(new Control(&alive));
    SenderWatcher first, second;
    first.outside = &control;
    second.outside = &control;
    Core::CEvent<Core::IDelegate1<void, Core::THolder<Control>>> event;
    event += Core::MakeDelegate(&first, &SenderWatcher::OnSender);
    event += Core::MakeDelegate(&second, &SenderWatcher::OnSender);
    // The first call empties control, so the second gets a live sender only if the event holds a
    // count of its own during the walk. That count is gone once Invoke returns, and the object
    // dies.
    event.Invoke(control);
    EXPECT_TRUE(first.aliveDuringCall);
    EXPECT_TRUE(second.aliveDuringCall);
    EXPECT_FALSE(alive);
}

struct Editor {
    void Edit(int, std::wstring& text) { text = L"changed"; }
};

TEST(Event, ReferenceArgumentsReachTheCaller)
{
    Editor editor;
    // The argument type must keep the reference; a plain std::wstring would leave the change in a
    // copy.
    Core::CEvent<Core::IDelegate2<void, int, std::wstring&>> event;
    event += Core::MakeDelegate(&editor, &Editor::Edit);
    std::wstring text = L"tip";
    event.Invoke(1, text);
    EXPECT_EQ(text, L"changed");
}

} // namespace
