// The campaign's lines as a player reads them: a speaker says who they are in their first line, and
// then speaks in their own words, never told of as a narrator would (Jimmy Brackney's second line
// once read "Nails, says Jimmy Brackney."); a journal page written on entering a room speaks of
// nothing the player meets only in a later chapter (the page written in third class once spoke of
// the attaché case, which lies in the parlour suite of chapter 5).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSource = QUENLITH_SOURCE_DIR;

std::vector<std::vector<std::string>> CsvRows(const std::string& path, size_t lastColumn)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        size_t from = 0;
        while (cells.size() < lastColumn) {
            const size_t comma = line.find(',', from);
            if (comma == std::string::npos) break;
            cells.push_back(line.substr(from, comma - from));
            from = comma + 1;
        }
        cells.push_back(line.substr(from)); // the last column keeps its commas
        rows.push_back(cells);
    }
    return rows;
}

TEST(LinesInTheirOwnWords, ASpeakerNeverNamesThemselvesAfterTheFirstLine)
{
    const auto rows = CsvRows(kSource + "/tools/content/demo/campaign/Dialogs.csv", 3);
    ASSERT_GT(rows.size(), 10u);
    std::map<std::string, std::string> named; // speaker to the name their first line gives
    int later = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        const std::string& speaker = row[1];
        const std::string& text = row[3];
        if (speaker == "PLAYER") continue;
        if (!named.contains(speaker)) {
            named[speaker] = text.substr(0, text.find_first_of(",.")); // "Jimmy Brackney, shift leader."
            continue;
        }
        ++later;
        // Told of in the third person, as a narrator would.
        for (const std::string& told : {"says " + named[speaker], named[speaker] + " says"})
            EXPECT_EQ(text.find(told), std::string::npos)
                << speaker << " speaks of himself or herself as another would: \"" << text << "\"";
    }
    EXPECT_GT(later, 0) << "no speaker has a second line to check";
}

TEST(LinesInTheirOwnWords, AJournalPageSpeaksOnlyOfWhatIsMetByItsChapter)
{
    // Things the player first meets in a chapter, by a word no earlier line needs.
    const std::vector<std::pair<std::string, int>> things = {
        {"lantern", 3}, {"mail", 4}, {"steam bath", 5}, {"attach", 5}, {"screwdriver", 6}};
    std::stringstream xml;
    xml << std::ifstream(kSource + "/content/data/journal.xml").rdbuf();
    const std::string journal = xml.str();
    int pages = 0;
    for (const auto& row : CsvRows(kSource + "/tools/content/demo/campaign/Actions.csv", 4)) {
        if (row.size() < 4 || row[2] != "13") continue;
        const int chapter = std::stoi(row[0].substr(row[0].rfind('_') + 1));
        const std::regex record("ID=\"TEXTS\\.JOURNAL_" + row[3] + "\" Text=\"([^\"]*)\"");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(journal, found, record)) << "page " << row[3] << " has no text";
        std::string text = found[1].str();
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [word, met] : things)
            EXPECT_TRUE(met <= chapter || text.find(word) == std::string::npos)
                << "the page written in chapter " << chapter << " speaks of \"" << word << "\", met in chapter " << met
                << ": \"" << found[1].str() << "\"";
        ++pages;
    }
    EXPECT_GE(pages, 4) << "the journal pages given in the rooms were not found";
}

} // namespace
