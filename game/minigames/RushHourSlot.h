#pragma once
// One cell of the rush-hour grid: the ship that covers it (empty when free), its whole-number
// column and row, the invisible marker drawn there and its centre.
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "game/minigames/RushHourPipe.h"

namespace Minigames {

class CRushHourSlot : public Core::CRefCount {
public:
    void SetPiece(Core::THolder<CRushHourPipe> covering) { piece = std::move(covering); }
    void Clear() { piece = nullptr; }
    bool IsEmpty() const { return piece.IsNull(); }
    Core::THolder<Core::CComponent> GetMarker() const { return marker; }

    Core::THolder<CRushHourPipe> piece;
    float column = 0;
    float row = 0;
    Core::THolder<Core::CComponent> marker;
    float centreX = 0;
    float centreY = 0;
};

} // namespace Minigames
