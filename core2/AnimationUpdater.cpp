#include "core2/AnimationUpdater.h"
#include "core2/Animation.h"
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace Core {
namespace {

// Entries that leave during a walk are nulled and swept afterwards, so indices stay valid.
struct UpdaterList {
    std::vector<THolder<CAnimation>> entries;
    std::unordered_set<const CAnimation*> held;
    int walking = 0;

    void Sweep()
    {
        if (walking == 0) std::erase(entries, nullptr);
    }
};

UpdaterList& List()
{
    static UpdaterList list;
    return list;
}

} // namespace

void AnimationUpdater::Add(THolder<CAnimation> animation)
{
    if (animation) List().entries.push_back(animation);
}

void AnimationUpdater::Remove(THolder<CAnimation> animation) { Remove(animation.Get()); }

void AnimationUpdater::Remove(const CAnimation* animation)
{
    if (!animation) return;
    UpdaterList& list = List();
    list.held.erase(animation);
    // Released after the list is consistent: destroying an animation may reach the updater again.
    std::vector<THolder<CAnimation>> dropped;
    for (auto& entry : list.entries) {
        if (entry.Get() == animation) dropped.push_back(std::move(entry));
    }
    list.Sweep();
}

void AnimationUpdater::Update(float dt)
{
    UpdaterList& list = List();
    ++list.walking;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        THolder<CAnimation> current = list.entries[i];
        if (current && !list.held.contains(current.Get())) current->Update(dt);
    }
    --list.walking;
    list.Sweep();
}

void AnimationUpdater::Clear()
{
    UpdaterList& list = List();
    std::vector<THolder<CAnimation>> dropped;
    for (auto& entry : list.entries)
        dropped.push_back(std::move(entry));
    list.held.clear();
    list.Sweep();
}

void AnimationUpdater::HoldPlaying()
{
    UpdaterList& list = List();
    for (const auto& entry : list.entries) {
        if (entry) list.held.insert(entry.Get());
    }
}

void AnimationUpdater::ReleaseHeld() { List().held.clear(); }

std::size_t AnimationUpdater::Count()
{
    const auto& entries = List().entries;
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e.IsNull(); }));
}

bool AnimationUpdater::Contains(const CAnimation* animation)
{
    const auto& entries = List().entries;
    return std::any_of(entries.begin(), entries.end(), [animation](const auto& e) { return e.Get() == animation; });
}

} // namespace Core
