// The radio's words agree: what the plates under its wheels name (tools/content/demo/ArtMarks.csv)
// is what its entry and hint lines and the README call the wheels.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Takes the text after the last comma of each plate row for the radio's pictures, so a wheel's
// word must stand in the last column and hold no comma itself.
std::vector<std::string> RadioPlates()
{
    std::ifstream marks(QUENLITH_SOURCE_DIR "/tools/content/demo/ArtMarks.csv");
    std::vector<std::string> words;
    for (std::string line; std::getline(marks, line);)
        if (line.rfind("plate,images/Minigames/CryptographicSequenser/", 0) == 0)
            words.push_back(line.substr(line.rfind(',') + 1));
    return words;
}

// A file that cannot be opened reads as an empty string, which the tests for npos below then
// report.
std::string Slurp(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream all;
    all << file.rdbuf();
    return all.str();
}

TEST(RadioWordsTest, TheLinesAndTheReadmeNameTheWheelsAsThePlatesDo)
{
    const std::vector<std::string> plates = RadioPlates();
    // Without this stop an empty list would let the loops over the plates pass with nothing
    // compared.
    ASSERT_EQ(plates.size(), 3u);
    const std::string texts = Slurp(QUENLITH_SOURCE_DIR "/content/data/puzzletexts.xml");
    const std::string readme = Slurp(QUENLITH_SOURCE_DIR "/README.md");
    for (const char* id : {"cryptographicsequenser_entry", "cryptographicsequenser_hint_0"}) {
        // The quotes on both sides match the whole key, so one ending in hint_0 is not found
        // inside one ending in hint_01.
        const auto at = texts.find(std::string("\"Texts.") + id + "\"");
        ASSERT_NE(at, std::string::npos) << id;
        const std::string line = texts.substr(at, texts.find('\n', at) - at);
        for (const std::string& word : plates)
            EXPECT_NE(line.find(word), std::string::npos) << id << " does not name the wheel \"" << word << "\"";
        EXPECT_EQ(line.find("phase"), std::string::npos) << id << " names a wheel the radio does not show";
    }
    const auto radio = readme.find("- Radio (wireless room)");
    ASSERT_NE(radio, std::string::npos);
    // The item runs to the next unindented dash, wrapped lines included, or to the end of the file
    // if it is the last.
    const std::string item = readme.substr(radio, readme.find("\n- ", radio + 1) - radio);
    for (const std::string& word : plates)
        EXPECT_NE(item.find(word), std::string::npos) << "the README does not name the wheel \"" << word << "\"";
}

} // namespace
