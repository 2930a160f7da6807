// The checks of GeneratedConformance.h over a class reached through plain functions: compiled once
// here, where a template per checked class cost the heaviest test units minutes.
#include "support/GeneratedConformance.h"

namespace testsupport {
namespace {

using Core::CContainer;
using Core::THolder;

// Runs one generated class through each way of making it and gathers every broken promise as a
// line of text, so an empty result means it conforms. CheckSubject drives the order: the factory
// first, then CheckStepwise, CheckTyped, CheckProbes and last CheckRows, each on objects it makes
// itself and ends with Remove(false). The stepwise checks share the one WarmUpQueue instance and
// run it until it is empty, or a frame limit is reached, before they compare. Whole objects are
// compared as text from Describe, which adds the kept slots and stores to the tree, so two equal
// trees with different slots still differ.
std::vector<std::string> Describe(const GeneratedSubject& subject, const THolder<CContainer>& object)
{
    auto lines = Anims::DescribeTree(THolder<Core::CComponent>(object));
    for (std::size_t i = 0; i < subject.keptCount; ++i) {
        auto child = subject.kept(*object, i);
        lines.push_back("kept " + std::to_string(i) + " " +
                        (child ? detail::Narrow(child->GetName()) : std::string("-")));
    }
    auto stores = subject.storeLines(*object);
    lines.insert(lines.end(), stores.begin(), stores.end());
    return lines;
}

// An unset lists, maps or tail is not compared, while a set but empty lists demands that the class
// has none.
void CheckTyped(const GeneratedSubject& subject, CContainer& object, const SubjectExpectation& e,
                std::vector<std::string>& problems)
{
    auto fail = [&](const std::string& what) { problems.push_back("Create: " + what); };
    if (e.lists && subject.listNames(object) != *e.lists) fail("lists differ");
    if (e.maps) {
        // With an empty expectation, one map without keys is cleared and matches; one map with a
        // key, or two empty maps, still differ.
        auto got = subject.mapKeys(object);
        // Map 0 exists in every class; an expectation without maps means it stays empty.
        if (e.maps->empty() && got.size() == 1 && got[0].empty()) got.clear();
        if (got != *e.maps) fail("maps differ");
    }
    if (auto* animation = dynamic_cast<Core::CAnimation*>(&object); subject.animated && animation) {
        if (e.tail) {
            const auto& t = *e.tail;
            // Near allows 1e-6 of the expected value but never less than 1e-6 itself: about 0.0002
            // around 200, and 0.000001 around 0.5. Loops and the playing state must match exactly.
            if (!detail::Near(animation->GetLength(), t.length) || !detail::Near(animation->GetSpeed(), t.speed) ||
                !detail::Near(animation->GetStart(), t.start) || !detail::Near(animation->GetEnd(), t.end) ||
                animation->GetLoops() != t.loops || animation->IsPlaying() != t.playing)
                fail("timeline differs");
        }
        if (e.noTimeline && (animation->GetLength() != 0.0f || animation->IsPlaying())) fail("has a timeline");
    }
    for (const auto& spot : e.spots) {
        auto child = object.FindChild(spot.child);
        if (!child) {
            fail("no child \"" + detail::Narrow(spot.child) + "\"");
            continue;
        }
        // Yields one message per differing value; values left unset in the spot are skipped.
        for (const auto& m : detail::TransformMismatch(*child, spot.transform))
            fail(detail::Narrow(spot.child) + ": " + m);
        if (spot.layer && child->GetLayer() != *spot.layer)
            fail(detail::Narrow(spot.child) + ": layer " + std::to_string(child->GetLayer()));
    }
}

void CheckProbes(const GeneratedSubject& subject, const SubjectExpectation& e, std::vector<std::string>& problems)
{
    // Without a timeline there is nothing to advance, so a probe given here is itself reported as
    // a mistake in the expectation.
    if (!subject.animated) {
        if (!e.probes.empty()) problems.push_back("probes on a class without timeline");
        return;
    }
    for (const auto& probe : e.probes) {
        // Each probe gets an object of its own, so the time played for one is not added to the
        // next.
        THolder<CContainer> object = subject.create();
        // The cast is used unchecked because subject.animated, tested above, comes from T deriving
        // from CAnimation.
        auto* animation = dynamic_cast<Core::CAnimation*>(object.Get());
        if (probe.atPosition)
            animation->SetPosition(probe.when);
        else
            animation->Update(probe.when);
        const std::string at = (probe.atPosition ? "position " : "time ") + std::to_string(probe.when);
        auto child = object->FindChild(probe.child);
        if (!child)
            problems.push_back(at + ": no child \"" + detail::Narrow(probe.child) + "\"");
        else
            for (const auto& m : detail::TransformMismatch(*child, probe.transform))
                problems.push_back(at + ": " + detail::Narrow(probe.child) + " " + m + " (" + detail::Values(*child) +
                                   ")");
        object->Remove(false);
    }
}

// The stepwise build row by row, and the drained tree against the tree built at once.
void CheckRows(const GeneratedSubject& subject, std::vector<std::string>& problems)
{
    auto fail = [&](const std::string& what) { problems.push_back("rows: " + what); };
    auto& queue = WarmUpQueue::Instance();
    THolder<CContainer> once = subject.createChild(false);
    const auto reference = Describe(subject, once);
    // The text is taken before this call, while the children are still attached.
    once->Remove(false);

    THolder<CContainer> s = subject.createChild(true);
    const Anims::Look& look = *subject.look;
    if (s->GetChildCount() != 0) fail("a stepwise object has children before its first step");
    for (std::int32_t k = 0; k < look.count && !queue.IsEmpty(); ++k) {
        queue.ProcessOne();
        // The step starts at -1, so the first call must leave it at 0, the second at 1, and so on.
        // This counts on ProcessOne advancing this object, so nothing else may be waiting ahead of
        // it.
        if (s->GetCurrentBuildStep() != k) {
            fail("step " + std::to_string(k) + " is not the current step after its call");
            break;
        }
        // After the call for k = 1 there must be exactly two children, named as rows 0 and 1. The
        // count is tested first, which keeps the index below within the children.
        bool rowsOk = s->GetChildCount() == static_cast<std::size_t>(k) + 1;
        for (std::int32_t r = 0; rowsOk && r <= k; ++r)
            rowsOk = s->GetChildren()[r]->GetName() == Anims::RowChildName(look.rows[r], r);
        if (!rowsOk) fail(std::to_string(k + 1) + " steps do not give rows 0.." + std::to_string(k));
    }
    // The queue may need more calls than there are rows; the limit ends the loop if it never
    // empties.
    int frames = 0;
    while (!queue.IsEmpty() && frames++ < 10000)
        queue.ProcessOne();
    const auto drained = Describe(subject, s);
    if (drained != reference) {
        // Only the first differing line is reported, since one extra line shifts all that follow.
        // The shorter text is padded with "(none)".
        for (std::size_t i = 0; i < std::max(drained.size(), reference.size()); ++i) {
            const std::string a = i < reference.size() ? reference[i] : "(none)";
            const std::string b = i < drained.size() ? drained[i] : "(none)";
            if (a != b) {
                fail("drained tree differs: \"" + b + "\" where built at once \"" + a + "\"");
                break;
            }
        }
    }
    // A second call at the same step builds its row again; at -1 only the tail runs.
    const std::size_t before = s->GetChildCount();
    // These calls change the tree, so they come after the drained text was taken. With five rows,
    // the call at -1 must leave five children and the two at step 0 must make seven.
    s->SetCurrentBuildStep(-1);
    s->Build(true);
    if (s->GetChildCount() != before) fail("Build(true) at -1 made a child");
    if (look.count > 0) {
        s->SetCurrentBuildStep(0);
        s->Build(true);
        s->Build(true);
        if (s->GetChildCount() != before + 2) fail("two calls at one step do not build its row twice");
    }
    // A row of another generated class queued its object again: built before the tree is taken
    // apart, so that nothing attaches to it afterwards.
    frames = 0;
    while (!queue.IsEmpty() && frames++ < 10000)
        queue.ProcessOne();
    s->Remove(false);
}

// Shared by the three routes; the route's name leads each message to tell them apart.
void CheckBuilt(const char* route, const GeneratedSubject& subject, CContainer& object, const SubjectExpectation& e,
                std::vector<std::string>& problems)
{
    auto fail = [&](const std::string& what) { problems.push_back(std::string(route) + ": " + what); };
    if (!object.GetName().empty()) fail("component name is not empty");
    if (object.GetAssetName() != e.assetName)
        fail("asset name is \"" + detail::Narrow(object.GetAssetName()) + "\", expected \"" +
             detail::Narrow(e.assetName) + "\"");
    if (subject.keptCount != e.kept.size()) fail("keeps " + std::to_string(subject.keptCount) + " children");
    // Bounded by both sizes, so a wrong slot count, reported above, does not lead to reading a
    // slot that is not there.
    for (std::size_t i = 0; i < e.kept.size() && i < subject.keptCount; ++i) {
        THolder<Core::CComponent> child = subject.kept(object, i);
        if (!child) {
            fail("kept slot " + std::to_string(i) + " is empty");
            continue;
        }
        if (child->GetName() != e.kept[i])
            fail("kept slot " + std::to_string(i) + " holds \"" + detail::Narrow(child->GetName()) + "\"");
        // The first holder stays alive while the second is taken, so a slot handing out counted
        // holders raises the count by exactly one, say from 4 to 5.
        const auto before = child->GetRefCount();
        THolder<Core::CComponent> again = subject.kept(object, i);
        if (again->GetRefCount() != before + 1) fail("kept slot " + std::to_string(i) + " is not counted");
    }
    for (const auto& accessor : e.accessors) {
        THolder<Core::CComponent> got = accessor.get(object);
        if (accessor.child.empty()) {
            if (got) fail(accessor.label + " returns a child");
        } else if (!got || got->GetName() != accessor.child) {
            fail(accessor.label + " does not return \"" + detail::Narrow(accessor.child) + "\"");
        }
    }
}

void CheckStepwise(const GeneratedSubject& subject, const SubjectExpectation& e, int maxFrames,
                   std::vector<std::string>& problems)
{
    auto fail = [&](const std::string& what) { problems.push_back(what); };
    auto& queue = WarmUpQueue::Instance();
    {
        // Only the change in the queue's length is tested, so entries already waiting do not
        // matter.
        const std::size_t queued = queue.GetQueuedCount();
        THolder<CContainer> c = subject.createChild(false);
        if (queue.GetQueuedCount() != queued) fail("CreateChild(false) joined the warm-up queue");
        if (c->GetRefCount() != detail::OwnCount(*c))
            fail("CreateChild(false): count is " + std::to_string(c->GetRefCount()));
        CheckBuilt("CreateChild(false)", subject, *c, e, problems);
        c->Remove(false);
    }
    const std::size_t queued = queue.GetQueuedCount();
    THolder<CContainer> s = subject.createChild(true);
    if (queue.GetQueuedCount() != queued + 1) fail("CreateChild(true) did not join the warm-up queue");
    // The extra 1 is the queue's own count: with no children, no updater and no controls the total
    // is 2.
    if (s->GetRefCount() != detail::OwnCount(*s, 1))
        fail("CreateChild(true): count is " + std::to_string(s->GetRefCount()));
    if (s->GetBuildStepCount() != e.buildSteps)
        fail("CreateChild(true): step count " + std::to_string(s->GetBuildStepCount()));
    if (s->GetCurrentBuildStep() != -1) fail("CreateChild(true): a step ran before the queue");
    if (s->GetChildCount() != 0) fail("CreateChild(true): children before the queue");
    for (std::size_t i = 0; i < subject.keptCount; ++i)
        if (subject.kept(*s, i)) fail("CreateChild(true): slot " + std::to_string(i) + " built early");
    int frames = 0;
    while (!queue.IsEmpty() && frames++ < maxFrames)
        queue.ProcessOne();
    if (!queue.IsEmpty()) fail("the warm-up queue did not finish");
    // The queue must have let go by now: three children and nothing else give 1 + 2 * 3 = 7, and 8
    // would mean its count is still held.
    if (s->GetRefCount() != detail::OwnCount(*s)) fail("the warm-up queue kept its count");
    CheckBuilt("CreateChild(true)", subject, *s, e, problems);
    s->Remove(false);
}

} // namespace

std::vector<std::string> CheckSubject(const GeneratedSubject& subject, const SubjectExpectation& e, int maxFrames)
{
    std::vector<std::string> problems;
    auto fail = [&](const std::string& what) { problems.push_back(what); };
    {
        THolder<CContainer> a = subject.create();
        THolder<CContainer> b = subject.create();
        // Returns at once, as everything below dereferences both holders.
        if (!a || !b) return {"Create yields an empty holder"};
        // Both objects are alive here, so equal addresses can only mean the same object.
        if (a.Get() == b.Get()) fail("Create: two calls yield one object");
        if (a->GetRefCount() != detail::OwnCount(*a)) fail("Create: count is " + std::to_string(a->GetRefCount()));
        if (a->GetBuildStepCount() != 0 || a->GetCurrentBuildStep() != -1) fail("Create: build steps touched");
        CheckBuilt("Create", subject, *a, e, problems);
        // Attached children hold counts on their container, so dropping the holder alone would not
        // bring the count to zero.
        a->Remove(false);
        b->Remove(false);
    }
    // A class made by its factory only has no stepwise route to check.
    if (subject.createChild) CheckStepwise(subject, e, maxFrames, problems);
    {
        THolder<CContainer> a = subject.create();
        CheckTyped(subject, *a, e, problems);
        a->Remove(false);
    }
    CheckProbes(subject, e, problems);
    // Runs after CheckStepwise, which has drained the queue within maxFrames, because the row
    // checks follow single queue calls.
    if (subject.look && subject.createChild) CheckRows(subject, problems);
    return problems;
}

} // namespace testsupport
