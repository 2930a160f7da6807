#pragma once
// The named record operations the rest of the game calls. Readers expect a freshly constructed
// record and return false when the data failed the bounds checks (the record is then partly
// filled and should be dropped).
#include "state/Records.h"
#include "state/RecordStream.h"
#include <optional>

namespace State {

void WriteProfileRecord(const ProfileRecord& record, Core::COutputStream& out);
bool ReadProfileRecord(ProfileRecord& record, Core::CInputStream& in);
void WriteGameStateRecord(const GameStateRecord& record, Core::COutputStream& out);
bool ReadGameStateRecord(GameStateRecord& record, Core::CInputStream& in);

// The profile list: count, records, current profile name (the save file after its tag, and the
// last section of the game-data file). Reading replaces the map; each record is keyed by its
// displayName, a later one replacing an earlier one of the same name.
void WriteProfileList(const ProfileMap& profiles, const std::wstring& currentName, Core::COutputStream& out);
bool ReadProfileList(ProfileMap& profiles, std::wstring& currentName, Core::CInputStream& in);

// How much of a profile list could be read: all of it; a list cut short after at least one whole
// profile or inside one past its name, whose profiles read whole are kept together with the cut
// one (defaults for what is missing; the current name may come back empty); or damage (a value
// that cannot be true, or a cut before any profile's name), which keeps only the profiles read
// whole before it (none for a cut before any name) and no current name.
// cutName (when given) gets the key the cut profile was kept under, or stays empty when the cut
// came after the last profile; damage inside a profile gives the empty name (its name is unknown).
enum class ProfileListRead { Whole, Cut, Damaged };
ProfileListRead ReadProfileListUpToTheCut(ProfileMap& profiles, std::wstring& currentName, Core::CInputStream& in,
                                          std::optional<std::wstring>* cutName = nullptr);

// Field-by-field equality of any record (maps by content, not order).
template <records_detail::Record T>
bool operator==(const T& a, const T& b)
{
    return RecordsEqual(a, b);
}

} // namespace State
