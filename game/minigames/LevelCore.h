#pragma once
// A puzzle core whose levels are records of the game state (one vector per puzzle, element i for
// level i). Activate reads the level index, checks the stored record and binds it, then runs the
// base. A record that fails the check is replaced by that level of the new-game state; when that
// fails too, the core shows the frame only and stays busy (Skip and Exit still work).
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "game/minigames/ListLengths.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "platform/EngineLog.h"
#include <vector>

template <class Level>
class TLevelCore : public CMiniGameCoreBase {
public:
    using LevelRecord = Level;
    using Levels = std::vector<Level> GameStateRecord::*;

    void Activate() override
    {
        levelIndex = Record(CurrentKey()).level;
        m_level = BindLevel();
        if (m_level) {
            CMiniGameCoreBase::Activate();
            return;
        }
        platform::LogLine("mini-game " + CurrentKey() + ": level " + std::to_string(levelIndex) +
                              " has no usable record");
        CMiniGameCoreBase::Activate();
        busy = true;
    }

    bool IsSolved() override { return m_level != nullptr && m_level->solved != 0; }

    void Skip() override
    {
        Finish();
        if (m_level) m_level->solved = 1;
    }

    // The bound record of the current level; null when no usable record was found.
    Level* CurrentLevel() const { return m_level; }

protected:
    explicit TLevelCore(Levels levels) : m_levels(levels) {}

    // The puzzle's check of a stored record (beyond its index being in range).
    virtual bool IsValidLevel(const Level&) const { return true; }
    // A stored record against the game data's record of its level: by default every list as long
    // as there (a saved coin level with more coins than its level would be laid out off the
    // board). A puzzle whose lists change length in play checks them in IsValidLevel instead.
    virtual bool FitsLevelData(const Level& stored, const Level& data) const
    {
        return minigames::SameListLengths(stored, data);
    }

private:
    Level* BindLevel()
    {
        if (levelIndex < 0) return nullptr;
        const auto index = static_cast<std::size_t>(levelIndex);
        std::vector<Level>& stored = CProfileManager::Instance().GetCurrentProfile().gameState.*m_levels;
        const std::vector<Level>& fresh = CGameData::Instance().newGameState.*m_levels;
        if (index < stored.size() && IsValidLevel(stored[index]) &&
            (index >= fresh.size() || FitsLevelData(stored[index], fresh[index])))
            return &stored[index];
        if (index < stored.size())
            platform::LogLine("mini-game " + CurrentKey() + ": the saved state of level " +
                                  std::to_string(levelIndex) + " does not fit the level and is reset");
        if (index >= fresh.size() || !IsValidLevel(fresh[index])) return nullptr;
        while (stored.size() <= index) stored.push_back(fresh[stored.size()]);
        stored[index] = fresh[index];
        return &stored[index];
    }

    Levels m_levels;
    Level* m_level = nullptr;
};
