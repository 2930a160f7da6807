#pragma once
// The trunk lock opened through the developer route at the demo's level, where the top place (0)
// holds a plain coin and the place to its right (9) is the one free place.
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <cstdint>
#include <string>

namespace blindplay {

class TrunkLockRun : public testsupport::DevRouteTest {
protected:
    // Where place k of the ring is drawn.
    static Core::Vector2 Place(std::int32_t k)
    {
        return testsupport::kScreenCentre + Minigames::CTrunkLockPuzzleCore::PlacePosition(k);
    }
    // On the top coin's edge facing the free place: a click there takes that pair.
    static Core::Vector2 LeaningToTheFreePlace() { return Place(0) + (Place(9) - Place(0)) * 0.3f; }

    // The top coin's pair taken onto the disc by a click at its edge facing the free place, then
    // `frames` run.
    void LiftTopPair(int frames)
    {
        const Core::Vector2 leaning = LeaningToTheFreePlace();
        Pointer(leaning.x, leaning.y, 3);
        Click(leaning.x, leaning.y);
        RunFrames(frames);
        ASSERT_TRUE(core->Carrying());
    }

    // The middle of pair i (places i mod 10 and i - 1) on the screen: pointed at, the disc faces it.
    static Core::Vector2 PairMiddle(std::int32_t i)
    {
        const auto ends = Minigames::CTrunkLockPuzzleCore::Pair(i);
        return (Place(ends[0]) + Place(ends[1])) * 0.5f;
    }

    // The lock of `level` once its four coins have flown in and it opens for play.
    void Open(const std::string& level = "trunklockpuzzle-devdone-0")
    {
        core = Core::DynamicCast<Minigames::CTrunkLockPuzzleCore>(StartPuzzle(level));
        ASSERT_TRUE(core);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 200));
        RunFrames(10);
    }

    // Pair i pointed at, then clicked, as a player takes or sets down a pair.
    void ClickPair(std::int32_t i)
    {
        const Core::Vector2 at = PairMiddle(i);
        Pointer(at.x, at.y, 3);
        Click(at.x, at.y);
        RunFrames(20);
    }

    // Each place's coin kind, "." for a free place.
    std::string Board() const
    {
        std::string board;
        for (const auto& coin : core->Places())
            board += coin ? static_cast<char>('0' + coin->kind) : '.';
        return board;
    }

    // Skip pressed once it has come, and its work let run.
    void PressSkip()
    {
        ASSERT_TRUE(core->SkipButton());
        ASSERT_TRUE(RunUntil([&] { return core->SkipButton()->IsEnabled(); }, 4000)) << "the skip never came";
        const Core::Rect b = core->SkipButton()->GetBounds();
        const Core::Vector2 skip{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        Pointer(skip.x, skip.y, 3);
        Click(skip.x, skip.y);
        RunFrames(30);
    }

    Core::THolder<Minigames::CTrunkLockPuzzleCore> core;
};

} // namespace blindplay
