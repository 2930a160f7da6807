#pragma once
// The creation glue shared by every generated visual class: one declaration line per class over
// its constant look (Look.h), built by the one builder (LookBuilder.h).
//
//     QUENLITH_GENERATED_CLASS(CCursor, Core::CContainer, kCursorLook);
//     QUENLITH_GENERATED_CLASS(CWinAnimation, Core::CAnimation, kWinAnimationLook,
//                              QUENLITH_ROLE_GETTER(GetLabel, Core::CLabel, L"Label"));
//
// Build steps = rows; kept slots = named rows in order; the class has as many lists and
// insertion-ordered maps as its rows name. A list or map typed as a base's accessor returns it is
// given with QUENLITH_GENERATED_CLASS_STORES(Name, Base, Look, Stores<Lists<...>, Maps<...>>, ...);
// the others are ChildList and NamedChildren. The optional last argument is the class body:
// accessor lines (QUENLITH_ROLE_GETTER, QUENLITH_LIST_GETTER, QUENLITH_MAP_GETTER or plain members).
// Mixins reach the same parts through GetRole<T>(L"Name"), GetList<I>() and GetMap<I>().
// A class is made by one Route: factories by default; QUENLITH_GENERATED_LAYOUT and the family
// forms QUENLITH_DECLARE_{FACTORY_ONLY,LAYOUT,PLAIN_LAYOUT} name the others.
#include "anims/registry/AssetName.h"
#include "anims/registry/Look.h"
#include "anims/registry/LookBuilder.h"
#include "core2/Animation.h"
#include "core2/Component.h"
#include "core2/Container.h"
#include "core2/ContainerRImplement.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include "core2/UI/WarmUpQueue.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Anims {

template <class... L>
struct Lists {};
template <class... M>
struct Maps {};
template <class ListTypes = Lists<>, class MapTypes = Maps<>>
struct Stores {};

namespace detail {

template <std::size_t N, class Default, class Given, class... Out>
struct PadTuple;
template <std::size_t N, class Default, template <class...> class G, class... Out>
struct PadTuple<N, Default, G<>, Out...> {
    using type = typename PadTuple<N, Default, G<Default>, Out...>::type;
};
template <std::size_t N, class Default, template <class...> class G, class First, class... Rest, class... Out>
requires(sizeof...(Out) < N) struct PadTuple<N, Default, G<First, Rest...>, Out...> {
    using type = typename PadTuple<N, Default, G<Rest...>, Out..., First>::type;
};
template <std::size_t N, class Default, template <class...> class G, class... Rest, class... Out>
requires(sizeof...(Out) >= N) struct PadTuple<N, Default, G<Rest...>, Out...> {
    static_assert(sizeof...(Rest) == 0 || (sizeof...(Rest) == 1 && (std::is_same_v<Rest, Default> && ...)),
                  "more list or map types than the look uses");
    using type = std::tuple<Out...>;
};

template <class S>
struct StoresOf;
template <class... L, class... M>
struct StoresOf<Stores<Lists<L...>, Maps<M...>>> {
    using ListPack = Lists<L...>;
    using MapPack = Maps<M...>;
    static constexpr std::size_t kLists = sizeof...(L);
    static constexpr std::size_t kMaps = sizeof...(M);
};

// Where a class keeps a map of the given type: the default map out of line.
template <class M>
struct StoreOf {
    using type = M;
};
template <>
struct StoreOf<NamedChildren> {
    using type = MapStore;
};
template <class Tuple>
struct StoredTuple;
template <class... M>
struct StoredTuple<std::tuple<M...>> {
    using type = std::tuple<typename StoreOf<M>::type...>;
};
template <class M>
M& Unwrap(M& map)
{
    return map;
}
inline NamedChildren& Unwrap(MapStore& store) { return store.Get(); }
inline void FileIn(MapStore& store, const std::string& name, const Core::THolder<Core::CComponent>& child)
{
    store.File(name, child);
}

template <class List>
void AppendTo(List& list, const Core::THolder<Core::CComponent>& child)
{
    using Element = typename List::value_type::element_type;
    list.push_back(Core::DynamicCast<Element>(child));
}
template <class Map>
void FileIn(Map& map, const std::string& name, const Core::THolder<Core::CComponent>& child)
{
    using Element = typename Map::mapped_type::element_type;
    map.insert_or_assign(name, Core::DynamicCast<Element>(child));
}

} // namespace detail

// The name a class is catalogued under (and its asset name comes from): its own, unless it is
// named apart from its catalogue name with QUENLITH_CATALOGUE_NAME, as a class named like its
// engine base would be two classes of one name.
template <class T>
inline constexpr std::wstring_view kCatalogueNameOf{};
template <class T>
constexpr std::wstring_view CatalogueNameOf(std::wstring_view own)
{
    return kCatalogueNameOf<T>.empty() ? own : kCatalogueNameOf<T>;
}

// How a generated class comes into being. The catalogue, the harness and the preview follow it; a
// class without a stepwise route has no CreateChild and no child factory in its catalogue entry.
enum class Route {
    Factory,     // Create() at once; CreateChild(stepwise) for a parent's builder or the warm-up queue
    FactoryOnly, // Create() only: never built stepwise, never queued for warm-up
    Layout,      // its constructors, T() at once or T(stepwise), run first by the screen deriving from it
    PlainLayout, // its plain constructor T() only
};
constexpr bool IsLayout(Route route) { return route == Route::Layout || route == Route::PlainLayout; }
constexpr bool IsStepwise(Route route) { return route == Route::Factory || route == Route::Layout; }

// The lists, maps and kept children of a generated class, as the builder fills them. One instance
// serves every class with the same kinds of lists and maps (nearly all keep only the default map),
// so a class carries no filing glue or virtual thunks of its own.
template <class ListTuple, class MapTuple>
class TGeneratedStores final : public IGeneratedParts {
public:
    explicit TGeneratedStores(std::size_t keptCount) : m_kept(keptCount) {}
    ~TGeneratedStores();
    TGeneratedStores(const TGeneratedStores&) = delete;
    TGeneratedStores& operator=(const TGeneratedStores&) = delete;

    void KeepChild(std::size_t slot, const Core::THolder<Core::CComponent>& child) override { m_kept.Set(slot, child); }
    void AppendToList(std::size_t list, const Core::THolder<Core::CComponent>& child) override
    {
        AppendAt(list, child, std::make_index_sequence<std::tuple_size_v<ListTuple>>{});
    }
    void FileInMap(std::size_t map, const std::string& name, const Core::THolder<Core::CComponent>& child) override
    {
        FileAt(map, name, child, std::make_index_sequence<std::tuple_size_v<MapTuple>>{});
    }

    const KeptStore& Kept() const { return m_kept; }
    ListTuple& Lists() { return m_lists; }
    const ListTuple& Lists() const { return m_lists; }
    auto& Maps() { return m_maps; }
    const auto& Maps() const { return m_maps; }

private:
    template <std::size_t... I>
    void AppendAt(std::size_t list, const Core::THolder<Core::CComponent>& child, std::index_sequence<I...>)
    {
        ((list == I ? detail::AppendTo(std::get<I>(m_lists), child) : void()), ...);
    }
    template <std::size_t... I>
    void FileAt(std::size_t map, const std::string& name, const Core::THolder<Core::CComponent>& child,
                std::index_sequence<I...>)
    {
        ((map == I ? detail::FileIn(std::get<I>(m_maps), name, child) : void()), ...);
    }
    template <class Tuple>
    static void ClearAll(Tuple& tuple)
    {
        std::apply([](auto&... store) { (store.clear(), ...); }, tuple);
    }

    ListTuple m_lists;
    typename detail::StoredTuple<MapTuple>::type m_maps;
    KeptStore m_kept;
};

// Holders last made first, then the maps, then the lists.
template <class ListTuple, class MapTuple>
TGeneratedStores<ListTuple, MapTuple>::~TGeneratedStores()
{
    m_kept.ReleaseLastFirst();
    ClearAll(m_maps);
    ClearAll(m_lists);
}
// The stores of nearly every class (no list, the default map), compiled once in Generated.cpp.
extern template class TGeneratedStores<std::tuple<>, std::tuple<NamedChildren>>;

namespace detail {

// A base that reaches parts by role name (TRoleAccess) is answered from the generated class's look;
// any other base is taken as it is.
template <class Derived, class Base>
class RoleAnswer : public Base {};
template <class Derived, class Base>
requires requires(const Base& base, std::wstring_view role) { base.RoleOf(role); }
class RoleAnswer<Derived, Base> : public Base {
public:
    Core::THolder<Core::CComponent> RoleOf(std::wstring_view role) const override
    {
        return static_cast<const Derived&>(*this).template GetRole<Core::CComponent>(role);
    }
};

} // namespace detail

// The parts that a generated class keeps beside its child list, as the builder fills them.
template <class Derived, class Base, const auto& L, class S = Stores<>, Route R = Route::Factory>
class TGenerated : public detail::RoleAnswer<Derived, Base> {
    static constexpr std::size_t kListCount = LookListCount(L) > detail::StoresOf<S>::kLists
                                                  ? LookListCount(L)
                                                  : detail::StoresOf<S>::kLists;
    // Map 0 always exists (families file children there by hand, too).
    static constexpr std::size_t kMapCountRaw = LookMapCount(L) > detail::StoresOf<S>::kMaps
                                                    ? LookMapCount(L)
                                                    : detail::StoresOf<S>::kMaps;
    static constexpr std::size_t kMapCount = kMapCountRaw > 0 ? kMapCountRaw : 1;

public:
    using ListTuple = typename detail::PadTuple<kListCount, ChildList, typename detail::StoresOf<S>::ListPack>::type;
    using MapTuple = typename detail::PadTuple<kMapCount, NamedChildren, typename detail::StoresOf<S>::MapPack>::type;
    using NamedChildMap = std::tuple_element_t<0, MapTuple>;

    static constexpr Route kRoute = R;
    static constexpr const auto& kLook = L;
    static constexpr std::size_t kKeptCount = LookKeptCount(L);
    static constexpr std::int32_t kBuildSteps = static_cast<std::int32_t>(LookRowCount(L));
    static_assert(!LookAnimates(L) || std::is_base_of_v<Core::CAnimation, Base>,
                  "a look with tracks or a timeline needs an animated base");

    static constexpr std::wstring_view AssetName() { return AssetNameOf(Derived::kClassName); }

    // Builds the whole object, activates it once and hands it out counted once.
    static Core::THolder<Derived> Create() requires(!IsLayout(R))
    {
        Core::THolder<Derived> object(new Derived);
        ConstructGenerated(*object, AssetName(), kBuildSteps, false);
        return object;
    }
    static Core::THolder<Derived>& Create(Core::THolder<Derived>& out) requires(!IsLayout(R)) { return out = Create(); }

    // The child factory: with stepwise set, nothing is built yet; the object waits in the warm-up
    // queue (which holds a count of its own) and is built there one step per frame. Activated once
    // either way.
    static Core::THolder<Derived> CreateChild(bool stepwise) requires(R == Route::Factory)
    {
        Core::THolder<Derived> object(new Derived);
        ConstructGenerated(*object, AssetName(), kBuildSteps, stepwise);
        return object;
    }
    static Core::THolder<Derived>& CreateChild(Core::THolder<Derived>& out, bool stepwise) requires(R == Route::Factory)
    {
        return out = CreateChild(stepwise);
    }

    // The kept child in that slot with one more count; empty until it is built.
    Core::THolder<Core::CComponent> GetKept(std::size_t slot) const
    {
        return slot < kKeptCount ? m_parts.Kept()[slot] : nullptr;
    }
    template <class T>
    Core::THolder<T> GetKeptAs(std::size_t slot) const
    {
        return Core::DynamicCast<T>(GetKept(slot));
    }
    // The kept child of that role name, as T (empty until built, or when no kept row has the name).
    template <class T = Core::CComponent>
    Core::THolder<T> GetRole(std::wstring_view role) const
    {
        return GetKeptAs<T>(LookSlotOf(L, role));
    }
    // The slot of a role, checked while compiling.
    static consteval std::size_t SlotOf(std::wstring_view role)
    {
        const std::size_t slot = LookSlotOf(L, role);
        if (slot >= kKeptCount) detail::BadLookData("no kept row has this role name");
        return slot;
    }

    template <std::size_t I>
    auto& GetList()
    {
        return std::get<I>(m_parts.Lists());
    }
    template <std::size_t I = 0>
    auto& GetMap()
    {
        return detail::Unwrap(std::get<I>(m_parts.Maps()));
    }
    const ListTuple& GetLists() const { return m_parts.Lists(); }
    // The maps as stored (each iterates as its map does).
    const auto& GetMaps() const { return m_parts.Maps(); }
    // Children by their narrow name (the first map).
    NamedChildMap& GetNamedChildMap() { return detail::Unwrap(std::get<0>(m_parts.Maps())); }
    void KeepNamed(const std::string& name, Core::THolder<Core::CComponent> child) { FileInMap(0, name, child); }

    // Builders file the children that the class keeps.
    void Keep(std::size_t slot, Core::THolder<Core::CComponent> child) { m_parts.KeepChild(slot, child); }
    void KeepChild(std::size_t slot, const Core::THolder<Core::CComponent>& child) { m_parts.KeepChild(slot, child); }
    void AppendToList(std::size_t list, const Core::THolder<Core::CComponent>& child)
    {
        m_parts.AppendToList(list, child);
    }
    void FileInMap(std::size_t map, const std::string& name, const Core::THolder<Core::CComponent>& child)
    {
        m_parts.FileInMap(map, name, child);
    }
    // What the builder fills.
    IGeneratedParts* GeneratedParts() { return &m_parts; }

protected:
    // A layout is named at once: the screen deriving from it may look at its name before the build.
    TGenerated()
    {
        if constexpr (IsLayout(R)) this->SetAssetName(std::wstring(AssetName()));
    }

    // The stepwise constructor of a layout that a hand-written class derives from: the name, the
    // build, and for a stepwise build the step count and the warm-up queue.
    void ConstructLayout(bool stepwise) { ConstructLayoutGenerated(*this, AssetName(), kBuildSteps, stepwise); }

private:
    TGeneratedStores<ListTuple, MapTuple> m_parts{kKeptCount};
};

template <class T>
Core::THolder<Core::CComponent> ChildOf(bool stepwise)
{
    return Core::THolder<Core::CComponent>(T::CreateChild(stepwise));
}

// One catalogued class: its name, base, factories and look (for the harness and the preview tool).
struct CatalogueEntry {
    std::wstring_view className;
    const char* base;
    Core::THolder<Core::CContainer> (*create)();
    Core::THolder<Core::CContainer> (*createChild)(bool stepwise); // null: the class has no stepwise route
    const Look* look;
    // A layout as its constructor leaves it, for the screen manager to activate; null for the others.
    Core::THolder<Core::CContainer> (*open)() = nullptr;
};
template <class T>
Core::THolder<Core::CContainer> CreateChildAsContainer(bool stepwise)
{
    return Core::THolder<Core::CContainer>(T::CreateChild(stepwise));
}
// A layout with a stepwise constructor is left to its caller to activate (the screen manager
// activates a screen it opens); a plain layout is made and activated as the screen manager would.
template <class T>
Core::THolder<Core::CContainer> CreateLayoutAsContainer()
{
    Core::THolder<T> layout(new T());
    if constexpr (T::kRoute == Route::PlainLayout) layout->Activate();
    return Core::THolder<Core::CContainer>(layout);
}
template <class T>
Core::THolder<Core::CContainer> OpenLayoutAsContainer()
{
    return Core::THolder<Core::CContainer>(new T());
}
template <class T>
Core::THolder<Core::CContainer> CreateLayoutStepwiseAsContainer(bool stepwise)
{
    return Core::THolder<Core::CContainer>(new T(stepwise));
}
// The base as the catalogue names it, as the content tables and the tools know it: without the
// namespace of the game floor it stands on ("ISpy::CComix" is "CComix", "::Screens::CBonusScreen"
// is "::CBonusScreen").
inline std::string CatalogueBaseName(std::string_view spelled)
{
    std::string name;
    if (spelled.starts_with("::")) {
        name = "::";
        spelled.remove_prefix(2);
    }
    for (std::string_view floor : {"State::", "Minigames::", "ISpy::", "Screens::"})
        if (spelled.starts_with(floor)) {
            spelled.remove_prefix(floor.size());
            break;
        }
    return name.append(spelled);
}
// The entry of a class by its route.
template <class T>
CatalogueEntry CatalogueEntryOf(const char* base, const Look* look)
{
    static const std::string kBase = CatalogueBaseName(base);
    CatalogueEntry entry{T::kClassName, kBase.c_str(), nullptr, nullptr, look};
    if constexpr (IsLayout(T::kRoute)) {
        entry.create = &CreateLayoutAsContainer<T>;
        entry.open = &OpenLayoutAsContainer<T>;
        if constexpr (IsStepwise(T::kRoute)) entry.createChild = &CreateLayoutStepwiseAsContainer<T>;
    } else {
        entry.create = &Core::CreateContainerOf<T>;
        if constexpr (IsStepwise(T::kRoute)) entry.createChild = &CreateChildAsContainer<T>;
    }
    return entry;
}

} // namespace Anims

// One generated class in one line over its constant look, made by the given route (a Route's
// name). The optional last argument is the class body (accessor lines).
#define QUENLITH_GENERATED_ROUTE(RouteName, Name, BaseClass, LookObj, StoresType, ...) \
    QUENLITH_GENERATED_NAMED(RouteName, Name, ::Anims::CatalogueNameOf<Name>(L"" #Name), BaseClass, LookObj, \
                             StoresType, __VA_ARGS__)
// The same under a catalogue name of its own (a screen's layout takes the name its screen asks for).
#define QUENLITH_GENERATED_NAMED(RouteName, Name, CatalogueName, BaseClass, LookObj, StoresType, ...) \
    class Name : public ::Anims::TGenerated<Name, BaseClass, LookObj, StoresType, ::Anims::Route::RouteName> { \
    public: \
        static constexpr std::wstring_view kClassName = CatalogueName; \
        QUENLITH_CONSTRUCTORS_##RouteName(Name) void Build(bool stepwise) override \
        { \
            BuildLook(*this, LookObj, stepwise, this->GeneratedParts()); \
        } \
        __VA_ARGS__ \
    }
// A factory's objects are made by TGenerated; a layout builds in its own constructors, which the
// screen deriving from it runs first: the plain one at once, the stepwise one queued for warm-up.
#define QUENLITH_CONSTRUCTORS_Factory(Name)
#define QUENLITH_CONSTRUCTORS_FactoryOnly(Name)
#define QUENLITH_CONSTRUCTORS_PlainLayout(Name) \
    Name() { Name::Build(false); }
#define QUENLITH_CONSTRUCTORS_Layout(Name) \
    QUENLITH_CONSTRUCTORS_PlainLayout(Name) explicit Name(bool stepwise) { this->ConstructLayout(stepwise); }

#define QUENLITH_GENERATED_CLASS(Name, BaseClass, LookObj, ...) \
    QUENLITH_GENERATED_ROUTE(Factory, Name, BaseClass, LookObj, ::Anims::Stores<>, __VA_ARGS__)
#define QUENLITH_GENERATED_CLASS_STORES(Name, BaseClass, LookObj, StoresType, ...) \
    QUENLITH_GENERATED_ROUTE(Factory, Name, BaseClass, LookObj, StoresType, __VA_ARGS__)
#define QUENLITH_GENERATED_LAYOUT(Name, BaseClass, LookObj, ...) \
    QUENLITH_GENERATED_ROUTE(Layout, Name, BaseClass, LookObj, ::Anims::Stores<>, __VA_ARGS__)

// Declares a class catalogued under another name than its own, inside namespace Anims and before
// its declaration line.
#define QUENLITH_CATALOGUE_NAME(Name, CatalogueName) \
    class Name; \
    template <> \
    inline constexpr std::wstring_view kCatalogueNameOf<Name> = CatalogueName;

// A family header lists its classes once, X(Name, Base, Look[, body]), and declares them with the
// form of its route; the same list yields its catalogue with QUENLITH_CATALOGUE_ENTRY, whatever
// the route.
#define QUENLITH_DECLARE_GENERATED(Name, BaseClass, LookObj, ...) \
    QUENLITH_GENERATED_ROUTE(Factory, Name, BaseClass, LookObj, ::Anims::Stores<>, __VA_ARGS__);
#define QUENLITH_DECLARE_FACTORY_ONLY(Name, BaseClass, LookObj, ...) \
    QUENLITH_GENERATED_ROUTE(FactoryOnly, Name, BaseClass, LookObj, ::Anims::Stores<>, __VA_ARGS__);
// A screen's layout is named for what it is, not like the screen it derives from, and is
// catalogued under the name the screen makes it by (the screen's kLayout).
#define QUENLITH_DECLARE_LAYOUT(Name, BaseClass, LookObj, ...) \
    QUENLITH_GENERATED_NAMED(Layout, Name, BaseClass::kLayout, BaseClass, LookObj, ::Anims::Stores<>, __VA_ARGS__);
#define QUENLITH_DECLARE_PLAIN_LAYOUT(Name, BaseClass, LookObj, ...) \
    QUENLITH_GENERATED_NAMED(PlainLayout, Name, BaseClass::kLayout, BaseClass, LookObj, ::Anims::Stores<>, __VA_ARGS__);
#define QUENLITH_CATALOGUE_ENTRY(Name, BaseClass, LookObj, ...) ::Anims::CatalogueEntryOf<Name>(#BaseClass, &LookObj),

// An accessor by role name: writes a new reference to the kept child into `out` (empty until built).
#define QUENLITH_ROLE_GETTER(Getter, Type, Role) \
    Core::THolder<Type>& Getter(Core::THolder<Type>& out) const \
    { \
        return out = this->template GetKeptAs<Type>(SlotOf(Role)); \
    }
// A base's accessor override by role name, in the base's own signature.
#define QUENLITH_ROLE_OVERRIDE(Getter, Type, Role) \
    Core::THolder<Type>& Getter(Core::THolder<Type>& out) override \
    { \
        return out = this->template GetKeptAs<Type>(SlotOf(Role)); \
    }
#define QUENLITH_LIST_GETTER(Getter, ListType, Index) \
    ListType& Getter() override { return this->template GetList<Index>(); }
#define QUENLITH_MAP_GETTER(Getter, MapType, Index) \
    MapType& Getter() override { return this->template GetMap<Index>(); }
