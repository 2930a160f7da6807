#pragma once
// One screw of the door-handle board as its core sees it: the state and hole the core keeps on it,
// and its five pictures (loose, in a hole, tightened, and the two shadows).
#include "core2/Animation.h"
#include "core2/Holder.h"
#include <cstdint>

namespace Minigames {

class CHandleScrew : public Core::CAnimation {
public:
    using Part = Core::THolder<Core::CComponent>;

    virtual Part& GetShadow0(Part& out) { return out = nullptr; }
    virtual Part& GetScrew0(Part& out) { return out = nullptr; }
    virtual Part& GetShadow1(Part& out) { return out = nullptr; }
    virtual Part& GetScrew1(Part& out) { return out = nullptr; }
    virtual Part& GetScrew2(Part& out) { return out = nullptr; }

    // 0 loose, 1 set in a hole, 2 tightened.
    std::int32_t state = 0;
    // The hole the screw sits in, -1 for none.
    std::int32_t hole = -1;
};

} // namespace Minigames
