#pragma once
// The journal on the game's screen, opened again and again at its first page with a given number of
// records, as the tests of what its pages show by sight open it.
#include "blind-play/ScreenPixels.h"
#include "support/JournalKit.h"

#include <cstdint>

namespace blindplay {

class JournalScreenRun : public journaltest::JournalRunTest {
protected:
    void SetUp() override
    {
        JournalRunTest::SetUp();
        GameScreenSize(*engine);
    }
    // The journal opened at its first page with that many records unlocked.
    Core::THolder<Screens::CJournalScreen> OpenWithRecords(std::int32_t records)
    {
        Profile().journalEntry = records;
        Profile().journalPage = 0;
        return Open();
    }
};

} // namespace blindplay
