#pragma once
// One coin of the coin puzzle: its face (never changes), the slot it lies in and its home slot.
#include "core2/ActionWorker.h"
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Vector2.h"
#include <cstdint>

namespace Minigames {

class CCoinPuzzle : public Core::CRefCount, public Core::CActionWorker {
public:
    CCoinPuzzle(bool kind, std::int32_t slot, std::int32_t homeSlot);
    ~CCoinPuzzle() override;
    CCoinPuzzle(const CCoinPuzzle&) = delete;
    CCoinPuzzle& operator=(const CCoinPuzzle&) = delete;

    void SetPosition(const Core::Vector2& at);
    Core::Vector2 Position() const { return picture->GetPosition(); }

    Core::THolder<Core::CAnimation> picture;
    bool kind;
    std::int32_t slot;
    std::int32_t homeSlot;
};

} // namespace Minigames
