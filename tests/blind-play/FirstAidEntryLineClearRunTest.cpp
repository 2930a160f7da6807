// The first-aid kit's entry line, read before the puzzle's buttons come, hides none of its pieces:
// with loose pieces lying under the kit, at the screen's foot, the bubble stands over the kit's top,
// clear of them and of the pieces in the kit; with none there it stays at the foot.
#include "EntryLineRun.h"
#include "core2/StringUtils.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"

#include <string>

using namespace Minigames;

namespace {

class FirstAidEntryLineClearRunTest : public blindplay::EntryLineRun,
                                      public testing::WithParamInterface<const char*> {};

TEST_P(FirstAidEntryLineClearRunTest, TheEntryLineHidesNoPiece)
{
    const auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(OpenLevel(GetParam()));
    ASSERT_TRUE(core);
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(
        ReadEntryLine(L"firstaidfitpuzzle_hint_0", std::string("firstaid-entry-") + GetParam(), line));
    const Core::Rect b = line.box;
    for (const auto& pipe : core->RecordOrder()) {
        ASSERT_TRUE(pipe && pipe->piece);
        const Core::Rect p = pipe->piece->GetBounds();
        EXPECT_FALSE(b.Overlaps(p)) << Core::NarrowCopy(pipe->piece->GetName()) << (pipe->placed ? " (in the kit)" : "")
                                    << " lies under the entry line: piece " << p.left << ".." << p.right << ", "
                                    << p.top << ".." << p.bottom << "; bubble " << b.left << ".." << b.right << ", "
                                    << b.top << ".." << b.bottom;
    }
    ExpectUncovered(line);
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstAidEntryLineClearRunTest,
                         testing::Values("firstaidfitpuzzle-devdone-0", "firstaidfitpuzzle-devdone-1"));

} // namespace
