#include "core2/AnimationUpdater.h"
#include "core2/Animation.h"
#include <algorithm>
#include <vector>

namespace Core {
namespace {

// Entries that leave during a walk are nulled and swept afterwards, so indices stay valid.
struct UpdaterList {
    std::vector<THolder<CAnimation>> entries;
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
        if (current) current->Update(dt);
    }
    --list.walking;
    list.Sweep();
}

void AnimationUpdater::Clear()
{
    UpdaterList& list = List();
    std::vector<THolder<CAnimation>> dropped;
    for (auto& entry : list.entries) dropped.push_back(std::move(entry));
    list.Sweep();
}

std::size_t AnimationUpdater::Count()
{
    const auto& entries = List().entries;
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                  [](const auto& e) { return !e.IsNull(); }));
}

bool AnimationUpdater::Contains(const CAnimation* animation)
{
    const auto& entries = List().entries;
    return std::any_of(entries.begin(), entries.end(),
                       [animation](const auto& e) { return e.Get() == animation; });
}

} // namespace Core
