#pragma once
// What the frame updater advances: something that runs in time, stepped once per frame by the frame
// time, and counted, so that the updater can hold it while it is listed.
#include "core2/RefCount.h"

namespace Core {

class ITimeline {
public:
    virtual void Update(const float& dt) = 0;
    virtual CRefCount& GetCounted() = 0;

protected:
    ~ITimeline() = default;
};

} // namespace Core
