#pragma once
// One coin of the counterfeit puzzle: its picture (a child of the core), its weight, 20 for a
// genuine coin, 19 or 21 for the counterfeit, and the number drawn on it that tells it apart.
#include "core2/ActionWorker.h"
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Vector2.h"
#include <cstdint>

namespace Core {
class CLabel;
}

namespace Minigames {

class CFindTheCounterfeitCoin : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr std::int32_t kGenuine = 20;

    CFindTheCounterfeitCoin(const Core::Vector2& at, std::int32_t weight);
    ~CFindTheCounterfeitCoin() override;
    CFindTheCounterfeitCoin(const CFindTheCounterfeitCoin&) = delete;
    CFindTheCounterfeitCoin& operator=(const CFindTheCounterfeitCoin&) = delete;

    Core::Vector2 Position() const { return sprite->GetPosition(); }

    // Draws the number on the coin's picture.
    void Mark(std::int32_t number);
    std::int32_t Number() const { return number; }

    Core::THolder<Core::CAnimation> sprite;
    Core::THolder<Core::CLabel> mark;
    std::int32_t weight;

private:
    std::int32_t number = 0;
};

} // namespace Minigames
