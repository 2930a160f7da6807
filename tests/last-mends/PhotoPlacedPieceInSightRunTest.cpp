// The photo jigsaw's loose pieces lie round the picture on a level's first visit, and a piece once
// placed lies under every loose one: so a loose piece may lie over no place in the picture but its
// own. Level 1's pieces once lay over the picture's left, right and bottom strips, across other
// pieces' places, and a piece placed there stayed half under a loose one.
#include "game/minigames/PhotoPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

class PhotoPlacedPieceInSightRunTest : public testsupport::DevRouteTest,
                                       public ::testing::WithParamInterface<const char*> {
protected:
    // A piece's place in the picture, on the screen.
    static Core::Rect PlaceOf(const CPhotoPuzzleCore::Pipe& pipe)
    {
        const Core::Rect b = pipe->component->GetBounds();
        const Core::Vector2 shift = pipe->target - pipe->component->GetPosition();
        return {b.left + shift.x, b.right + shift.x, b.top + shift.y, b.bottom + shift.y};
    }
    static float Overlap(const Core::Rect& a, const Core::Rect& b)
    {
        const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
        const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        return w > 1 && h > 1 ? w * h : 0;
    }
    // The points of every placed piece's place where something else shows over it.
    static int HiddenPoints(const testsupport::PixelCheck& check, const CPhotoPuzzleCore& core, std::string& which)
    {
        int hidden = 0;
        for (const auto& pipe : core.Pieces()) {
            if (!pipe->placed) continue;
            const Core::Rect place = PlaceOf(pipe);
            for (float y = place.top + 4; y < place.bottom - 4; y += 8)
                for (float x = place.left + 4; x < place.right - 4; x += 8)
                    if (!check.ShowsAt(*pipe->component, {x, y})) {
                        ++hidden;
                        which = pipe->GetName() + " under " + check.ShownAt({x, y});
                    }
        }
        return hidden;
    }
};

TEST_P(PhotoPlacedPieceInSightRunTest, NoLoosePieceLiesOverAnotherPiecesPlace)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CPhotoPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, GetParam(), 80));
    for (const auto& loose : core->Pieces()) {
        if (loose->placed) continue;
        for (const auto& other : core->Pieces())
            if (other != loose)
                EXPECT_EQ(Overlap(loose->component->GetBounds(), PlaceOf(other)), 0.0f)
                    << loose->GetName() << " lies over the place of " << other->GetName();
    }
}

// Through the program: each loose piece dragged onto its place in turn; after each, every placed
// piece shows whole, nothing drawn over it.
TEST_P(PhotoPlacedPieceInSightRunTest, EveryPlacedPieceShowsWholeWhileOthersAreLoose)
{
    blindplay::GameScreenSize(*engine);
    // The pieces are cut from the card as drawn, and a press takes a piece where it is opaque: the
    // headless engine draws pixels for this run.
    const auto core =
        Core::DynamicCast<CPhotoPuzzleCore>(StartPuzzle(GetParam(), [this] { engine->SetDrawPixels(true); }));
    ASSERT_TRUE(core);
    // The opening line read and gone: the bar has come.
    for (int i = 0; i < 60 * 15 && core->GetFrameState() != CMiniGameCoreBase::FrameState::In; ++i)
        RunFrames(1);
    ASSERT_EQ(core->GetFrameState(), CMiniGameCoreBase::FrameState::In);
    const std::size_t pieces = core->Pieces().size();
    for (std::size_t round = 0; round + 1 < pieces; ++round) {
        const auto next = std::find_if(core->Pieces().begin(), core->Pieces().end(),
                                       [](const CPhotoPuzzleCore::Pipe& pipe) { return !pipe->placed; });
        if (next == core->Pieces().end()) break;
        const CPhotoPuzzleCore::Pipe pipe = *next;
        Drag(testsupport::kScreenCentre + pipe->component->GetPosition(), testsupport::kScreenCentre + pipe->target);
        RunFrames(10);
        ASSERT_TRUE(pipe->placed) << pipe->GetName() << " did not snap in: at " << pipe->component->GetPosition().x
                                  << ", " << pipe->component->GetPosition().y << " for " << pipe->target.x << ", "
                                  << pipe->target.y << (core->Held() ? " held" : "") << (core->IsBusy() ? " busy" : "");
        Pointer(20, 740, 2);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        const testsupport::PixelCheck check(*engine, quads);
        std::string which;
        EXPECT_EQ(HiddenPoints(check, *core, which), 0) << "after placing " << pipe->GetName() << ": " << which;
    }
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, std::string("photo-placed-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, PhotoPlacedPieceInSightRunTest,
                         ::testing::Values("photopuzzle-devdone-0", "photopuzzle-devdone-1", "photopuzzle-devdone-2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return "Level" + std::to_string(info.index);
                         });

} // namespace
