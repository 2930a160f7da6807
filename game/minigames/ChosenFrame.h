#pragma once
// The mark of a chosen piece: a bright outline round the piece, a soft light added over it and, when
// asked for, the word "chosen" above it. A piece whose own tint darkens it when chosen still reads
// as chosen, and a piece merely pointed at (lit faintly) looks plainly different.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Rect.h"
#include "core2/RefCount.h"
#include "core2/Sprite.h"
#include <array>
#include <cstdint>

namespace Minigames {

class CChosenFrame : public Core::CRefCount {
public:
    static constexpr std::uint32_t kOutlineColour = 0xFFFFE040u;
    static constexpr std::uint32_t kLightColour = 0xFFFFF0A0u;
    static constexpr float kLightAlpha = 0.35f;
    static constexpr float kThickness = 4.0f;
    static constexpr float kMargin = 3.0f;

    // Outline, light and word on `layer` (over the piece) of the owner's children.
    CChosenFrame(Core::CContainer& owner, std::int32_t layer, bool withLight, bool withWord);
    ~CChosenFrame() override;

    // Shown round `area` (in the owner's coordinates), or hidden.
    void Show(const Core::Rect& area);
    void Hide();
    bool IsShown() const { return m_shown; }
    const Core::THolder<Core::CContainer>& Outline() const { return m_outline; }
    const Core::THolder<Core::CLabel>& Word() const { return m_word; }

private:
    Core::THolder<Core::CContainer> m_outline;
    // Two bars a side, each added to what lies under it: bright over a dark board or a light one.
    std::array<Core::THolder<Core::CSprite>, 8> m_bars;
    Core::THolder<Core::CSprite> m_light;
    Core::THolder<Core::CLabel> m_word;
    bool m_shown = false;
};

} // namespace Minigames
