/*
 * Sorts field types at compile time for the visitors: containers are recognised by their template,
 * and a record by whether some Fields() overload accepts it.
 */
#pragma once
// What the record visitors need to tell field types apart.
#include "state/RecordFields.h"
#include "core2/KeyedMap.h"
#include "core2/OrderedMap.h"
#include <set>
#include <type_traits>
#include <vector>

namespace State {

namespace records_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsKeyedMap : std::false_type {};
template <class V, auto F>
struct IsKeyedMap<Core::TKeyedMap<V, F>> : std::true_type {};

template <class T>
struct IsPairMap : std::false_type {};
template <class K, class V, class H>
struct IsPairMap<Core::TOrderedMap<K, V, H>> : std::true_type {};

// Accepts any field, so that the Record test depends on T alone. It appears only in an unevaluated
// expression there.
struct NoVisit {
    template <class... T>
    void operator()(const char*, T&&...) const
    {}
};

// The answer for a type must not change later, so declare its Fields() before anything asks
// whether it is a Record.
template <class T>
concept Record = requires(T& r)
{
    Fields(std::declval<NoVisit&>(), r);
};

// Depends on T, so a static_assert on it fires only when the branch holding it is instantiated.
template <class T>
inline constexpr bool kAlwaysFalse = false;

} // namespace records_detail

} // namespace State
