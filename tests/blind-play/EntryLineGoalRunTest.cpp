// A puzzle's entry line, as it shows on the screen, tells the end the player works towards, not
// only the moves: which places must end alike and which do not count.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "app/DevAttributes.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GoalCase {
    const char* startText;
    // Matched as exact, case-sensitive substrings, in no set order, so rewording the entry line in
    // the text table means changing these too.
    std::vector<std::wstring> words; // each of them in the shown line
};

class EntryLineGoalRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(EntryLineGoalRunTest, TheShownEntryLineTellsTheEnd)
{
    const GoalCase& c = GetParam();
    DevAttributes()["DevMinigame"] = c.startText;
    const auto core = RunToPuzzle();
    ASSERT_TRUE(core) << c.startText;
    // The full text behind the puzzle's own entry line key; the search below compares whole labels
    // with it, so another label on the screen cannot pass for the entry line.
    const std::wstring written = Core::GetText(Core::WideCopy(core->EntryLine()), L"TEXTS");
    Core::THolder<Core::CLabel> shown;
    // Looks after every single frame and stops at the first match, giving up after 200 frames with
    // shown still null.
    for (int i = 0; i < 200 && !shown; ++i) {
        RunFrames(1);
        shown =
            testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()), [&](const std::wstring& text) {
                // Without the empty check, an entry line with no text would match a label that has
                // no words.
                return !text.empty() && text == written;
            });
    }
    ASSERT_TRUE(shown) << "the entry line never showed";
    const std::wstring line = shown->GetText();
    // EXPECT rather than ASSERT, so one run names every missing phrase.
    for (const std::wstring& word : c.words)
        EXPECT_NE(line.find(word), std::wstring::npos)
            << "the line does not say \"" << Core::WideToUtf8(word) << "\": " << Core::WideToUtf8(line);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, EntryLineGoalRunTest,
    testing::Values(GoalCase{"trunklockpuzzle-devdone-0", {L"left", L"right", L"one kind", L"top and bottom"}},
                    GoalCase{"pianolockpuzzle-devdone-0", {L"left ring tan", L"right ring pink", L"do not count"}},
                    GoalCase{"pianolockpuzzle-devdone-1", {L"left ring tan", L"right ring pink", L"do not count"}}),
    [](const testing::TestParamInfo<GoalCase>& info) {
        const std::string text = info.param.startText;
        // Joins what precedes the first hyphen to what follows the last:
        // "pianolockpuzzle-devdone-1" gives "pianolockpuzzle_1". The number keeps the two
        // pianolockpuzzle cases apart, as gtest needs unique names without hyphens.
        return text.substr(0, text.find('-')) + "_" + text.substr(text.rfind('-') + 1);
    });

} // namespace
