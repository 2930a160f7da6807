#pragma once
// One coin of the trunk lock: its face (kind 1 or 0, never changes) and its picture, which the
// puzzle adds, turns and flies.
#include "core2/ActionWorker.h"
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Vector2.h"
#include <cstdint>

namespace Minigames {

class CCoin : public Core::CRefCount, public Core::CActionWorker {
public:
    explicit CCoin(std::uint8_t kind);
    ~CCoin() override;
    CCoin(const CCoin&) = delete;
    CCoin& operator=(const CCoin&) = delete;

    void SetPosition(const Core::Vector2& at);
    // Tilts the coin as the disc stands; its face is turned a half turn where it would otherwise read
    // upside down, so that its kind reads at every place (the square outline looks the same).
    void SetTilt(float angle);
    Core::Vector2 Position() const { return picture ? picture->GetPosition() : Core::Vector2{0, 0}; }

    Core::THolder<Core::CContainer> picture;
    std::uint8_t kind;
};

} // namespace Minigames
