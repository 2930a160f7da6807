#pragma once
// Checks one generated visual class against what its creation glue promises: the asset name, the
// build step count, the kept children in creation order and what each accessor returns, for the
// factory, the child factory built at once, and the child factory built step by step through the
// warm-up queue. Needs an installed engine (the queue draws each finished object once).
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/UI/WarmUpQueue.h"
#include <cstdint>
#include <functional>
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
    std::wstring assetName;
    std::int32_t buildSteps = 0;
    std::vector<std::wstring> kept; // component names of the kept children, slot by slot
    std::vector<Accessor> accessors;
};

namespace detail {

// The caller's one count plus the two that every attached child holds on its container.
inline int OwnCount(const Core::CContainer& c, int others = 0)
{
    return 1 + others + 2 * static_cast<int>(c.GetChildCount());
}

inline std::string Narrow(const std::wstring& w)
{
    std::string s;
    for (wchar_t c : w) s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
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
        for (std::size_t i = 0; i < T::kKeptCount; ++i)
            if (s->GetKept(i)) fail("CreateChild(true): slot " + std::to_string(i) + " built early");
        int frames = 0;
        while (!queue.IsEmpty() && frames++ < maxFrames) queue.ProcessOne();
        if (!queue.IsEmpty()) fail("the warm-up queue did not finish");
        if (s->GetRefCount() != detail::OwnCount(*s)) fail("the warm-up queue kept its count");
        detail::CheckBuilt("CreateChild(true)", *s, e, problems);
        s->Remove(false);
    }
    return problems;
}

} // namespace testsupport
