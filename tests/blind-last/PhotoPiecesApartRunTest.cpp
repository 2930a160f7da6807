// The photo jigsaw starts every level with its loose pieces laid apart: each lies whole on the
// screen, clear of its edges and of the puzzle's bar, and none covers another.
#include "game/minigames/PhotoPuzzleCore.h"
#include "support/AtGameScreenSize.h"
#include "support/DevRouteTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

struct PhotoLevelCase {
    const char* start;
    std::size_t loose; // the loose pieces on the first visit
};

class PhotoPiecesApartRunTest : public blindplay::AtGameScreenSize<testsupport::DevRouteTest>,
                                public ::testing::WithParamInterface<PhotoLevelCase> {};

TEST_P(PhotoPiecesApartRunTest, LoosePiecesLieApartAndWholeOnTheScreen)
{
    const PhotoLevelCase level = GetParam();
    Core::THolder<CPhotoPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, level.start, 80));
    std::vector<Core::Rect> loose;
    for (const auto& pipe : core->Pieces())
        if (!pipe->placed) loose.push_back(pipe->component->GetBounds());
    ASSERT_EQ(loose.size(), level.loose);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, std::string("photo-apart-") + level.start);
    // Clear of the screen's edges by a few pixels, so no piece seems cut off there.
    constexpr float kMargin = 4;
    for (std::size_t a = 0; a < loose.size(); ++a) {
        const Core::Rect& r = loose[a];
        EXPECT_GE(r.left, kMargin) << "piece " << a;
        EXPECT_LE(r.right, 1024 - kMargin) << "piece " << a;
        EXPECT_GE(r.top, 76.0f) << "piece " << a << " lies under the puzzle's bar";
        EXPECT_LE(r.bottom, 768 - kMargin) << "piece " << a;
        for (std::size_t b = a + 1; b < loose.size(); ++b) {
            const float w = std::min(r.right, loose[b].right) - std::max(r.left, loose[b].left);
            const float h = std::min(r.bottom, loose[b].bottom) - std::max(r.top, loose[b].top);
            EXPECT_FALSE(w > 0 && h > 0) << "pieces " << a << " and " << b << " cover each other";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PhotoPiecesApartRunTest,
                         ::testing::Values(PhotoLevelCase{"photopuzzle-devdone-0", 1},
                                           PhotoLevelCase{"photopuzzle-devdone-1", 6},
                                           PhotoLevelCase{"photopuzzle-devdone-2", 4}),
                         [](const ::testing::TestParamInfo<PhotoLevelCase>& info) {
                             return "Level" + std::to_string(info.index);
                         });

} // namespace
