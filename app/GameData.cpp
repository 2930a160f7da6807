/*
 * Holds the one game data object and moves it to and from streams through the record reader and
 * writer. The file loader opens a stream and passes it to the stream loader, which fills the
 * shared instance.
 */
#include "app/GameData.h"
#include "app/RecordStream.h"
#include "core2/DataInputStream.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include <utility>

CGameData& CGameData::Instance()
{
    static CGameData data;
    return data;
}

std::vector<DialogLine>& CGameData::GetDialogLines(const std::wstring& id)
{
    return Core::InsertKeyed(dialogs, id).lines;
}

void CGameData::AppendJournalTexts()
{
    std::vector<Core::TextRecord> texts;
    if (!Core::ListTextIds(L"TEXTS", texts))
        return;
    for (const Core::TextRecord& record : texts) {
        // A match at position 0 only, so the id must begin with the prefix.
        if (record.id.rfind(L"JOURNAL_", 0) != 0)
            continue;
        // JOURNAL_7 splits into JOURNAL and 7, and the entry is keyed by 7; further pieces are
        // ignored.
        const std::vector<std::wstring> pieces = SplitString(record.id, L"_", -1);
        journalEntries.push_back(JournalEntry{pieces[1], record.text});
    }
}

bool LoadGameData(Core::CInputStream& in, CGameData& target)
{
    // Reading into a separate object keeps a failed read from leaving the target half filled.
    CGameData fresh;
    if (!ReadRecord(in, fresh))
        return false;
    target = std::move(fresh);
    return true;
}

bool LoadGameData(Core::CInputStream& in)
{
    return LoadGameData(in, CGameData::Instance());
}

bool LoadGameDataFile(const std::string& path)
{
    auto stream = Core::CDataInputStream::Create();
    if (!stream->Open(Core::Utf8ToWide(path)))
        return false;
    return LoadGameData(*stream);
}

void WriteGameData(const CGameData& data, Core::COutputStream& out)
{
    WriteRecord(out, data);
}
