// The photo jigsaw opened in its room: the piece left to place lies clear of the hint wheel and the
// bar at the screen's foot, where the player sees and takes it.
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/scene/MinigameStrategy.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

namespace {

class PhotoPieceClearOfHudTest : public gamescreentest::ScreenRunTest {};

TEST_F(PhotoPieceClearOfHudTest, TheLoosePieceLiesClearOfTheHintWheel)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    const auto core = StartPuzzle<Minigames::CPhotoPuzzleCore>(*room, "photopuzzle-photo_whole-0");
    ASSERT_TRUE(core);
    RunFrames(120); // the entry line has been read
    Core::THolder<Core::CComponent> piece;
    for (const auto& pipe : core->Pieces())
        if (!pipe->placed) piece = Core::THolder<Core::CComponent>(pipe->component);
    ASSERT_TRUE(piece) << "no piece left to place";
    const auto hint = room->HudPart(L"HintButton");
    ASSERT_TRUE(hint);
    SavePngIfAsked("photo-piece");
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckUncovered("the loose piece", piece), testing::IsEmpty());
    const Core::Rect p = piece->GetBounds(), h = hint->GetBounds();
    const bool apart = p.right < h.left || h.right < p.left || p.bottom < h.top || h.bottom < p.top;
    EXPECT_TRUE(apart) << "the piece (" << p.left << ", " << p.top << ", " << p.right << ", " << p.bottom
                       << ") lies under the hint wheel (" << h.left << ", " << h.top << ", " << h.right << ", "
                       << h.bottom << ")";
}

} // namespace
