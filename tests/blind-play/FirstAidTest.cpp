// The first-aid kit.
#include "EntryLineRun.h"
#include "ScreenPixels.h"
#include "core2/StringUtils.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <string>
#include <vector>

using namespace Minigames;

// The first-aid kit's loose pieces start where a player sees and takes them: each whole on the
// screen, clear of the bar at the top and of the kit, and none over another.
namespace {

class FirstAidPiecesLaidOutRunTest : public testsupport::DevRouteTest,
                                     public testing::WithParamInterface<const char*> {};

TEST_P(FirstAidPiecesLaidOutRunTest, EveryLoosePieceLiesOnTheScreenApart)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CFirstAidFitPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, GetParam()));
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, std::string("firstaid-start-") + GetParam());
    constexpr float kBarBottom = 75.0f; // the Skip, Reset and Exit bar
    // The kit's cells on the screen.
    const Core::Rect kit{210, 794, 95, 561};
    std::vector<Core::Rect> laid;
    for (const auto& pipe : core->RecordOrder()) {
        ASSERT_TRUE(pipe && pipe->piece);
        if (pipe->placed) continue; // in the kit
        const Core::Rect r = pipe->piece->GetBounds();
        EXPECT_GE(r.left, 0.0f) << Core::NarrowCopy(pipe->piece->GetName()) << " starts off the screen";
        EXPECT_LE(r.right, 1024.0f) << "a piece starts off the screen";
        EXPECT_GE(r.top, kBarBottom) << "a piece starts under the bar or off the screen";
        EXPECT_LE(r.bottom, 768.0f) << "a piece starts off the screen";
        EXPECT_FALSE(r.Overlaps(kit)) << "a loose piece starts over the kit";
        laid.push_back(r);
    }
    for (std::size_t a = 0; a < laid.size(); ++a)
        for (std::size_t b = a + 1; b < laid.size(); ++b)
            EXPECT_FALSE(laid[a].Overlaps(laid[b])) << "pieces " << a << " and " << b << " start over each other";
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstAidPiecesLaidOutRunTest, testing::Values("firstaidfitpuzzle-devdone-1"));

} // namespace

// The first-aid kit's entry line, read before the puzzle's buttons come, hides none of its pieces:
// with loose pieces lying under the kit, at the screen's foot, the bubble stands over the kit's top,
// clear of them and of the pieces in the kit; with none there it stays at the foot.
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
