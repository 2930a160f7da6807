/*
 * Ties a puzzle core to its level record inside the current profile, so that changes made through
 * the bound pointer land in the profile's game state directly. Activate sets the index, BindLevel
 * then picks or replaces the record, and IsSolved and Skip work on its solved flag.
 */
#include "game/minigames/LevelCore.h"
#include "platform/EngineLog.h"

using namespace State;

namespace Minigames {

template <class Level>
void TLevelCore<Level>::Activate()
{
    SetLevelIndex(Record(CurrentKey()).level);
    // Bound before the base activates, so overrides called from there can already see the level.
    m_level = BindLevel();
    if (m_level) {
        CMiniGameCoreBase::Activate();
        return;
    }
    platform::LogLine("mini-game " + CurrentKey() + ": level " + std::to_string(LevelIndex()) +
                      " has no usable record");
    CMiniGameCoreBase::Activate();
    SetBusy(true);
}

template <class Level>
bool TLevelCore<Level>::IsSolved()
{
    return m_level != nullptr && m_level->solved != 0;
}

template <class Level>
void TLevelCore<Level>::Skip()
{
    SkipAtOnce();
    if (m_level) m_level->solved = 1;
}

template <class Level>
bool TLevelCore<Level>::FitsLevelData(const Level& stored, const Level& data) const
{
    return Minigames::SameListLengths(stored, data);
}

template <class Level>
Level* TLevelCore<Level>::BindLevel()
{
    if (LevelIndex() < 0) return nullptr;
    const auto index = static_cast<std::size_t>(LevelIndex());
    std::vector<Level>& stored = CProfileManager::Instance().GetCurrentProfile().gameState.*m_levels;
    const std::vector<Level>& fresh = CGameData::Instance().newGameState.*m_levels;
    // A stored level with no counterpart in the new-game state is accepted on IsValidLevel alone.
    if (index < stored.size() && IsValidLevel(stored[index]) &&
        (index >= fresh.size() || FitsLevelData(stored[index], fresh[index])))
        return &stored[index];
    if (index < stored.size())
        platform::LogLine("mini-game " + CurrentKey() + ": the saved state of level " + std::to_string(LevelIndex()) +
                          " does not fit the level and is reset");
    if (index >= fresh.size() || !IsValidLevel(fresh[index])) return nullptr;
    // Fills the gap below the index too: with one stored record and index 3, records 1 to 3 are
    // copied. The check above keeps every read of the new-game list in range.
    while (stored.size() <= index)
        stored.push_back(fresh[stored.size()]);
    stored[index] = fresh[index];
    // Taken after the list has grown, since growing may move its elements; a later resize would
    // leave the bound pointer stale.
    return &stored[index];
}

// A new puzzle's record type needs its line here as well as in the header, or its members will not
// link.
template class TLevelCore<CoinPuzzleLevelState>;
template class TLevelCore<CryptographicSequencerLevelState>;
template class TLevelCore<DivideWineLevelState>;
template class TLevelCore<DoorHandleLevelState>;
template class TLevelCore<FindTheCounterfeitLevelState>;
template class TLevelCore<FirstAidLevelState>;
template class TLevelCore<MailSortingLevelState>;
template class TLevelCore<MatchstickLevelState>;
template class TLevelCore<PhotoLevelState>;
template class TLevelCore<PianoLevelState>;
template class TLevelCore<PipeMiniGameLevelState>;
template class TLevelCore<RALettersLevelState>;
template class TLevelCore<RushHourLevelState>;
template class TLevelCore<SlidePuzzleLevelState>;
template class TLevelCore<TrunkLockPuzzleLevelState>;
template class TLevelCore<TubePuzzleLevelState>;

} // namespace Minigames
