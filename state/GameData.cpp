#include "state/GameData.h"
#include "state/RecordStream.h"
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
        if (record.id.rfind(L"JOURNAL_", 0) != 0)
            continue;
        const std::vector<std::wstring> pieces = SplitString(record.id, L"_", -1);
        journalEntries.push_back(JournalEntry{pieces[1], record.text});
    }
}

namespace {

// Reads the sections in order, each into a fresh value that replaces the target's only when it
// was read whole; the first damaged section stops the reading.
class SectionLoader {
public:
    explicit SectionLoader(Core::CInputStream& in) : m_reader(in) {}

    template <class T>
    void operator()(const char* name, T& section)
    {
        if (m_damaged)
            return;
        T fresh{};
        m_reader(fresh);
        if (m_reader.Failed())
            m_damaged = name;
        else
            section = std::move(fresh);
    }
    const char* Damaged() const { return m_damaged; }

private:
    RecordReader m_reader;
    const char* m_damaged = nullptr;
};

} // namespace

bool LoadGameData(Core::CInputStream& in, CGameData& target, std::string* damagedSection)
{
    SectionLoader loader(in);
    Fields(loader, target);
    if (loader.Damaged() && damagedSection)
        *damagedSection = loader.Damaged();
    return !loader.Damaged();
}

bool LoadGameData(Core::CInputStream& in)
{
    return LoadGameData(in, CGameData::Instance());
}

bool LoadGameDataFile(const std::string& path, std::string* damagedSection)
{
    auto stream = Core::CDataInputStream::Create();
    if (!stream->Open(Core::Utf8ToWide(path)))
        return false;
    return LoadGameData(*stream, CGameData::Instance(), damagedSection);
}

void WriteGameData(const CGameData& data, Core::COutputStream& out)
{
    WriteRecord(out, data);
}
