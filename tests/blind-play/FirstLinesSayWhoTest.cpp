// A speaker's name shows over its lines only once it has been introduced, after its first line:
// so each character's first line of the campaign says its name in its words (the professor, met in
// the prologue's own dialog, aside).
#include "core2/TextTable.h"
#include "core2/StringUtils.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

class FirstLinesSayWhoTest : public gamescreentest::ScreenRunTest {};

TEST_F(FirstLinesSayWhoTest, EachCharactersFirstLineNamesIt)
{
    StartProgram();
    std::ifstream file(testsupport::kDemoContent + "/data/Dialogs.xml");
    ASSERT_TRUE(file);
    std::stringstream all;
    all << file.rdbuf();
    const std::string xml = all.str();
    const std::regex line("speaker=\"([A-Z]+)\" text=\"(Dialogs\\.ch[0-9]_[A-Za-z]+_[0-9]+)\"");
    std::set<std::string> met;
    int checked = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string speaker = (*it)[1];
        if (speaker == "PLAYER" || !met.insert(speaker).second) continue;
        const std::wstring name = Core::GetText(Core::Utf8ToWide(speaker), L"Characters");
        const std::wstring said = Core::GetTextByKey(Core::Utf8ToWide((*it)[2]));
        ASSERT_FALSE(name.empty()) << speaker << " has no name";
        EXPECT_NE(said.find(name), std::wstring::npos) << speaker << ": " << Core::WideToUtf8(said);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

} // namespace
