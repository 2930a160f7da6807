// A journal page no game ever saved lands on a spread, and the journal opened on it turns (a unit of
// its own: the journal's run kit and the profiles' fixture together made one unit of over 20 s).
#include "support/JournalKit.h"
#include "state/ProfileRanges.h"
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

namespace {

TEST(SavedPages, AWildPageLandsOnASpreadWithoutOverflow)
{
    for (const std::int32_t saved : {INT_MAX, INT_MAX - 1, INT_MAX - 2, 1 << 30})
        EXPECT_LE(CJournalScreen::NormalisePage(saved), kMaxJournalIndex + 6) << saved;
}

class WildJournal : public journaltest::JournalRunTest {};

// The journal opened over a profile whose page is the largest number: the crash of the old game.
TEST_F(WildJournal, AJournalOpenedOnPage2147483647ShowsASpreadAndTurns)
{
    for (const std::int32_t page : {INT_MAX, INT_MIN, -1}) {
        StartWith(4, page);
        Core::THolder<CJournalScreen> journal = Open();
        ASSERT_TRUE(journal) << page;
        Turn(journal, false);
        Turn(journal, true);
        journal->Close(false);
        RunFrames(10);
    }
}

} // namespace
