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
#include <string>
#include <vector>

namespace Minigames {

// The members are compiled once per puzzle's record in LevelCore.cpp: every unit that makes a
// puzzle (its core, its generated layout, the folder that registers it) would otherwise compile
// them again.
template <class Level>
class TLevelCore : public CMiniGameCoreBase {
public:
    using LevelRecord = Level;
    using Levels = std::vector<Level> State::GameStateRecord::*;

    void Activate() override;
    bool IsSolved() override;
    void Skip() override;

    // The bound record of the current level; null when no usable record was found.
    Level* CurrentLevel() const { return m_level; }

protected:
    explicit TLevelCore(Levels levels) : m_levels(levels) {}

    // The puzzle's check of a stored record (beyond its index being in range).
    virtual bool IsValidLevel(const Level&) const { return true; }
    // A stored record against the game data's record of its level: by default every list as long
    // as there (a saved coin level with more coins than its level would be laid out off the
    // board). A puzzle whose lists change length in play checks them in IsValidLevel instead.
    virtual bool FitsLevelData(const Level& stored, const Level& data) const;

    // What shows on entry when there is no usable level: the base's entry (its entry line when the
    // texts have one, else the frame) or the frame alone.
    enum class WithoutLevel { BaseEntry, FrameOnly };
    // The host says `line` on entry. Without a usable level there is nothing to remark on, and
    // without a host no one to say it: the frame shows, so that Skip and Exit work.
    void RemarkLevelEntry(const std::string& line, WithoutLevel without)
    {
        if (!m_level && without == WithoutLevel::BaseEntry)
            CMiniGameCoreBase::ShowEntryMessage();
        else if (!m_level || !Host())
            FadeInFrame();
        else
            Host()->Remark(line);
    }

private:
    Level* BindLevel();

    Levels m_levels;
    Level* m_level = nullptr;
};

extern template class TLevelCore<State::CoinPuzzleLevelState>;
extern template class TLevelCore<State::CryptographicSequencerLevelState>;
extern template class TLevelCore<State::DivideWineLevelState>;
extern template class TLevelCore<State::DoorHandleLevelState>;
extern template class TLevelCore<State::FindTheCounterfeitLevelState>;
extern template class TLevelCore<State::FirstAidLevelState>;
extern template class TLevelCore<State::MailSortingLevelState>;
extern template class TLevelCore<State::MatchstickLevelState>;
extern template class TLevelCore<State::PhotoLevelState>;
extern template class TLevelCore<State::PianoLevelState>;
extern template class TLevelCore<State::PipeMiniGameLevelState>;
extern template class TLevelCore<State::RALettersLevelState>;
extern template class TLevelCore<State::RushHourLevelState>;
extern template class TLevelCore<State::SlidePuzzleLevelState>;
extern template class TLevelCore<State::TrunkLockPuzzleLevelState>;
extern template class TLevelCore<State::TubePuzzleLevelState>;

} // namespace Minigames
