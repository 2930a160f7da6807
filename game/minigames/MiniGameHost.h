#pragma once
// What a puzzle core may ask of the scene that hosts it: the player's remark, the host's worker
// for steps that must outlive the core, and the item the player holds.
#include "core2/ActionWorker.h"
#include <string>

namespace Minigames {

class IMiniGameHost {
public:
    // The player's remark of that key; an empty key clears it.
    virtual void Remark(std::string key) = 0;
    virtual Core::CActionWorker& GetActions() = 0;
    virtual const std::string& GetHeldItem() const = 0;
    virtual void ReleaseHeldItem() = 0;
    // The pointer takes the named shape until the held item is released.
    virtual void ShowCursor(std::string shape) = 0;
    // Whether the inventory row stands over the screen's foot (a room; not the developer route).
    virtual bool HasInventoryRow() const = 0;

protected:
    ~IMiniGameHost() = default;
};

} // namespace Minigames
