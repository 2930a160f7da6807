// The hat fishing keeps no board: there is one hat and one throw, and a miss brings the line back by
// itself. Its Reset button therefore changes nothing on the screen, and a click on it says so in a
// line, rather than seeming to have been lost.
#include "core2/StringUtils.h"
#include "game/minigames/HatFishingCore.h"
#include "support/EntryLineRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HatResetSaysRunTest : public blindplay::EntryLineRun {};

TEST_F(HatResetSaysRunTest, AClickOnResetSaysThereIsNothingToReset)
{
    const auto core = Core::DynamicCast<Minigames::CHatFishingCore>(OpenLevel("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    const auto reset = core->ResetButton();
    ASSERT_TRUE(reset);
    // The opening line is read first; then the bar comes in.
    for (int i = 0; i < 600 && reset->GetWorldAlpha() <= 0.95f; ++i)
        RunFrames(1);
    ASSERT_GT(reset->GetWorldAlpha(), 0.95f) << "the bar never came";
    RunFrames(20);
    const Core::Rect b = reset->GetBounds();
    const float x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    Pointer(x, y, 3);
    Click(x, y);
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"hatfishing_reset", "hat-reset-line", line));
    const std::string words = Core::WideToUtf8(line.label->GetText());
    EXPECT_NE(words.find("nothing to reset"), std::string::npos) << words;
    ExpectUncovered(line);
    EXPECT_FALSE(core->Caught()) << "the click on Reset threw the line";
}

} // namespace
