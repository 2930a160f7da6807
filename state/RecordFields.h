#pragma once
// Helpers of the records' Fields() functions.
#include <type_traits>

namespace State {

// True when every R is T (const or not): the selector of each record's Fields().
template <class T, class... R>
concept RecordsOf = sizeof...(R) > 0 && (std::is_same_v<std::remove_const_t<R>, T> && ...);

// A byte on file that carries nothing in memory (written as 0, read and dropped).
struct DroppedByte {
    template <class T>
    explicit DroppedByte(const T&)
    {}
};

} // namespace State
