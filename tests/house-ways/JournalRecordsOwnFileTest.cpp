// The journal takes as its records every text of the group "TEXTS" whose id begins with "JOURNAL_",
// whichever text file it comes from (ids are upper-cased as they are read). The demo keeps them all
// in data/journal.xml: a line of another file with such an id (a remark once read
// "Texts.journal_after_search") would stand in the book as a note, ahead of the opening one.
#include "support/DemoContentTest.h"
#include "state/GameData.h"
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using State::CGameData;

struct Record {
    std::string suffix, text;
    bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& r) { return out << r.suffix << " \"" << r.text << "\""; }

// The records that data/journal.xml alone gives, read as the text table reads ids: group and id
// upper-cased, the suffix the piece after the first "_".
std::vector<Record> RecordsOfJournalFile()
{
    std::ifstream in(testsupport::kDemoContent + "/data/journal.xml");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<Record> records;
    const std::regex element("ID=\"([^\".]+)\\.([^\"]*)\" Text=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), element); it != std::sregex_iterator(); ++it) {
        const std::string group = Core::ToUpper(std::string((*it)[1]));
        const std::string id = Core::ToUpper(std::string((*it)[2]));
        if (group != "TEXTS" || id.rfind("JOURNAL_", 0) != 0) continue;
        const std::string rest = id.substr(8);
        records.push_back(Record{rest.substr(0, rest.find('_')), (*it)[3]});
    }
    return records;
}

class JournalRecordsOwnFileTest : public testsupport::DemoContentTest {};

TEST_F(JournalRecordsOwnFileTest, EveryRecordOfTheDemoComesFromTheJournalFile)
{
    const std::vector<Record> expected = RecordsOfJournalFile();
    ASSERT_GE(expected.size(), 8u) << "the journal file was not read";

    CGameData data;
    data.AppendJournalTexts();
    std::vector<Record> records;
    for (const State::JournalEntry& entry : data.journalEntries)
        records.push_back(Record{Core::NarrowCopy(entry.key), Core::WideToUtf8(entry.text)});

    EXPECT_EQ(records, expected) << "a text of another file reads as a journal record";
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().suffix, "0") << "the opening note is no longer the book's first record";
}

} // namespace
