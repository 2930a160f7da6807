// The photo's level 1 lays two loose pieces below the picture: its entry line stands above every
// loose piece, over the screen's top, rather than at the foot over those two.
#include "support/EntryLineRun.h"
#include "game/minigames/PhotoPuzzleCore.h"

#include <gtest/gtest.h>

namespace {

class PhotoEntryLineClearRunTest : public blindplay::EntryLineRun {};

TEST_F(PhotoEntryLineClearRunTest, TheEntryLineCoversNoLoosePiece)
{
    const auto core = Core::DynamicCast<Minigames::CPhotoPuzzleCore>(OpenLevel("photopuzzle-devdone-1"));
    ASSERT_TRUE(core);
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"photopuzzle_entry", "photo-1-entry-line", line));
    int loose = 0;
    for (const auto& pipe : core->Pieces()) {
        if (pipe->placed) continue;
        ++loose;
        const Core::Rect p = pipe->component->GetBounds();
        const bool apart = line.box.bottom <= p.top || p.bottom <= line.box.top || line.box.right <= p.left ||
                           p.right <= line.box.left;
        EXPECT_TRUE(apart) << "the entry line (" << line.box.top << " to " << line.box.bottom
                           << ") covers a loose piece (" << p.left << ", " << p.top << ", " << p.right << ", "
                           << p.bottom << ")";
    }
    EXPECT_EQ(loose, 6);
    // The words themselves stand whole on the screen.
    EXPECT_GE(line.label->GetBounds().top, 0.0f);
    ExpectUncovered(line);
}

} // namespace
