// The sorting rack's Reset shuffles the whole rack, at every level, the level's one-swap board too:
// the opening line says so before the player can press it, and a press of Reset then deals a rack
// shuffled through and through.
#include "core2/StringUtils.h"
#include "game/minigames/MailSortingCore.h"
#include "support/AtGameScreenSize.h"
#include "support/EntryLineRun.h"

#include <gtest/gtest.h>

#include <string>

using Minigames::CMailSortingCore;

namespace {

class SortingRackResetSaidRunTest : public blindplay::AtGameScreenSize<blindplay::EntryLineRun> {
protected:
    static int AwayFromHome(const CMailSortingCore& core)
    {
        int away = 0;
        for (const auto& column : core.Items())
            for (const auto& item : column)
                away += item->cell.x != item->homeCell.x || item->cell.y != item->homeCell.y ? 1 : 0;
        return away;
    }
};

TEST_F(SortingRackResetSaidRunTest, TheOpeningLineSaysResetShufflesTheRack)
{
    ASSERT_TRUE(Core::DynamicCast<CMailSortingCore>(OpenLevel("mailsorting-devdone-0")));
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"mailsorting_entry", "mailsorting-0-entry", line));
    const std::string words = Core::WideToUtf8(line.label->GetText());
    EXPECT_NE(words.find("Reset shuffles the whole rack"), std::string::npos) << words;
    EXPECT_GE(line.label->GetTextBlock()->GetScale().x, 1.0f) << "the line is shrunk to fit";
    ExpectUncovered(line);
}

TEST_F(SortingRackResetSaidRunTest, ResetDealsAShuffledRack)
{
    Core::THolder<CMailSortingCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-0"));
    ASSERT_EQ(AwayFromHome(*core), 2) << "level 0 opens one swap from done";
    const Core::Rect reset = core->ResetButton()->GetBounds();
    Click((reset.left + reset.right) / 2, (reset.top + reset.bottom) / 2);
    RunFrames(5);
    // Fifty random swaps leave all but a few letters away from home.
    EXPECT_GT(AwayFromHome(*core), 10) << "Reset did not shuffle the rack";
}

} // namespace
