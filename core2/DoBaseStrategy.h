#pragma once
#include "core2/RefCount.h"

namespace Core {

// Given a position t (unclamped), produce a value of type T. Evaluate returns true when it wrote
// the value; the base writes nothing.
template <class T>
class DoBaseStrategy : public CRefCount {
public:
    virtual bool Evaluate(T& value, const float& t)
    {
        (void)value;
        (void)t;
        return false;
    }
};

} // namespace Core
