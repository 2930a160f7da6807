// Every character of the demo's dialogs is introduced by its first line (one without words, before
// it speaks), so that its name shows over all its lines as over the professor's; every command of a
// line is one the dialog window reads.
#include "support/DemoContent.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

TEST(DialogIntroductions, EachCharactersFirstLineIntroducesIt)
{
    std::ifstream in(testsupport::kDemoContent + "/data/Dialogs.xml");
    std::stringstream xml;
    xml << in.rdbuf();
    const std::string text = xml.str();
    ASSERT_FALSE(text.empty());
    const std::regex line(R"re(speaker="([^"]*)"[^>]*commands="([^"]*)")re");
    const std::regex command(R"(^(POS:[LR]|ACT:(next|leave|intro))?$)");
    std::set<std::string> met{"PLAYER", "PROFESSORKELLGARD", "PROFESSORKELLGARDSCENE"}; // known from the start
    std::vector<std::string> faults;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string speaker = (*it)[1], commands = (*it)[2];
        std::stringstream pieces(commands);
        for (std::string piece; std::getline(pieces, piece, ';');)
            if (!std::regex_match(piece, command)) faults.push_back(speaker + ": unread command \"" + piece + "\"");
        if (met.insert(speaker).second && commands.find("ACT:intro") == std::string::npos)
            faults.push_back(speaker + ": first line without an introduction");
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
