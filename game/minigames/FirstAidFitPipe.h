#pragma once
// One piece of the first-aid puzzle: its cells in a 4 x 4 box ([column][row], 1 on the piece, -1
// elsewhere), its picture and two fit overlays, whether it lies on the board and the id it writes
// into the board cells it covers. Going, it takes its visuals off their parent.
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include <array>
#include <cstdint>

namespace Minigames {

class CFirstAidFitPipe : public Core::CRefCount {
public:
    using Visual = Core::THolder<Core::CComponent>;

    ~CFirstAidFitPipe() override
    {
        for (Visual* visual : {&piece, &mask, &maskW})
            if (*visual) (*visual)->Remove(false);
    }

    Visual GetPiece() const { return piece; }
    Visual GetMask() const { return mask; }
    Visual GetMaskW() const { return maskW; }

    std::array<std::array<std::int32_t, 4>, 4> shape{};
    Visual piece;
    Visual mask;
    Visual maskW;
    bool placed = false;
    std::int32_t id = 0;
};

} // namespace Minigames
