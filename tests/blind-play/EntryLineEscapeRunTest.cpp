// While a puzzle's entry line is read its buttons are not yet in, so a player who wants out sees no
// Exit: Escape cuts the line short, the buttons come at once, and Escape again leaves as Exit does.
// The matches keep their Exit shut: there Escape brings the buttons and leaves nothing.
#include "core2/TextTable.h"
#include "app/DevAttributes.h"
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EntryCase {
    const char* startText;
    const wchar_t* line;
    bool exitShut;
};

class EntryLineEscapeRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<EntryCase> {
protected:
    float LineShown() const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()),
                                            Core::GetTextByKey(GetParam().line));
    }
};

TEST_P(EntryLineEscapeRunTest, EscapeCutsTheLineAndBringsTheWayOut)
{
    const EntryCase& c = GetParam();
    DevAttributes()["DevMinigame"] = c.startText;
    const auto core = RunToPuzzle();
    ASSERT_TRUE(core) << c.startText;
    ASSERT_TRUE(RunUntil([&] { return LineShown() > 0.9f; }, 200)) << "the entry line never showed";
    ASSERT_TRUE(core->FrameStillOut());
    ASSERT_FALSE(core->ShownWayOut());
    PressKey(KeyEscape);
    // Well before the line would have gone by itself (five seconds and more).
    RunFrames(20);
    EXPECT_LT(LineShown(), 0.05f) << "the line still shows after Escape";
    EXPECT_FALSE(core->FrameStillOut()) << "the puzzle's buttons did not come";
    if (c.exitShut) {
        EXPECT_FALSE(core->ShownWayOut());
        PressKey(KeyEscape);
        RunFrames(20);
        EXPECT_TRUE(DevScreen()) << "Escape left a puzzle whose Exit is shut";
        return;
    }
    ASSERT_TRUE(core->ShownWayOut()) << "no Exit shows after Escape";
    PressKey(KeyEscape);
    EXPECT_TRUE(RunUntil([] { return !DevScreen(); }, 200)) << "Escape again does not leave";
    EXPECT_FALSE(core->IsSolved());
}

INSTANTIATE_TEST_SUITE_P(Puzzles, EntryLineEscapeRunTest,
                         testing::Values(EntryCase{"tubepuzzle-devdone-0", L"Texts.tubepuzzle_entry", false},
                                         EntryCase{"dividewine-devdone-0", L"Texts.dividewine_entry", false},
                                         EntryCase{"pianolockpuzzle-devdone-0", L"Texts.pianolockpuzzle_entry", false},
                                         EntryCase{"matchstickpuzzle-devdone-0", L"Texts.matchstickpuzzle_entry",
                                                   true}),
                         [](const testing::TestParamInfo<EntryCase>& info) {
                             const std::string text = info.param.startText;
                             return text.substr(0, text.find('-'));
                         });

} // namespace
