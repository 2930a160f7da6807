#include "state/GameData.h"
#include "state/RecordIO.h"
#include "state/RecordReader.h"
#include "core2/DataInputStream.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include <cstdint>
#include <utility>

namespace State {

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
    if (!Core::ListTextIds(L"TEXTS", texts)) return;
    for (const Core::TextRecord& record : texts) {
        if (record.id.rfind(L"JOURNAL_", 0) != 0) continue;
        const std::vector<std::wstring> pieces = SplitString(record.id, L"_", -1);
        journalEntries.push_back(JournalEntry{pieces[1], record.text});
    }
}

namespace {

// A section read by a reader of its own: the stream is shared, so section by section this reads
// what one reader over all of them would.
template <class T>
bool ReadSection(Core::CInputStream& in, T& section)
{
    RecordReader reader(in);
    reader(section);
    return !reader.Failed();
}
// The game states (the new game's and each profile's) are read by the record readers compiled once
// in state/RecordIO.cpp: expanded here too, they made this unit cost over 30 s of one core.
bool ReadSection(Core::CInputStream& in, GameStateRecord& state) { return ReadGameStateRecord(state, in); }
bool ReadSection(Core::CInputStream& in, ProfileMap& profiles)
{
    RecordReader reader(in);
    const std::int32_t count = reader.ReadCount();
    for (std::int32_t i = 0; i < count && !reader.Failed(); ++i) {
        ProfileRecord profile{};
        if (!ReadProfileRecord(profile, in)) return false;
        profiles.Store(std::move(profile));
    }
    return !reader.Failed();
}

// Reads the sections in order, each into a fresh value that replaces the target's only when it
// was read whole; the first damaged section stops the reading.
class SectionLoader {
public:
    explicit SectionLoader(Core::CInputStream& in) : m_in(in) {}

    template <class T>
    void operator()(const char* name, T& section)
    {
        if (m_damaged) return;
        T fresh{};
        if (!ReadSection(m_in, fresh))
            m_damaged = name;
        else
            section = std::move(fresh);
    }
    const char* Damaged() const { return m_damaged; }

private:
    Core::CInputStream& m_in;
    const char* m_damaged = nullptr;
};

} // namespace

bool LoadGameData(Core::CInputStream& in, CGameData& target, std::string* damagedSection)
{
    SectionLoader loader(in);
    Fields(loader, target);
    if (loader.Damaged() && damagedSection) *damagedSection = loader.Damaged();
    return !loader.Damaged();
}

bool LoadGameData(Core::CInputStream& in) { return LoadGameData(in, CGameData::Instance()); }

bool LoadGameDataFile(const std::string& path, std::string* damagedSection)
{
    auto stream = Core::CDataInputStream::Create();
    if (!stream->Open(Core::Utf8ToWide(path))) return false;
    return LoadGameData(*stream, CGameData::Instance(), damagedSection);
}

void LoadDialogsXml() { LoadDialogsXml(CGameData::Instance().dialogs); }

} // namespace State
