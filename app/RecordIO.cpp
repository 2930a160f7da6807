/*
 * Thin entry points that pass profiles, game states and the profile list through the record
 * templates; a false return can leave the target partly filled.
 */
#include "app/RecordIO.h"

void WriteProfileRecord(const ProfileRecord& record, Core::COutputStream& out)
{
    WriteRecord(out, record);
}

bool ReadProfileRecord(ProfileRecord& record, Core::CInputStream& in)
{
    return ReadRecord(in, record);
}

void WriteGameStateRecord(const GameStateRecord& record, Core::COutputStream& out)
{
    WriteRecord(out, record);
}

bool ReadGameStateRecord(GameStateRecord& record, Core::CInputStream& in)
{
    return ReadRecord(in, record);
}

void WriteProfileList(const ProfileMap& profiles, const std::wstring& currentName, Core::COutputStream& out)
{
    RecordWriter writer(out);
    writer(profiles);
    writer(currentName);
}

bool ReadProfileList(ProfileMap& profiles, std::wstring& currentName, Core::CInputStream& in)
{
    // One reader takes both values in written order, so a failed map also leaves the name unread.
    RecordReader reader(in);
    reader(profiles);
    reader(currentName);
    return !reader.Failed();
}
