#pragma once
#include "anims/registry/AssetName.h"
#include "core2/Component.h"
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/UI/WarmUpQueue.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Anims {

// The creation glue shared by every generated visual class. Derived names itself
// (`static constexpr std::wstring_view kClassName = L"CCursor"`), gives its number of build steps
// (`kBuildSteps`) and overrides Build(bool stepwise), which with stepwise set builds only the
// piece whose index is the current build step. KeptCount is the number of children the class keeps
// (its holder members, filled by the builder in creation order).
template <class Derived, class Base, std::size_t KeptCount = 0>
class TGenerated : public Base {
public:
    using NamedChildren = std::unordered_map<std::string, Core::THolder<Core::CComponent>>;
    static constexpr std::size_t kKeptCount = KeptCount;

    static constexpr std::wstring_view AssetName() { return AssetNameOf(Derived::kClassName); }

    // Builds the whole object, activates it once and hands it out counted once.
    static Core::THolder<Derived> Create()
    {
        Core::THolder<Derived> object(new Derived);
        Construct(object, false);
        object->Activate();
        return object;
    }
    static Core::THolder<Derived>& Create(Core::THolder<Derived>& out) { return out = Create(); }

    // The child factory: with stepwise set, nothing is built yet; the object waits in the warm-up
    // queue (which holds a count of its own) and is built there one step per frame. Activated once
    // either way.
    static Core::THolder<Derived> CreateChild(bool stepwise)
    {
        Core::THolder<Derived> object(new Derived);
        Construct(object, stepwise);
        object->Activate();
        return object;
    }
    static Core::THolder<Derived>& CreateChild(Core::THolder<Derived>& out, bool stepwise)
    {
        return out = CreateChild(stepwise);
    }

    // Child accessor: the kept child in that slot with one more count; empty until it is built.
    Core::THolder<Core::CComponent> GetKept(std::size_t slot) const
    {
        return slot < KeptCount ? m_kept[slot] : nullptr;
    }
    template <class T>
    Core::THolder<T> GetKeptAs(std::size_t slot) const
    {
        return Core::DynamicCast<T>(GetKept(slot));
    }
    // Builders file the children that the class keeps.
    void Keep(std::size_t slot, Core::THolder<Core::CComponent> child)
    {
        if (slot < KeptCount) m_kept[slot] = child;
    }

    // Container accessor: children by their narrow name (for the classes that keep a map).
    NamedChildren& GetNamedChildMap() { return m_named; }
    void KeepNamed(const std::string& name, Core::THolder<Core::CComponent> child) { m_named[name] = child; }

protected:
    TGenerated() = default;

private:
    // Asset name, build, and for a stepwise build the step count and the queue. A failing step
    // leaves nothing behind: what the builder attached counts this object, so the tree is taken
    // apart before the caller's holder frees it (kept children released last-made first).
    static void Construct(const Core::THolder<Derived>& object, bool stepwise)
    {
        try {
            object->SetAssetName(std::wstring(AssetName()));
            object->Build(stepwise);
            if (stepwise) {
                object->SetBuildStepCount(Derived::kBuildSteps);
                WarmUpQueue::Instance().Enqueue(object);
            }
        } catch (...) {
            object->Remove(false);
            throw;
        }
    }

    // Maps before holders, so that the holders are released first.
    NamedChildren m_named;
    std::array<Core::THolder<Core::CComponent>, KeptCount> m_kept;
};

// A screen or dialog layout: built at once by its own constructor, which the hand-written screen
// deriving from it runs first. No factory: the screen's own creation counts and activates it.
template <class Derived, class Base, std::size_t KeptCount = 0>
class TGeneratedLayout : public TGenerated<Derived, Base, KeptCount> {
protected:
    TGeneratedLayout() { this->SetAssetName(std::wstring(AssetNameOf(Derived::kClassName))); }
};

} // namespace Anims

// One generated class in one line over its constant look data: the class, its base, its build
// steps, its kept children and the look that BuildLook(self, look, stepwise) turns into children.
// BuildLook (found by ordinary or argument-dependent lookup) makes piece i of the look at step i:
// all pieces when stepwise is false, only the piece at self.GetCurrentBuildStep() when it is true.
// It names and attaches each child (AddChild), files the kept ones with self.Keep(slot, child) in
// creation order, and passes its own stepwise flag to every child factory it calls.
#define QUENLITH_GENERATED_CLASS(Name, BaseClass, Steps, Kept, Look)                                  \
    class Name : public ::Anims::TGenerated<Name, BaseClass, Kept> {                                 \
    public:                                                                                          \
        static constexpr std::wstring_view kClassName = L"" #Name;                                   \
        static constexpr std::int32_t kBuildSteps = Steps;                                           \
        void Build(bool stepwise) override { BuildLook(*this, Look, stepwise); }                     \
    }

// A generated screen layout: its constructor sets the asset name and builds every child at once.
#define QUENLITH_GENERATED_LAYOUT(Name, BaseClass, Kept, Look)                                        \
    class Name : public ::Anims::TGeneratedLayout<Name, BaseClass, Kept> {                           \
    public:                                                                                          \
        static constexpr std::wstring_view kClassName = L"" #Name;                                   \
        static constexpr std::int32_t kBuildSteps = 0;                                               \
        Name() { Name::Build(false); }                                                               \
        void Build(bool stepwise) override { BuildLook(*this, Look, stepwise); }                     \
    }
