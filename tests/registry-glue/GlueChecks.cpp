/*
 * Compares one catalogued class with its expectation and returns each difference as a line of
 * text. The declaration is compared first, from the look's rows; then objects are made by the
 * route the expectation names and examined for their names, children, accessors and reference
 * counts. Stepwise objects are examined twice, before and after the shared warm-up queue has run.
 * The count checks rely on knowing every holder at that moment, so extra holders or a different
 * order of steps change the expected numbers. Objects are taken apart at the end of their checks.
 */
#include "GlueChecks.h"
#include "anims/registry/Catalogue.h"
#include "anims/registry/Look.h"
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/WarmUpQueue.h"

#include <cstdint>

namespace glue {

// Lossy: each character from 128 up becomes one '?'. Fit for messages and for ASCII class names,
// not for telling other texts apart.
std::string Narrow(std::wstring_view w)
{
    std::string s;
    for (wchar_t c : w)
        s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}

const Anims::CatalogueEntry* FindCatalogued(std::string_view cls)
{
    const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(std::wstring(cls.begin(), cls.end()));
    // The catalogue also answers by asset name; only the class name counts here.
    return entry && Narrow(entry->className) == cls ? entry : nullptr;
}

namespace {

using Core::THolder;

std::string Quoted(std::wstring_view w) { return "\"" + Narrow(w) + "\""; }

std::string Names(const std::vector<std::wstring>& names)
{
    std::string s;
    for (const auto& n : names)
        s += (s.empty() ? "" : ", ") + Quoted(n);
    return "{" + s + "}";
}

// Makes owning copies, so that expected names can be compared by `==`, order included, with the
// `std::wstring` lists from looks and accessors.
std::vector<std::wstring> Wide(const std::vector<std::wstring_view>& names) { return {names.begin(), names.end()}; }

// The role names of the look's rows that satisfy `pick`, in row order.
template <class Pick>
std::vector<std::wstring> RolesOf(const Anims::Look& look, Pick pick)
{
    std::vector<std::wstring> roles;
    // A row without a role yields an empty name, since a `std::wstring` must not be built from a
    // null pointer. The row still counts as an entry.
    for (std::int32_t i = 0; i < look.count; ++i)
        if (pick(look.rows[i])) roles.emplace_back(look.rows[i].role ? look.rows[i].role : L"");
    return roles;
}

// The caller's count, the two links of each attached child, and the animation updater's.
int OwnCount(Core::CContainer& c, int others = 0)
{
    const bool updated = Core::AnimationUpdater::Contains(dynamic_cast<Core::CAnimation*>(&c));
    // A control's child controls each hold their parent control once more.
    const auto* control = dynamic_cast<Core::UI::CControlBase*>(&c);
    const int controls = control ? static_cast<int>(control->GetControls().size()) : 0;
    // For example, a playing animation in the updater with three children, one of them linked as a
    // child control, counts 1 + 0 + 1 + 6 + 1 = 9. `others` adds holders only the caller knows of,
    // such as the queue.
    return 1 + others + (updated ? 1 : 0) + 2 * static_cast<int>(c.GetChildCount()) + controls;
}

// Stops an animation before removing it. The caller's holder keeps the object itself alive, so it
// can still be examined afterwards.
void TakeApart(const THolder<Core::CContainer>& object)
{
    if (auto* animation = dynamic_cast<Core::CAnimation*>(object.Get())) animation->Stop();
    object->Remove(false);
}

// Gathers problems instead of stopping at the first, so one run reports as much as it can. A check
// returns early only where the rest would need an object it did not get.
class Checker {
public:
    Checker(const ClassExpectation& e, const Anims::CatalogueEntry& c) : e(e), c(c) {}

    std::vector<std::string> Run()
    {
        CheckDeclaration();
        if (e.route == Route::Factory) CheckAtOnce("Create", c.create);
        // A child factory is tried both ways, as `createChild` takes the choice between building
        // at once and building by steps as its argument.
        if (e.route == Route::ChildFactory) {
            CheckAtOnce("CreateChild(false)", [this] { return c.createChild(false); });
            CheckStepwise();
        }
        if (e.route == Route::Layout) CheckLayout();
        return problems;
    }

private:
    void Fail(const std::string& what) { problems.push_back(what); }

    // What the declaration line says, against the expectation.
    void CheckDeclaration()
    {
        if (std::string_view(c.base) != e.base)
            Fail("derives from " + std::string(c.base) + ", expected " + std::string(e.base));
        // Without a look there are no rows to compare, so the base is all that is checked of the
        // declaration.
        if (!c.look) return;
        const int rows = static_cast<int>(Anims::LookRowCount(*c.look));
        // Each look row stands for one build step, whether or not its child is kept.
        // "CTutBoxSmall" is expected to have 10 steps but 9 kept children, so one of its rows
        // keeps nothing.
        if (e.steps >= 0 && rows != e.steps)
            Fail("has " + std::to_string(rows) + " build steps, expected " + std::to_string(e.steps));
        const auto kept = RolesOf(*c.look, [](const Anims::LookRow& r) { return r.IsKept(); });
        if (e.memberCount >= 0 && static_cast<int>(kept.size()) != e.memberCount)
            Fail("keeps " + std::to_string(kept.size()) + " children, expected " + std::to_string(e.memberCount));
        // When the expectation names its members, their order matters too: the kept rows must
        // follow the declaration order.
        if (e.memberCount < 0 && kept != Wide(e.members))
            Fail("keeps " + Names(kept) + ", expected " + Names(Wide(e.members)));
        CheckGroups("list", e.lists, [](const Anims::LookRow& r) { return r.list; });
        CheckGroups("map", e.maps, [](const Anims::LookRow& r) { return r.map; });
    }

    // A group is tied to its rows by position: the rows whose index is 0 belong to the first group
    // of the expectation, those with 1 to the second. Reordering the groups in an expectation
    // therefore breaks the match even if the names are right.
    template <class IndexOf>
    void CheckGroups(const char* what, const std::vector<Group>& groups, IndexOf indexOf)
    {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // Skipped groups still use up their index, so the groups after them keep their places.
            if (!groups[g].exact) continue;
            const auto roles =
                RolesOf(*c.look, [&](const Anims::LookRow& r) { return indexOf(r) == static_cast<int>(g); });
            if (roles != Wide(groups[g].entries))
                Fail(std::string(what) + " " + std::string(groups[g].name) + " holds " + Names(roles) + ", expected " +
                     Names(Wide(groups[g].entries)));
        }
    }

    template <class Make>
    void CheckAtOnce(const std::string& route, Make make)
    {
        auto& queue = WarmUpQueue::Instance();
        // Taken before anything is made, so entries already waiting in the queue do not matter,
        // only growth does.
        const std::size_t queued = queue.GetQueuedCount();
        THolder<Core::CContainer> a = make();
        THolder<Core::CContainer> b = make();
        if (!a || !b) return Fail(route + " yields an empty holder");
        if (a.Get() == b.Get()) Fail(route + ": two calls yield one object");
        if (queue.GetQueuedCount() != queued) Fail(route + " joined the warm-up queue");
        if (a->GetAssetName() != AssetNameOf()) Fail(route + ": asset name " + Quoted(a->GetAssetName()));
        if (!a->GetName().empty()) Fail(route + ": component name " + Quoted(a->GetName()));
        if (a->GetBuildStepCount() != 0 || a->GetCurrentBuildStep() != -1) Fail(route + ": build steps touched");
        // Has to run while `a` is the only outside holder; one more copy of it would raise the
        // count by one.
        if (a->GetRefCount() != OwnCount(*a)) Fail(route + ": count " + std::to_string(a->GetRefCount()));
        // An empty optional means the base cannot be told from here, and that is not reported as a
        // problem.
        if (auto base = IsOfBase(*a, e.base); base && !*base) Fail(route + ": not a " + std::string(e.base));
        CheckMembersBuilt(route, *a);
        CheckAccessors(route, *a, true);
        // Comes last for `a` because it takes the object apart, after which its children are no
        // longer in the tree. `b` needs its own call.
        CheckHoldersOutliveTheTree(route, a);
        TakeApart(b);
    }

    // A layout is built by its plain constructor, at once, outside the warm-up queue.
    void CheckLayout()
    {
        auto& queue = WarmUpQueue::Instance();
        const std::size_t queued = queue.GetQueuedCount();
        const std::string route = "plain constructor";
        THolder<Core::CContainer> a = c.create();
        if (!a) return Fail(route + " yields nothing");
        if (queue.GetQueuedCount() != queued) Fail(route + " joined the warm-up queue");
        if (a->GetAssetName() != AssetNameOf()) Fail(route + ": asset name " + Quoted(a->GetAssetName()));
        if (a->GetBuildStepCount() != 0 || a->GetCurrentBuildStep() != -1) Fail(route + ": build steps touched");
        if (auto base = IsOfBase(*a, e.base); base && !*base) Fail(route + ": not a " + std::string(e.base));
        CheckMembersBuilt(route, *a);
        CheckAccessors(route, *a, true);
        TakeApart(a);
    }

    // Follows one object through its life in the queue: handed out without children, queued once,
    // then built. The first group of checks must come before any `ProcessOne`, as they describe
    // the untouched state.
    void CheckStepwise()
    {
        auto& queue = WarmUpQueue::Instance();
        const std::size_t queued = queue.GetQueuedCount();
        THolder<Core::CContainer> s = c.createChild(true);
        const std::string route = "CreateChild(true)";
        if (!s) return Fail(route + " yields an empty holder");
        if (queue.GetQueuedCount() != queued + 1) Fail(route + " did not join the warm-up queue");
        if (s->GetChildCount() != 0) Fail(route + ": a child exists before the queue built it");
        // Falls back on the look's row count if the expectation gives no steps. With neither, the
        // value stays -1 and the step count is not checked.
        const int steps = e.steps >= 0 ? e.steps : (c.look ? static_cast<int>(Anims::LookRowCount(*c.look)) : -1);
        if (steps >= 0 && s->GetBuildStepCount() != steps)
            Fail(route + ": step count " + std::to_string(s->GetBuildStepCount()));
        if (s->GetCurrentBuildStep() != -1) Fail(route + ": a step ran before the queue");
        // The 1 is the queue's own hold. A childless object outside the updater thus counts 2, and
        // 3 if the updater has it.
        if (s->GetRefCount() != OwnCount(*s, 1)) Fail(route + ": count " + std::to_string(s->GetRefCount()));
        CheckAccessors(route + " before its steps", *s, false);
        // Drains the whole queue, not just this object's steps. The limit of 10000 turns a queue
        // that never empties into a reported problem instead of a hang.
        for (int frames = 0; !queue.IsEmpty() && frames < 10000; ++frames)
            queue.ProcessOne();
        if (!queue.IsEmpty()) Fail("the warm-up queue did not finish");
        // Without the extra 1 this time: the queue must have let go, while the children built
        // meanwhile add their two links each.
        if (s->GetRefCount() != OwnCount(*s)) Fail(route + ": the queue kept its count");
        CheckMembersBuilt(route, *s);
        CheckAccessors(route + " once built", *s, true);
        TakeApart(s);
    }

    std::wstring AssetNameOf() const { return std::wstring(Anims::AssetNameOf(c.className)); }

    // Each kept child exists, under its name.
    void CheckMembersBuilt(const std::string& route, Core::CContainer& object)
    {
        // An expectation that gives only `memberCount` has no names to look up, so nothing is
        // checked for it here.
        for (std::wstring_view member : e.members)
            if (!object.FindChild(std::wstring(member))) Fail(route + ": no child " + Quoted(member));
    }

    // With `built` false, each accessor must answer with nothing: an empty holder or an empty
    // group. The same probes are asked again once the object is complete.
    void CheckAccessors(const std::string& route, Core::CContainer& object, bool built)
    {
        for (const Accessor& a : e.accessors) {
            const std::string label = route + ": " + std::string(a.name);
            const AccessorProbe* probe = FindAccessorProbe(a.owner, a.name);
            if (!probe) {
                Fail(label + ": no probe for " + std::string(a.owner) + " yet (AccessorProbes.cpp)");
                continue;
            }
            std::optional<AccessorAnswer> first = (*probe)(object);
            if (!first) {
                Fail(label + ": not a " + std::string(a.owner));
                continue;
            }
            if (!a.group.empty()) {
                CheckGroupAnswer(label, *first, a, built);
                continue;
            }
            if (!built || a.child.empty()) {
                if (first->child) Fail(label + " returns " + Quoted(first->child->GetName()) + ", expected nothing");
                continue;
            }
            if (!first->child || first->child->GetName() != a.child) {
                Fail(label + " does not return " + Quoted(a.child));
                continue;
            }
            // `first` is still alive here, so its hold is part of `before`. The second answer must
            // add exactly one, for example from 5 to 6.
            const auto before = first->child->GetRefCount();
            std::optional<AccessorAnswer> second = (*probe)(object);
            if (second->child->GetRefCount() != before + 1) Fail(label + ": the child is not counted once more");
        }
    }

    void CheckGroupAnswer(const std::string& label, const AccessorAnswer& answer, const Accessor& a, bool built)
    {
        const Group* group = nullptr;
        for (const auto* groups : {&e.lists, &e.maps})
            for (const Group& g : *groups)
                if (g.name == a.group) group = &g;
        // Before building, even a group whose entries are left to the builder must be empty, so
        // `exact` plays no part yet.
        if (!built) {
            if (!answer.entries.empty()) Fail(label + " is not empty");
            return;
        }
        if (group && group->exact && answer.entries != Wide(group->entries))
            Fail(label + " holds " + Names(answer.entries) + ", expected " + Names(Wide(group->entries)));
    }

    // Taken apart, the object still holds each kept child once per holder member and list entry.
    void CheckHoldersOutliveTheTree(const std::string& route, const THolder<Core::CContainer>& object)
    {
        // The children must be fetched before the object is taken apart, as `FindChild` looks them
        // up in the tree. Each holder kept here accounts for the first 1 in the expected count.
        std::vector<std::pair<std::wstring, THolder<Core::CComponent>>> kept;
        for (std::wstring_view member : e.members)
            kept.emplace_back(member, object->FindChild(std::wstring(member)));
        TakeApart(object);
        auto* control = dynamic_cast<Core::UI::CControlBase*>(object.Get());
        for (const auto& [name, child] : kept) {
            // A missing child has already been reported by `CheckMembersBuilt`.
            if (!child) continue;
            int entries = 0;
            for (const auto* groups : {&e.lists, &e.maps})
                for (const Group& g : *groups)
                    for (std::wstring_view entry : g.entries)
                        entries += entry == name ? 1 : 0;
            // Ours, the holder member, the list and map entries, and the owner's list of child controls.
            int expected = 1 + 1 + entries;
            // For example, a kept child filed in one list and one map and linked once as a child
            // control counts 1 + 1 + 2 + 1 = 5, provided the updater does not hold it.
            if (control)
                for (const auto& linked : control->GetControls())
                    expected += linked.Get() == child.Get() ? 1 : 0;
            if (Core::AnimationUpdater::Contains(dynamic_cast<Core::CAnimation*>(child.Get()))) ++expected;
            if (child->GetRefCount() != expected)
                Fail(route + ": taken apart, " + Quoted(name) + " counts " + std::to_string(child->GetRefCount()) +
                     ", expected " + std::to_string(expected));
        }
    }

    // Both are references, so the expectation and the entry must outlive the checker. `CheckClass`
    // uses it only as a temporary within one call.
    const ClassExpectation& e;
    const Anims::CatalogueEntry& c;
    std::vector<std::string> problems;
};

} // namespace

std::vector<std::string> CheckClass(const ClassExpectation& e, const Anims::CatalogueEntry& c)
{
    return Checker(e, c).Run();
}

} // namespace glue
