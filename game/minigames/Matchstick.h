#pragma once
// One stick of the matchstick puzzle: its picture and shadow, and the slot group it lies in (0 on
// the horizontal edges, 1 on the vertical ones). The direction code of the level record gives the
// group and the picture's angle. Going, it takes its picture off its parent.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include <cstdint>

namespace Minigames {

class CMatchstick : public Core::CRefCount {
public:
    explicit CMatchstick(std::int32_t direction);
    ~CMatchstick() override;

    // The shadow takes the stick's angle and lies beside it, at full size, shown.
    void UpdateShadow();
    Core::THolder<Core::CContainer> GetShadow() const { return shadow; }
    static bool IsKnownDirection(std::int32_t direction);
    static std::int32_t GroupOf(std::int32_t direction);

    Core::THolder<Core::CContainer> stick;
    Core::THolder<Core::CContainer> shadow;
    std::int32_t group = 0;
};

} // namespace Minigames
