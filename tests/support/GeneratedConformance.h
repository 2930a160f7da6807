#pragma once
// Checks one generated visual class against what its creation glue promises: the asset name, the
// build step count, the kept children in creation order and what each accessor returns, for the
// factory, the child factory built at once, and the child factory built step by step through the
// warm-up queue. Needs an installed engine (the queue draws each finished object once).
//
// For classes over look rows it also checks the stepwise build row by row (k + 1 steps give rows
// 0..k, each step's call builds only its row), that the drained tree equals the tree built at once,
// and the expectations that a test types from what it knows of the class besides the rows: lists,
// maps, the timeline tail, spot checks of children, timed probes (floats at 1e-6 relative).
#include "anims/registry/Catalogue.h"
#include "anims/registry/LookBuilder.h"
#include "anims/registry/TreeDump.h"
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/WarmUpQueue.h"
#include "game/minigames/MiniGameCoreBase.h"
#include <cstdint>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

template <class T>
struct GeneratedExpectation {
    struct Accessor {
        std::string label;
        std::function<Core::THolder<Core::CComponent>(T&)> get;
        std::wstring child; // component name of the child it returns; empty: returns nothing
    };
    // A child's values right after the build: x, y, scale x, scale y, angle, alpha (unset: not
    // checked) and its absolute layer.
    struct Spot {
        std::wstring child;
        std::array<std::optional<float>, 6> transform;
        std::optional<std::int32_t> layer;
    };
    // A child's values after the object built at once has played `seconds` (or, with atPosition,
    // after the timeline was set to that position).
    struct Probe {
        float when = 0.0f;
        bool atPosition = false;
        std::wstring child;
        std::array<std::optional<float>, 6> transform;
    };
    struct Timeline {
        float length, speed, start, end;
        std::int32_t loops;
        bool playing;
    };
    std::wstring assetName{};
    std::int32_t buildSteps = 0;
    std::vector<std::wstring> kept{}; // component names of the kept children, slot by slot
    std::vector<Accessor> accessors{};
    std::optional<std::vector<std::vector<std::wstring>>> lists{}; // names per list, in order
    std::optional<std::vector<std::vector<std::string>>> maps{}; // keys per map, in iteration order
    std::optional<Timeline> tail{}; // unset: not checked
    bool noTimeline = false; // an animation with no tail set
    std::vector<Spot> spots{};
    std::vector<Probe> probes{};
};

namespace detail {

// The caller's one count plus the two that every attached child holds on its container, the
// animation updater's while it lists a playing animation, and one per child control of a control.
inline int OwnCount(const Core::CContainer& c, int others = 0)
{
    const auto* animation = dynamic_cast<const Core::CAnimation*>(&c);
    const int updater = animation && Core::AnimationUpdater::Contains(animation) ? 1 : 0;
    const auto* control = dynamic_cast<const Core::UI::CControlBase*>(&c);
    const int controls = control ? static_cast<int>(control->GetControls().size()) : 0;
    return 1 + others + updater + 2 * static_cast<int>(c.GetChildCount()) + controls;
}

inline std::string Narrow(const std::wstring& w)
{
    std::string s;
    for (wchar_t c : w) s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}

inline bool Near(float got, float want)
{
    return std::fabs(got - want) <= 1e-6f * std::max(1.0f, std::fabs(want));
}

inline std::string Values(const Core::CComponent& c)
{
    const auto p = c.GetPosition();
    const auto s = c.GetScale();
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(s.x) + "," + std::to_string(s.y) +
           "," + std::to_string(c.GetAngle()) + "," + std::to_string(c.GetAlpha());
}

inline std::vector<std::string> TransformMismatch(const Core::CComponent& c,
                                                  const std::array<std::optional<float>, 6>& want)
{
    const auto p = c.GetPosition();
    const auto s = c.GetScale();
    const float got[6] = {p.x, p.y, s.x, s.y, c.GetAngle(), c.GetAlpha()};
    static const char* names[6] = {"x", "y", "scale x", "scale y", "angle", "alpha"};
    std::vector<std::string> out;
    for (int i = 0; i < 6; ++i)
        if (want[i] && !Near(got[i], *want[i]))
            out.push_back(std::string(names[i]) + " " + std::to_string(got[i]) + " not " + std::to_string(*want[i]));
    return out;
}

template <class T>
constexpr bool kHasRows = std::is_same_v<std::remove_cvref_t<decltype(T::kLook)>, Anims::Look>;

template <class Tuple, class F>
void ForEachStore(const Tuple& tuple, F f)
{
    std::apply([&](const auto&... store) { (f(store), ...); }, tuple);
}

// The kept children, lists and maps of a generated object as text.
template <class T>
std::vector<std::string> DescribeParts(const T& object)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < T::kKeptCount; ++i) {
        auto child = object.GetKept(i);
        out.push_back("kept " + std::to_string(i) + " " + (child ? Narrow(child->GetName()) : std::string("-")));
    }
    ForEachStore(object.GetLists(), [&](const auto& list) {
        std::string line = "list";
        for (const auto& child : list) line += " " + (child ? Narrow(child->GetName()) : std::string("-"));
        out.push_back(line);
    });
    ForEachStore(object.GetMaps(), [&](const auto& map) {
        std::string line = "map";
        for (const auto& entry : map) line += " " + entry.first + "=" + (entry.second ? Narrow(entry.second->GetName()) : "-");
        out.push_back(line);
    });
    return out;
}

template <class T>
std::vector<std::string> Describe(const Core::THolder<T>& object)
{
    auto lines = Anims::DescribeTree(Core::THolder<Core::CComponent>(object));
    auto parts = DescribeParts(*object);
    lines.insert(lines.end(), parts.begin(), parts.end());
    return lines;
}

inline Core::THolder<Core::CComponent> ChildNamed(const Core::CContainer& c, const std::wstring& name)
{
    return c.FindChild(name);
}

template <class T>
void CheckTyped(T& object, const GeneratedExpectation<T>& e, std::vector<std::string>& problems)
{
    auto fail = [&](const std::string& what) { problems.push_back("Create: " + what); };
    if (e.lists) {
        std::vector<std::vector<std::wstring>> got;
        ForEachStore(object.GetLists(), [&](const auto& list) {
            got.emplace_back();
            for (const auto& child : list) got.back().push_back(child ? child->GetName() : L"");
        });
        if (got != *e.lists) fail("lists differ");
    }
    if (e.maps) {
        std::vector<std::vector<std::string>> got;
        ForEachStore(object.GetMaps(), [&](const auto& map) {
            got.emplace_back();
            for (const auto& entry : map) got.back().push_back(entry.first);
        });
        // Map 0 exists in every class; an expectation without maps means it stays empty.
        if (e.maps->empty() && got.size() == 1 && got[0].empty()) got.clear();
        if (got != *e.maps) fail("maps differ");
    }
    if constexpr (std::is_base_of_v<Core::CAnimation, T>) {
        if (e.tail) {
            const auto& t = *e.tail;
            if (!Near(object.GetLength(), t.length) || !Near(object.GetSpeed(), t.speed) ||
                !Near(object.GetStart(), t.start) || !Near(object.GetEnd(), t.end) || object.GetLoops() != t.loops ||
                object.IsPlaying() != t.playing)
                fail("timeline differs");
        }
        if (e.noTimeline && (object.GetLength() != 0.0f || object.IsPlaying())) fail("has a timeline");
    }
    for (const auto& spot : e.spots) {
        auto child = ChildNamed(object, spot.child);
        if (!child) {
            fail("no child \"" + Narrow(spot.child) + "\"");
            continue;
        }
        for (const auto& m : TransformMismatch(*child, spot.transform)) fail(Narrow(spot.child) + ": " + m);
        if (spot.layer && child->GetLayer() != *spot.layer)
            fail(Narrow(spot.child) + ": layer " + std::to_string(child->GetLayer()));
    }
}

template <class T>
void CheckProbes(const GeneratedExpectation<T>& e, std::vector<std::string>& problems)
{
    if constexpr (std::is_base_of_v<Core::CAnimation, T>) {
        for (const auto& probe : e.probes) {
            Core::THolder<T> object = T::Create();
            if (probe.atPosition)
                object->SetPosition(probe.when);
            else
                object->Update(probe.when);
            const std::string at = (probe.atPosition ? "position " : "time ") + std::to_string(probe.when);
            auto child = ChildNamed(*object, probe.child);
            if (!child)
                problems.push_back(at + ": no child \"" + Narrow(probe.child) + "\"");
            else
                for (const auto& m : TransformMismatch(*child, probe.transform))
                    problems.push_back(at + ": " + Narrow(probe.child) + " " + m + " (" + Values(*child) + ")");
            object->Remove(false);
        }
    } else if (!e.probes.empty()) {
        problems.push_back("probes on a class without timeline");
    }
}

// The stepwise build row by row, and the drained tree against the tree built at once.
template <class T>
void CheckRows(std::vector<std::string>& problems)
{
    auto fail = [&](const std::string& what) { problems.push_back("rows: " + what); };
    auto& queue = WarmUpQueue::Instance();
    Core::THolder<T> once = T::CreateChild(false);
    const auto reference = Describe(once);
    once->Remove(false);

    Core::THolder<T> s = T::CreateChild(true);
    const Anims::Look& look = T::kLook;
    if (s->GetChildCount() != 0) fail("a stepwise object has children before its first step");
    for (std::int32_t k = 0; k < look.count && !queue.IsEmpty(); ++k) {
        queue.ProcessOne();
        if (s->GetCurrentBuildStep() != k) {
            fail("step " + std::to_string(k) + " is not the current step after its call");
            break;
        }
        bool rowsOk = s->GetChildCount() == static_cast<std::size_t>(k) + 1;
        for (std::int32_t r = 0; rowsOk && r <= k; ++r)
            rowsOk = s->GetChildren()[r]->GetName() == Anims::RowChildName(look.rows[r], r);
        if (!rowsOk) fail(std::to_string(k + 1) + " steps do not give rows 0.." + std::to_string(k));
    }
    int frames = 0;
    while (!queue.IsEmpty() && frames++ < 10000) queue.ProcessOne();
    const auto drained = Describe(s);
    if (drained != reference) {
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
    while (!queue.IsEmpty() && frames++ < 10000) queue.ProcessOne();
    s->Remove(false);
}

template <class T>
void CheckBuilt(const char* route, T& object, const GeneratedExpectation<T>& e, std::vector<std::string>& problems)
{
    auto fail = [&](const std::string& what) { problems.push_back(std::string(route) + ": " + what); };
    if (!object.GetName().empty()) fail("component name is not empty");
    if (object.GetAssetName() != e.assetName)
        fail("asset name is \"" + Narrow(object.GetAssetName()) + "\", expected \"" + Narrow(e.assetName) + "\"");
    if (T::kKeptCount != e.kept.size()) fail("keeps " + std::to_string(T::kKeptCount) + " children");
    for (std::size_t i = 0; i < e.kept.size() && i < T::kKeptCount; ++i) {
        Core::THolder<Core::CComponent> child = object.GetKept(i);
        if (!child) {
            fail("kept slot " + std::to_string(i) + " is empty");
            continue;
        }
        if (child->GetName() != e.kept[i])
            fail("kept slot " + std::to_string(i) + " holds \"" + Narrow(child->GetName()) + "\"");
        const auto before = child->GetRefCount();
        Core::THolder<Core::CComponent> again = object.GetKept(i);
        if (again->GetRefCount() != before + 1) fail("kept slot " + std::to_string(i) + " is not counted");
    }
    for (const auto& accessor : e.accessors) {
        Core::THolder<Core::CComponent> got = accessor.get(object);
        if (accessor.child.empty()) {
            if (got) fail(accessor.label + " returns a child");
        } else if (!got || got->GetName() != accessor.child) {
            fail(accessor.label + " does not return \"" + Narrow(accessor.child) + "\"");
        }
    }
}

} // namespace detail

// The list of broken promises; empty when the class conforms.
template <class T>
std::vector<std::string> CheckGenerated(const GeneratedExpectation<T>& e, int maxFrames = 10000)
{
    std::vector<std::string> problems;
    auto fail = [&](const std::string& what) { problems.push_back(what); };
    auto& queue = WarmUpQueue::Instance();

    {
        Core::THolder<T> a = T::Create();
        Core::THolder<T> b = T::Create();
        if (!a || !b) return {"Create yields an empty holder"};
        if (a.Get() == b.Get()) fail("Create: two calls yield one object");
        if (a->GetRefCount() != detail::OwnCount(*a)) fail("Create: count is " + std::to_string(a->GetRefCount()));
        if (a->GetBuildStepCount() != 0 || a->GetCurrentBuildStep() != -1) fail("Create: build steps touched");
        detail::CheckBuilt("Create", *a, e, problems);
        a->Remove(false);
        b->Remove(false);
    }
    // A class made by its factory only has no stepwise route to check.
    if constexpr (requires { T::CreateChild(false); }) {
        {
            const std::size_t queued = queue.GetQueuedCount();
            Core::THolder<T> c = T::CreateChild(false);
            if (queue.GetQueuedCount() != queued) fail("CreateChild(false) joined the warm-up queue");
            if (c->GetRefCount() != detail::OwnCount(*c)) fail("CreateChild(false): count is " + std::to_string(c->GetRefCount()));
            detail::CheckBuilt("CreateChild(false)", *c, e, problems);
            c->Remove(false);
        }
        {
            const std::size_t queued = queue.GetQueuedCount();
            Core::THolder<T> s = T::CreateChild(true);
            if (queue.GetQueuedCount() != queued + 1) fail("CreateChild(true) did not join the warm-up queue");
            if (s->GetRefCount() != detail::OwnCount(*s, 1)) fail("CreateChild(true): count is " + std::to_string(s->GetRefCount()));
            if (s->GetBuildStepCount() != e.buildSteps)
                fail("CreateChild(true): step count " + std::to_string(s->GetBuildStepCount()));
            if (s->GetCurrentBuildStep() != -1) fail("CreateChild(true): a step ran before the queue");
            if (s->GetChildCount() != 0) fail("CreateChild(true): children before the queue");
            for (std::size_t i = 0; i < T::kKeptCount; ++i)
                if (s->GetKept(i)) fail("CreateChild(true): slot " + std::to_string(i) + " built early");
            int frames = 0;
            while (!queue.IsEmpty() && frames++ < maxFrames) queue.ProcessOne();
            if (!queue.IsEmpty()) fail("the warm-up queue did not finish");
            if (s->GetRefCount() != detail::OwnCount(*s)) fail("the warm-up queue kept its count");
            detail::CheckBuilt("CreateChild(true)", *s, e, problems);
            s->Remove(false);
        }
    }
    {
        Core::THolder<T> a = T::Create();
        detail::CheckTyped(*a, e, problems);
        a->Remove(false);
    }
    detail::CheckProbes(e, problems);
    if constexpr (detail::kHasRows<T> && requires { T::CreateChild(false); }) detail::CheckRows<T>(problems);
    return problems;
}

// What every catalogued class promises, through its catalogue entry alone: built at once it is
// named after its class with an empty component name and has its rows as children; stepwise it
// starts empty with as many steps as rows and is last in the queue, k + 1 steps give rows 0..k,
// and drained it equals the tree built at once; Build(true) at -1 makes no child.
inline std::vector<std::string> CheckCatalogued(const Anims::CatalogueEntry& entry)
{
    std::vector<std::string> problems;
    const std::string name = detail::Narrow(std::wstring(entry.className));
    auto fail = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    const Anims::Look& look = *entry.look;
    // A puzzle layout starts its puzzle once it is made, and some puzzles then add pieces of their
    // own (the radio's waves, the hat's aim) after the rows.
    bool startsPuzzle = false;
    auto rowNames = [&](const Core::CContainer& c, std::int32_t upTo, bool whole = false) {
        const std::size_t count = c.GetChildCount(), rows = static_cast<std::size_t>(upTo);
        if (whole && startsPuzzle ? count < rows : count != rows) return false;
        for (std::int32_t r = 0; r < upTo; ++r)
            if (c.GetChildren()[r]->GetName() != Anims::RowChildName(look.rows[r], r)) return false;
        return true;
    };
    auto& queue = WarmUpQueue::Instance();

    Core::THolder<Core::CContainer> once = entry.create();
    startsPuzzle = dynamic_cast<const CMiniGameCoreBase*>(once.Get()) != nullptr;
    if (!once->GetName().empty()) fail("component name is not empty");
    if (once->GetAssetName() != Anims::AssetNameOf(entry.className)) fail("asset name differs");
    if (!rowNames(*once, look.count, true)) fail("built at once, the children are not the rows");
    if (once->GetBuildStepCount() != 0 || once->GetCurrentBuildStep() != -1) fail("built at once, steps touched");
    once->Remove(false);
    // A screen layout built only by its own constructor has no stepwise route.
    if (!entry.createChild) return problems;

    Core::THolder<Core::CContainer> child = entry.createChild(false);
    const auto reference = Anims::DescribeTree(Core::THolder<Core::CComponent>(child));
    child->Remove(false);

    const std::size_t queued = queue.GetQueuedCount();
    Core::THolder<Core::CContainer> s = entry.createChild(true);
    if (s->GetChildCount() != 0) fail("stepwise, children before the queue");
    if (s->GetBuildStepCount() != look.count) fail("stepwise, step count " + std::to_string(s->GetBuildStepCount()));
    if (s->GetCurrentBuildStep() != -1) fail("stepwise, current step is not -1");
    if (queue.GetQueuedCount() != queued + 1) fail("stepwise, not last in the queue");
    for (std::int32_t k = 0; k < look.count && !queue.IsEmpty(); ++k) {
        queue.ProcessOne();
        if (!rowNames(*s, k + 1)) {
            fail(std::to_string(k + 1) + " steps do not give rows 0.." + std::to_string(k));
            break;
        }
    }
    int frames = 0;
    while (!queue.IsEmpty() && frames++ < 10000) queue.ProcessOne();
    if (Anims::DescribeTree(Core::THolder<Core::CComponent>(s)) != reference) fail("drained tree differs");
    const std::size_t drainedCount = s->GetChildCount();
    s->SetCurrentBuildStep(-1);
    s->Build(true);
    if (s->GetChildCount() != drainedCount || !rowNames(*s, look.count, true)) fail("Build(true) at -1 made a child");
    s->Remove(false);
    return problems;
}

} // namespace testsupport
