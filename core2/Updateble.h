#pragma once
#include "core2/RefCount.h"

namespace Core {

// An animator: something a timeline drives with a position in 0..1 (unclamped when set directly).
// The count is a virtual base so that an animator may also derive from other counted classes.
class IUpdateble : public virtual CRefCount {
public:
    virtual void Update(const float& position) = 0;
};

} // namespace Core
