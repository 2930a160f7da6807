// The common checklist, run for every puzzle core (the puzzle labels run it with their solves).
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>

using namespace State;

namespace {

using namespace testsupport::minigame;

std::vector<ChecklistRow> ShellRows()
{
    std::vector<ChecklistRow> rows;
    for (const std::string& key : kMinigameKeys)
        rows.push_back({.key = key, .hasLevels = key != "hatfishing"});
    for (ChecklistRow& row : rows)
        if (row.key == "coinpuzzle")
            row.entryRemark = "coinpuzzle_entry_0";
        else if (row.key == "dividewine")
            row.entryRemark = "dividewine_entry";
        else if (row.key == "findthecounterfeit" || row.key == "doorhandle" || row.key == "trunklockpuzzle" ||
                 row.key == "cryptographicsequenser")
            row.entryRemark = row.key + "_entry";
        // These two open with their hint line (the kit's first, the pipes' of their level).
        else if (row.key == "pipespuzzle" || row.key == "firstaidfitpuzzle")
            row.entryRemark = row.key + "_hint_0";
    for (ChecklistRow& row : rows)
        row.skipWins = row.key == "slidepuzzle" || row.key == "trunklockpuzzle";
    for (ChecklistRow& row : rows)
        if (row.key == "photopuzzle") row.skipFinishDelay = 3.1f; // the pieces fly home first
    for (ChecklistRow& row : rows) {
        // The letters deal their tiles and the matchstick board waits a moment at entry; the skip
        // of either leaves the level unsolved (the letters' saved board wins on the next entry).
        if (row.key == "raletters") row.skipFinishDelay = 3.1f;
        if (row.key == "matchstickpuzzle") row.entryRemark = "matchstickpuzzle_entry", row.exitEnabled = false;
        if (row.key != "raletters" && row.key != "matchstickpuzzle") continue;
        row.busyAtEntry = true;
        row.markSolved = [key = row.key](MinigameChecklist& test) {
            if (key == "raletters")
                test.ProfileState().ralettersLevels.at(0).solved = 1;
            else
                test.ProfileState().matchstickpuzzleLevels.at(0).solved = 1;
        };
    }
    for (ChecklistRow& row : rows) {
        if (row.key != "slidepuzzle") continue;
        // Level 0 opens as a box on a skip; a later level wins with the banner.
        row.levels = [](MinigameChecklist& test) {
            for (GameStateRecord* state : {&test.ProfileState(), &test.NewGameState()})
                state->slidepuzzleLevels.push_back(state->slidepuzzleLevels.front());
            test.Record("slidepuzzle").level = 1;
        };
    }
    return rows;
}

class EveryCore : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(EveryCore, PassesTheChecklist) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Shells, EveryCore, ::testing::ValuesIn(ShellRows()),
                         [](const auto& info) { return info.param.key; });

} // namespace
