#pragma once
// One ship of the rush-hour board: its picture, its length in cells and its axis (direction below 0:
// vertical). The picture stands 32 px (length 2) or 64 px (length 3) past its anchor cell's centre
// along the axis. Going, the ship takes its picture off the board.
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Vector2.h"
#include <cstdint>

namespace Minigames {

class CRushHourPipe : public Core::CRefCount {
public:
    ~CRushHourPipe() override
    {
        if (look) look->Remove(false);
    }

    bool IsVertical() const { return direction < 0; }
    float Offset() const { return length == 2 ? 32.0f : 64.0f; }

    Core::Vector2 CentreFromAnchor(const Core::Vector2& anchor) const
    {
        return IsVertical() ? Core::Vector2{anchor.x, anchor.y + Offset()}
                            : Core::Vector2{anchor.x + Offset(), anchor.y};
    }
    Core::Vector2 AnchorFromCentre(const Core::Vector2& centre) const
    {
        return IsVertical() ? Core::Vector2{centre.x, centre.y - Offset()}
                            : Core::Vector2{centre.x - Offset(), centre.y};
    }
    void PlaceAtAnchor(const Core::Vector2& anchor)
    {
        if (look) look->SetPosition(CentreFromAnchor(anchor));
    }

    Core::THolder<Core::CComponent> look;
    std::int32_t length = 0;
    std::int32_t direction = 0;
};

} // namespace Minigames
