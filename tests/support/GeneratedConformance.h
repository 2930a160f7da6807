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
#include "game/screens/JournalScreen.h"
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

// A child's values right after the build: x, y, scale x, scale y, angle, alpha (unset: not
// checked) and its absolute layer.
struct ExpectedSpot {
    std::wstring child;
    std::array<std::optional<float>, 6> transform;
    std::optional<std::int32_t> layer;
};
// A child's values after the object built at once has played `seconds` (or, with atPosition,
// after the timeline was set to that position).
struct ExpectedProbe {
    float when = 0.0f;
    bool atPosition = false;
    std::wstring child;
    std::array<std::optional<float>, 6> transform;
};
struct ExpectedTimeline {
    float length, speed, start, end;
    std::int32_t loops;
    bool playing;
};

template <class T>
struct GeneratedExpectation {
    struct Accessor {
        std::string label;
        std::function<Core::THolder<Core::CComponent>(T&)> get;
        std::wstring child; // component name of the child it returns; empty: returns nothing
    };
    using Spot = ExpectedSpot;
    using Probe = ExpectedProbe;
    using Timeline = ExpectedTimeline;
    std::wstring assetName{};
    std::int32_t buildSteps = 0;
    std::vector<std::wstring> kept{}; // component names of the kept children, slot by slot
    std::vector<Accessor> accessors{};
    std::optional<std::vector<std::vector<std::wstring>>> lists{}; // names per list, in order
    std::optional<std::vector<std::vector<std::string>>> maps{};   // keys per map, in iteration order
    std::optional<Timeline> tail{};                                // unset: not checked
    bool noTimeline = false;                                       // an animation with no tail set
    std::vector<Spot> spots{};
    std::vector<Probe> probes{};
};

// One generated class as the checks see it: its factories and parts behind plain functions, so
// that the checks are compiled once (GeneratedConformance.cpp) rather than once per checked class.
struct GeneratedSubject {
    Core::THolder<Core::CContainer> (*create)();
    Core::THolder<Core::CContainer> (*createChild)(bool stepwise); // null: no stepwise route
    std::size_t keptCount;
    Core::THolder<Core::CComponent> (*kept)(const Core::CContainer&, std::size_t slot);
    std::vector<std::vector<std::wstring>> (*listNames)(const Core::CContainer&); // "" for an empty holder
    std::vector<std::vector<std::string>> (*mapKeys)(const Core::CContainer&);
    std::vector<std::string> (*storeLines)(const Core::CContainer&); // "list ..." and "map k=name ..."
    bool animated;
    const Anims::Look* look; // null: not over look rows
};
// The expectation with its accessors taking the object as a container.
struct SubjectExpectation {
    struct Accessor {
        std::string label;
        std::function<Core::THolder<Core::CComponent>(Core::CContainer&)> get;
        std::wstring child;
    };
    std::wstring assetName;
    std::int32_t buildSteps;
    std::vector<std::wstring> kept;
    std::vector<Accessor> accessors;
    std::optional<std::vector<std::vector<std::wstring>>> lists;
    std::optional<std::vector<std::vector<std::string>>> maps;
    std::optional<ExpectedTimeline> tail;
    bool noTimeline;
    std::vector<ExpectedSpot> spots;
    std::vector<ExpectedProbe> probes;
};
std::vector<std::string> CheckSubject(const GeneratedSubject& subject, const SubjectExpectation& e, int maxFrames);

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
    for (wchar_t c : w)
        s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}

inline bool Near(float got, float want) { return std::fabs(got - want) <= 1e-6f * std::max(1.0f, std::fabs(want)); }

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

template <class T>
Core::THolder<Core::CComponent> KeptOf(const Core::CContainer& object, std::size_t slot)
{
    return static_cast<const T&>(object).GetKept(slot);
}
// The names in each list, the keys of each map and both as text, over the stores' tuples: these
// are instantiated once per kind of store, not once per checked class.
template <class Lists>
std::vector<std::vector<std::wstring>> NamesInLists(const Lists& lists)
{
    std::vector<std::vector<std::wstring>> got;
    ForEachStore(lists, [&](const auto& list) {
        got.emplace_back();
        for (const auto& child : list)
            got.back().push_back(child ? child->GetName() : L"");
    });
    return got;
}
template <class Maps>
std::vector<std::vector<std::string>> KeysInMaps(const Maps& maps)
{
    std::vector<std::vector<std::string>> got;
    ForEachStore(maps, [&](const auto& map) {
        got.emplace_back();
        for (const auto& entry : map)
            got.back().push_back(entry.first);
    });
    return got;
}
template <class Lists, class Maps>
std::vector<std::string> LinesOfStores(const Lists& lists, const Maps& maps)
{
    std::vector<std::string> out;
    ForEachStore(lists, [&](const auto& list) {
        std::string line = "list";
        for (const auto& child : list)
            line += " " + (child ? Narrow(child->GetName()) : std::string("-"));
        out.push_back(line);
    });
    ForEachStore(maps, [&](const auto& map) {
        std::string line = "map";
        for (const auto& entry : map)
            line += " " + entry.first + "=" + (entry.second ? Narrow(entry.second->GetName()) : "-");
        out.push_back(line);
    });
    return out;
}

template <class T>
std::vector<std::vector<std::wstring>> ListNames(const Core::CContainer& object)
{
    return NamesInLists(static_cast<const T&>(object).GetLists());
}
template <class T>
std::vector<std::vector<std::string>> MapKeys(const Core::CContainer& object)
{
    return KeysInMaps(static_cast<const T&>(object).GetMaps());
}
// The lists and maps of a generated object as text.
template <class T>
std::vector<std::string> StoreLines(const Core::CContainer& object)
{
    const T& typed = static_cast<const T&>(object);
    return LinesOfStores(typed.GetLists(), typed.GetMaps());
}

} // namespace detail

namespace detail {

// The subject of T made by the given factories.
template <class T>
GeneratedSubject SubjectOf(Core::THolder<Core::CContainer> (*create)(),
                           Core::THolder<Core::CContainer> (*createChild)(bool))
{
    GeneratedSubject subject{create,        nullptr,     T::kKeptCount,  &KeptOf<T>,
                             &ListNames<T>, &MapKeys<T>, &StoreLines<T>, std::is_base_of_v<Core::CAnimation, T>,
                             nullptr};
    // A class made by its factory only has no stepwise route to check.
    if constexpr (requires { T::CreateChild(false); }) {
        subject.createChild = createChild;
        if constexpr (kHasRows<T>) subject.look = &T::kLook;
    }
    return subject;
}

template <class T>
std::vector<std::string> CheckSubjectOf(const GeneratedSubject& subject, const GeneratedExpectation<T>& e,
                                        int maxFrames)
{
    SubjectExpectation x{e.assetName, e.buildSteps, e.kept,       {},      e.lists,
                         e.maps,      e.tail,       e.noTimeline, e.spots, e.probes};
    for (const auto& accessor : e.accessors) {
        auto get = accessor.get;
        x.accessors.push_back(
            {accessor.label, [get](Core::CContainer& object) { return get(static_cast<T&>(object)); }, accessor.child});
    }
    return CheckSubject(subject, x, maxFrames);
}

} // namespace detail

// The list of broken promises; empty when the class conforms.
template <class T>
std::vector<std::string> CheckGenerated(const GeneratedExpectation<T>& e, int maxFrames = 10000)
{
    Core::THolder<Core::CContainer> (*createChild)(bool) = nullptr;
    if constexpr (requires { T::CreateChild(false); }) createChild = &Anims::CreateChildAsContainer<T>;
    return detail::CheckSubjectOf(detail::SubjectOf<T>(&Core::CreateContainerOf<T>, createChild), e, maxFrames);
}

// The same checks, for a class without accessors, on the factories of its catalogue entry, which
// the game compiled: a test of many classes then compiles neither factories nor expectations per
// class (each cost a test unit about a third of a second at -O1). Fails a class not catalogued.
template <class T>
std::vector<std::string> CheckCataloguedGenerated(const SubjectExpectation& e, int maxFrames = 10000)
{
    static_assert(!Anims::IsLayout(T::kRoute), "a layout's catalogue entry makes it by its constructor");
    const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(T::kClassName);
    if (!entry) return {"not in the catalogue"};
    return CheckSubject(detail::SubjectOf<T>(entry->create, entry->createChild), e, maxFrames);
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
    // own (the radio's waves, the hat's aim) after the rows; the journal, activated as it is made,
    // adds the pages of its spread.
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
    startsPuzzle = dynamic_cast<const Minigames::CMiniGameCoreBase*>(once.Get()) != nullptr ||
                   dynamic_cast<const Screens::CJournalScreen*>(once.Get()) != nullptr;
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
    while (!queue.IsEmpty() && frames++ < 10000)
        queue.ProcessOne();
    if (Anims::DescribeTree(Core::THolder<Core::CComponent>(s)) != reference) fail("drained tree differs");
    const std::size_t drainedCount = s->GetChildCount();
    s->SetCurrentBuildStep(-1);
    s->Build(true);
    if (s->GetChildCount() != drainedCount || !rowNames(*s, look.count, true)) fail("Build(true) at -1 made a child");
    s->Remove(false);
    return problems;
}

} // namespace testsupport
