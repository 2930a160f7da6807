#pragma once
#include "core2/Holder.h"
#include "core2/RefCount.h"

namespace Core {

class CContainer;

// The creator of one visual class: each Create makes a new, completely built object of that class,
// counted once for the caller. Name folders, screen changes and controls' tool-tip looks hold one.
class IContainerR : public CRefCount {
public:
    virtual THolder<CContainer> Create() = 0;
};

} // namespace Core
