#pragma once
// The checklist that every puzzle core passes, one row per core. The core issues fill their row's
// scripts; a row without a solve script stands in with the base's Win.
//
//   const ChecklistRow kRows[] = {{.key = "tubepuzzle", .solve = SolveTube, .arrangement = TubeColumns}};
//   class TubeChecklist : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};
//   TEST_P(TubeChecklist, Passes) { RunChecklist(GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(Tube, TubeChecklist, ::testing::ValuesIn(kRows));
#include "support/minigame/MinigameHarness.h"
#include <functional>
#include <ostream>
#include <string>

namespace testsupport::minigame {

class MinigameChecklist;

struct ChecklistRow {
    std::string key;
    // Plays the level to its solution through scripted input (empty: the core's Win stands in).
    std::function<void(MinigameChecklist&)> solve{};
    // A text of the board's arrangement, compared before an exit and after re-entry (empty: none).
    std::function<std::string(MinigameChecklist&)> arrangement{};
    // The remark the core posts on entry instead of fading the frame in (empty: the frame fades in).
    std::string entryRemark{};
    bool winBanner = true;
    bool hasLevels = true; // false: the core keeps no level record (hat fishing)
    // Writes the puzzle's level records before each item (empty: one default record per puzzle).
    std::function<void(MinigameChecklist&)> levels{};
    // The skip button wins the level (banner, then the win exit finishes) and leaves it unsolved;
    // the solved level is then made by the core's Skip.
    bool skipWins = false;
    // The core is busy right after entry (its own entry time), idle once the entry is over.
    bool busyAtEntry = false;
    // The exit button stays disabled: a click on it does nothing.
    bool exitEnabled = true;
    // The skip finishes the puzzle this long after the click.
    float skipFinishDelay = 0.0f;
    // The skip leaves the level unsolved; this writes the solved level instead (empty: the skip).
    std::function<void(MinigameChecklist&)> markSolved{};
};

inline std::ostream& operator<<(std::ostream& out, const ChecklistRow& row) { return out << row.key; }

class MinigameChecklist : public MinigameTest {
public:
    using MinigameTest::Click;
    using MinigameTest::Core;
    using MinigameTest::Drag;
    using MinigameTest::LostRelease;
    using MinigameTest::Move;
    using MinigameTest::Press;
    using MinigameTest::Release;
    using MinigameTest::Levels;
    using MinigameTest::NewGameState;
    using MinigameTest::ProfileState;
    using MinigameTest::Record;
    using MinigameTest::Wait;

protected:
    void SetUp() override;

    // Every item below, each on a freshly hosted core.
    void RunChecklist(const ChecklistRow& row);

    void CheckEntry(const ChecklistRow& row);
    void CheckSolve(const ChecklistRow& row);
    void CheckSolvedLevelTakesNoInput(const ChecklistRow& row);
    void CheckExitKeepsTheArrangement(const ChecklistRow& row);
    void CheckSkip(const ChecklistRow& row);
    void CheckResetIgnoredWhileBusy(const ChecklistRow& row);
    void CheckBadInput(const ChecklistRow& row);
    void CheckInvalidRecord(const ChecklistRow& row);

private:
    // Hosts the core and waits out its entry; the frame is then fully shown.
    Minigames::CMiniGameCoreBase& Enter(const ChecklistRow& row);
    std::string Arrangement(const ChecklistRow& row);
};

} // namespace testsupport::minigame
