// The sliding tiles' entry line, read before the puzzle's buttons come, hides no tile: the bubble
// stands over the board's top row, not at the screen's foot over the bottom row, here and in a room.
#include "EntryLineRun.h"
#include "game/minigames/SlidePuzzleCore.h"

#include <optional>

using namespace Minigames;

namespace {

class SlideTilesEntryLineClearRunTest : public blindplay::EntryLineRun {};

TEST_F(SlideTilesEntryLineClearRunTest, TheEntryLineHidesNoTile)
{
    const auto core = Core::DynamicCast<CSlidePuzzleCore>(OpenLevel("slidepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"slidepuzzle_entry", "slide-entry", line));
    const Core::Rect b = line.box;
    // In a room the bubble stands low, over the board's foot, unless the puzzle names where it ends.
    const std::optional<float> bottom = core->EntryLineBottom();
    ASSERT_TRUE(bottom) << "in a room the entry line stands at the foot, over the bottom row";
    int tiles = 0;
    for (const auto& column : core->Pieces())
        for (const auto& piece : column) {
            if (!piece) continue;
            ++tiles;
            const Core::Rect p = piece->GetBounds();
            EXPECT_LE(*bottom, p.top) << "the raised entry line ends over a tile";
            EXPECT_FALSE(b.Overlaps(p)) << "a tile lies under the entry line: tile " << p.left << ".." << p.right
                                        << ", " << p.top << ".." << p.bottom << "; bubble " << b.left << ".." << b.right
                                        << ", " << b.top << ".." << b.bottom;
        }
    EXPECT_GT(tiles, 0);
    ExpectUncovered(line);
}

} // namespace
