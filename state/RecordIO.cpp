#include "state/RecordIO.h"
#include "state/ProfileRanges.h"

namespace State {

void WriteProfileRecord(const ProfileRecord& record, Core::COutputStream& out) { WriteRecord(out, record); }

bool ReadProfileRecord(ProfileRecord& record, Core::CInputStream& in) { return ReadRecord(in, record); }

void WriteGameStateRecord(const GameStateRecord& record, Core::COutputStream& out) { WriteRecord(out, record); }

bool ReadGameStateRecord(GameStateRecord& record, Core::CInputStream& in) { return ReadRecord(in, record); }

void WriteProfileList(const ProfileMap& profiles, const std::wstring& currentName, Core::COutputStream& out)
{
    RecordWriter writer(out);
    writer(profiles);
    writer(currentName);
}

bool ReadProfileList(ProfileMap& profiles, std::wstring& currentName, Core::CInputStream& in)
{
    return ReadProfileListUpToTheCut(profiles, currentName, in) == ProfileListRead::Whole;
}

ProfileListRead ReadProfileListUpToTheCut(ProfileMap& profiles, std::wstring& currentName, Core::CInputStream& in,
                                          std::optional<std::wstring>* cutName)
{
    profiles.clear();
    currentName.clear();
    RecordReader reader(in);
    const std::int32_t count = reader.ReadCount();
    std::int32_t wholeProfiles = 0;
    bool namedCut = false; // the cut profile was read as far as its name
    for (std::int32_t i = 0; i < count && !reader.Failed(); ++i) {
        ProfileRecord record;
        reader(record);
        MendProfileRanges(record);
        wholeProfiles += reader.Failed() ? 0 : 1;
        // The cut record keeps what was read of it; it never displaces one read whole.
        if (!reader.Failed()) {
            profiles.Store(std::move(record));
        } else if (reader.RanOut() && !profiles.contains(record.displayName)) {
            if (cutName) *cutName = record.displayName;
            namedCut = !record.displayName.empty();
            profiles.Store(std::move(record));
        }
    }
    reader(currentName);
    if (!reader.Failed()) return ProfileListRead::Whole;
    // Without one profile read whole or as far as its name, nothing shows that this was ever a
    // sound list.
    if (wholeProfiles == 0 && !namedCut) {
        profiles.clear();
        currentName.clear();
        return ProfileListRead::Damaged;
    }
    if (reader.RanOut()) return ProfileListRead::Cut;
    // A value that cannot be true: the profiles read whole before it are kept, the one it lies in
    // (whose name may be the player's) is not.
    currentName.clear();
    if (cutName && wholeProfiles < count) *cutName = std::wstring();
    return ProfileListRead::Damaged;
}

} // namespace State
