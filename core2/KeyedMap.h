#pragma once
// An insertion-ordered map whose values carry their own key (a scene state its scene key, an
// inset state its name). The stored files hold only the values and are re-keyed by that field on
// reading, so an entry whose field disagrees with its key would come back under another key:
// every entry made through this map gets its key field set to the key.
#include "core2/OrderedMap.h"
#include <type_traits>
#include <utility>

namespace Core {

template <class V, auto KeyField>
class TKeyedMap : public TOrderedMap<std::remove_cvref_t<decltype(std::declval<V&>().*KeyField)>, V> {
    using Base = TOrderedMap<std::remove_cvref_t<decltype(std::declval<V&>().*KeyField)>, V>;

public:
    using Key = typename Base::key_type;
    using Value = V;
    static constexpr auto keyField = KeyField;

    using Base::Base;

    // A missing key is appended with a default value whose key field is the key.
    V& operator[](const Key& key)
    {
        V& value = Base::operator[](key);
        value.*KeyField = key;
        return value;
    }

    // Stores a value under its own key field (a later value of the same key replaces the earlier).
    V& Store(V value)
    {
        Key key = value.*KeyField;
        return Base::insert_or_assign(key, std::move(value));
    }

    V& insert_or_assign(const Key& key, V value)
    {
        value.*KeyField = key;
        return Base::insert_or_assign(key, std::move(value));
    }
};

// The one way to create a keyed entry elsewhere: the entry's key field is set to the key.
template <class V, auto F>
V& InsertKeyed(TKeyedMap<V, F>& map, const typename TKeyedMap<V, F>::Key& key)
{
    return map[key];
}

} // namespace Core
