// The word "Skip" shows on a puzzle's Skip button only while a press on it skips: a lock whose skip
// had charged at an earlier visit (its last level skipped) starts its charge again when its missing
// pieces come in, and the word waits for that charge; the first press on the word skips (the tiles'
// level 0 opens its box).
#include "core2/KeyedMap.h"
#include "state/ProfileManager.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SkipWordMeansPressRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
protected:
    void PressSkip(Minigames::CMiniGameCoreBase& core)
    {
        const Core::Rect b = core.SkipButton()->GetBounds();
        const Core::Vector2 at{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        Pointer(at.x, at.y, 3);
        Click(at.x, at.y);
        RunFrames(10);
    }
};

TEST_P(SkipWordMeansPressRunTest, TheWordShowsOnlyWhenAPressSkips)
{
    const std::string startText = GetParam();
    const std::string key = startText.substr(0, startText.find('-'));
    // The same puzzle played last, its skip charged then: the record's charge is spent.
    const auto core = StartPuzzle(startText, [&] {
        State::GameStateRecord& state = State::CProfileManager::Instance().GetCurrentProfile().gameState;
        state.lastMinigame = key;
        Core::InsertKeyed(state.minigames, key).skipSeconds = 0;
    });
    ASSERT_TRUE(core);
    ASSERT_TRUE(core->SkipButton());
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 400)) << "the missing pieces never came in";
    RunFrames(10);
    // The charge starts as the pieces come in: no word over the bar yet, as no press would skip.
    EXPECT_FALSE(SkipWordShows(*core)) << "\"Skip\" reads while its charge runs";
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) { // 50 s in steps of half a second
        shown = SkipWordShows(*core);
        if (!shown) RunFrames(9);
    }
    ASSERT_TRUE(shown) << "Skip never read";
    PressSkip(*core);
    // Skipped, the puzzle shows its win, or (the tiles' level 0) opens its box, its buttons going.
    EXPECT_TRUE(core->HasWinBanner() || core->SkipButton()->GetWorldAlpha() < 0.9f)
        << "the button read \"Skip\" but the press did nothing";
}

INSTANTIATE_TEST_SUITE_P(Locks, SkipWordMeansPressRunTest,
                         testing::Values("trunklockpuzzle-devdone-0", "slidepuzzle-devdone-0"));

} // namespace
