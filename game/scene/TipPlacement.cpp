/*
 * Moves a tip's bubble off an open puzzle's pieces and buttons. The functions go through the
 * screen's strategies, and the first one that hosts a puzzle core decides. KeepTipClearOfPuzzleBar
 * tries the two placements the puzzle itself offers and, when neither applies, moves the bubble to
 * the screen's foot if it overlaps the button bar. Only the vertical position changes, and without
 * a puzzle the tip stays where it is.
 */
#include "game/scene/TipPlacement.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/minigames/ScreenPlaces.h"
#include "game/scene/MinigameStrategy.h"
#include <algorithm>

namespace ISpy {

namespace {

constexpr float kGapAtFoot = 4.0f;
using FrameState = Minigames::CMiniGameCoreBase::FrameState;

// Where the bubble ends while the open puzzle's entry line is read over loose pieces; empty otherwise.
std::optional<float> EntryLineBottom(const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies()) {
        const auto host = Core::DynamicCast<CMinigameStrategy>(strategy);
        const Core::THolder<Minigames::CMiniGameCoreBase> core = host ? host->GetCore() : nullptr;
        if (core) return core->GetFrameState() == FrameState::Out ? core->EntryLineBottom() : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<Core::Rect> PuzzleBarBounds(const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies()) {
        const auto host = Core::DynamicCast<CMinigameStrategy>(strategy);
        const Core::THolder<Minigames::CMiniGameCoreBase> core = host ? host->GetCore() : nullptr;
        if (!core) continue;
        std::optional<Core::Rect> bar;
        // Missing buttons are skipped, so the bar spans those there are and stays empty when there
        // are none.
        for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
            if (!*button) continue;
            const Core::Rect b = (*button)->GetBounds();
            // The Rect constructor takes left, right, top, bottom, in that order.
            if (!bar)
                bar = b;
            else
                bar = Core::Rect(std::min(bar->left, b.left), std::max(bar->right, b.right), std::min(bar->top, b.top),
                                 std::max(bar->bottom, b.bottom));
        }
        return bar;
    }
    return std::nullopt;
}

bool RaiseTipOverLoosePieces(Core::CComponent& tip, const CISpyScreen& screen)
{
    const std::optional<float> up = EntryLineBottom(screen);
    // The shift is the distance between the two bottoms, as the position need not be a bubble
    // edge: y 100 with bottom 160 and target 140 gives 80.
    if (up) tip.SetPositionXY(tip.GetPosition().x, tip.GetPosition().y + *up - tip.GetBounds().bottom);
    return up.has_value();
}

bool PutTipInPuzzleFreeBand(Core::CComponent& tip, const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies()) {
        const auto host = Core::DynamicCast<CMinigameStrategy>(strategy);
        const Core::THolder<Minigames::CMiniGameCoreBase> core = host ? host->GetCore() : nullptr;
        if (!core) continue;
        const std::optional<float> middle =
            core->GetFrameState() == FrameState::Out ? std::nullopt : core->RemarkMiddle();
        // Without a free band the tip is left unmoved for the caller's next choice.
        if (!middle) return false;
        const Core::Rect bubble = tip.GetBounds();
        tip.SetPositionXY(tip.GetPosition().x, tip.GetPosition().y + *middle - (bubble.top + bubble.bottom) / 2);
        return true;
    }
    return false;
}

void KeepTipClearOfPuzzleBar(Core::CComponent& tip, const CISpyScreen& screen)
{
    // At most one of the two moves the tip, as the first needs the Out state and the second
    // refuses it.
    if (RaiseTipOverLoosePieces(tip, screen) || PutTipInPuzzleFreeBand(tip, screen)) return;
    const std::optional<Core::Rect> bar = PuzzleBarBounds(screen);
    if (!bar) return;
    const Core::Rect bubble = tip.GetBounds();
    // Bounds that only touch do not count as an overlap.
    if (bubble.right <= bar->left || bubble.left >= bar->right || bubble.bottom <= bar->top ||
        bubble.top >= bar->bottom)
        return;
    // Down to the screen's foot (above a shown inventory row, as the puzzle's lines keep), under
    // the board, where the puzzle's pieces stay clear to press.
    const float down = Minigames::LinesFloor(screen.HasInventoryRow()) - kGapAtFoot - bubble.bottom;
    // With a floor at 600 and a bottom at 500, down is 600 - 4 - 500 = 96 and the bubble ends at
    // 596.
    tip.SetPositionXY(tip.GetPosition().x, tip.GetPosition().y + down);
}

} // namespace ISpy
