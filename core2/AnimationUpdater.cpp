/*
 * Keeps one list of counted timelines and passes the frame time to those in it. Add appends an
 * entry, Update walks the list by index, and Remove and Clear empty entries in place, which Sweep
 * erases once no walk is running. A second set marks the timelines Update passes over.
 */
#include "core2/AnimationUpdater.h"
#include "core2/Holder.h"
#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Core {
namespace {

// A listed animation and the holder that keeps it while it is listed.
struct Entry {
    ITimeline* animation = nullptr;
    THolder<CRefCount> keep;

    Entry() = default;
    explicit Entry(ITimeline& listed) : animation(&listed), keep(&listed.GetCounted()) {}
    bool IsEmpty() const { return animation == nullptr; }
};

// Entries that leave during a walk are emptied and swept afterwards, so indices stay valid.
struct UpdaterList {
    std::vector<Entry> entries;
    std::unordered_set<const ITimeline*> held;
    // A count rather than a flag, so the Sweep of a nested Update cannot shift the indices of the
    // outer walk.
    int walking = 0;

    void Sweep()
    {
        if (walking == 0) std::erase_if(entries, [](const Entry& e) { return e.IsEmpty(); });
    }
};

UpdaterList& List()
{
    static UpdaterList list;
    return list;
}

} // namespace

void AnimationUpdater::Add(ITimeline* animation)
{
    if (animation) List().entries.emplace_back(*animation);
}

void AnimationUpdater::Remove(const ITimeline* animation)
{
    if (!animation) return;
    UpdaterList& list = List();
    // Without this the same animation, added again later, would still stand still.
    list.held.erase(animation);
    // Released after the list is consistent: destroying an animation may reach the updater again.
    std::vector<Entry> dropped;
    for (auto& entry : list.entries) {
        if (entry.animation == animation) dropped.push_back(std::exchange(entry, Entry()));
    }
    list.Sweep();
}

void AnimationUpdater::Update(float dt)
{
    UpdaterList& list = List();
    ++list.walking;
    // The size is read anew each turn, so entries added during the walk are updated in this same
    // frame. If A removes B from A, B, C, slot 1 is emptied and C stays at index 2.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        // A copy, because Add may reallocate the vector during the call, and its holder keeps an
        // animation alive that removes itself.
        const Entry current = list.entries[i];
        if (!current.IsEmpty() && !list.held.contains(current.animation)) current.animation->Update(dt);
    }
    --list.walking;
    list.Sweep();
}

void AnimationUpdater::Clear()
{
    UpdaterList& list = List();
    // Declared outside the loop so the holders are released only at return, after the set and the
    // list are in order.
    std::vector<Entry> dropped;
    for (auto& entry : list.entries)
        dropped.push_back(std::exchange(entry, Entry()));
    list.held.clear();
    list.Sweep();
}

void AnimationUpdater::HoldPlaying()
{
    UpdaterList& list = List();
    for (const auto& entry : list.entries) {
        if (!entry.IsEmpty()) list.held.insert(entry.animation);
    }
}

void AnimationUpdater::ReleaseHeld() { List().held.clear(); }

std::size_t AnimationUpdater::Count()
{
    const auto& entries = List().entries;
    // Entries emptied during a walk do not count; an animation added twice counts twice.
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.IsEmpty(); }));
}

bool AnimationUpdater::Contains(const ITimeline* animation)
{
    const auto& entries = List().entries;
    return std::any_of(entries.begin(), entries.end(),
                       [animation](const Entry& e) { return e.animation == animation; });
}

} // namespace Core
