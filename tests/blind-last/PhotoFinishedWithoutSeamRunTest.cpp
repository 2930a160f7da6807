// Level 1 of the photo jigsaw, finished: where two pieces meet no thin line of the ground shows
// through the picture. Its pieces are of odd and even widths, and a piece of odd width stood half a
// pixel off its neighbour, leaving a dark line down the captions.
#include "game/minigames/PhotoPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace Minigames;

namespace {

class PhotoFinishedWithoutSeamRunTest : public testsupport::DevRouteTest {
protected:
    static float Apart(const blindplay::Colour& a, const blindplay::Colour& b)
    {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
};

TEST_F(PhotoFinishedWithoutSeamRunTest, ThePiecesMeetWithoutALineBetween)
{
    blindplay::GameScreenSize(*engine);
    // The pieces are cut from the card as drawn: the headless engine draws pixels for this run.
    const auto core = Core::DynamicCast<CPhotoPuzzleCore>(
        StartPuzzle("photopuzzle-devdone-1", [this] { engine->SetDrawPixels(true); }));
    ASSERT_TRUE(core);
    RunFrames(80);
    ASSERT_FALSE(core->IsBusy());
    const State::PhotoLevelState& level = *core->GetLevelState();
    const Core::Vector2 middle{512, 384};
    for (std::size_t k = 0; k < core->Pieces().size(); ++k) {
        // Each piece in turn, the last one added on top, onto its place.
        for (const auto& pipe : core->Pieces()) {
            if (pipe->placed) continue;
            Drag(middle + pipe->component->GetPosition(), middle + pipe->target);
            RunFrames(10);
            break;
        }
    }
    for (const auto& pipe : core->Pieces())
        ASSERT_TRUE(pipe->placed) << pipe->name << " did not snap in";
    RunFrames(60);
    Pointer(20, 740, 2);
    const float left = 512.0f - static_cast<float>(level.pictureWidth / 2);
    const float top = 384.0f - static_cast<float>(level.pictureHeight / 2);
    std::set<int> columns, rows;
    for (const auto& piece : level.pieceStates) {
        if (piece.x > 0) columns.insert(static_cast<int>(left) + piece.x);
        if (piece.y > 0) rows.insert(static_cast<int>(top) + piece.y);
    }
    ASSERT_FALSE(columns.empty());
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    testsupport::SaveFramePngIfAsked(
        *engine, [&] { RunFrames(1); }, "photo-finished-seams");
    // A line shows as a pixel unlike both its neighbours two away, which are alike: counted along
    // each meeting of pieces (either pixel of the meeting), away from the picture's rounded edge.
    const auto seam = [&](int fromA, int toA, const auto& at) {
        int lines = 0, looked = 0;
        for (int a = fromA; a < toA; ++a)
            for (int d = -1; d <= 0; ++d) {
                const blindplay::Colour before = at(a, d - 2), here = at(a, d), after = at(a, d + 2);
                if (Apart(before, after) > 30) continue;
                ++looked;
                lines += Apart(here, before) > 60 && Apart(here, after) > 60;
            }
        return std::pair{lines, looked};
    };
    const int w = level.pictureWidth, h = level.pictureHeight;
    for (const int x : columns) {
        const auto [lines, looked] = seam(static_cast<int>(top) + 20, static_cast<int>(top) + h - 20,
                                          [&](int y, int dx) { return shot.At(x + dx, y); });
        EXPECT_GT(looked, h / 2);
        EXPECT_LT(lines, looked / 20) << "a line shows down the picture at x " << x;
    }
    for (const int y : rows) {
        const auto [lines, looked] = seam(static_cast<int>(left) + 20, static_cast<int>(left) + w - 20,
                                          [&](int x, int dy) { return shot.At(x, y + dy); });
        EXPECT_GT(looked, w / 2);
        EXPECT_LT(lines, looked / 20) << "a line shows across the picture at y " << y;
    }
}

} // namespace
