#pragma once
#include "core2/DoBaseStrategy.h"
#include "core2/Holder.h"

namespace Core {

// Keeps the value: for the parts of a move that must not change.
template <class T>
class DoNothingStrategy : public DoBaseStrategy<T> {
public:
    static THolder<DoNothingStrategy>& Create(THolder<DoNothingStrategy>& out) { return MakeInto(out); }
    static THolder<DoNothingStrategy> Create() { return Make<DoNothingStrategy>(); }
    static THolder<DoNothingStrategy> CreateDefault() { return Create(); }
};

} // namespace Core
