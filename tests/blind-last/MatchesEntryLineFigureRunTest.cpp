// The matches' opening line describes the figure the puzzle takes as mended (two sides of the
// centre square meeting at a corner, no match jutting out from its opposite corner), so that
// "Solved!" after a move the player did not think right is no surprise; it promises no "wrong
// moves", and the README says the same.
#include "support/EntryLineRun.h"
#include "support/PlayerGuide.h"
#include "core2/StringUtils.h"
#include "game/minigames/MatchstickPuzzleCore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace Minigames;

namespace {

class MatchesEntryLineFigureRunTest : public blindplay::EntryLineRun {};

bool Says(const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; }

TEST_F(MatchesEntryLineFigureRunTest, TheOpeningLineDescribesTheFigureTheRuleTakes)
{
    ASSERT_TRUE(Core::DynamicCast<CMatchstickPuzzleCore>(OpenLevel("matchstickpuzzle-devdone-0")));
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"matchstickpuzzle_entry", "matches-entry", line));
    const std::string words = Core::WideToUtf8(line.label->GetText());
    EXPECT_TRUE(Says(words, "two sides of the centre square meet at a corner")) << words;
    EXPECT_TRUE(Says(words, "no match jutting out from its opposite corner")) << words;
    EXPECT_FALSE(Says(words, "wrong")) << "a move the rule takes is no wrong move: " << words;
    EXPECT_GE(line.label->GetTextBlock()->GetScale().x, 1.0f) << "the line is shrunk to fit";
    ExpectUncovered(line);
}

TEST(MatchesEntryLineFigure, TheReadmeSaysTheOpeningLineNamesTheFigure)
{
    const std::string paragraph = testsupport::GuideSection("Matches");
    ASSERT_FALSE(paragraph.empty()) << "the guide has no section on the matches";
    EXPECT_TRUE(Says(paragraph, "opening line")) << paragraph;
    EXPECT_TRUE(Says(paragraph, "two moves that do not")) << paragraph;
}

} // namespace
