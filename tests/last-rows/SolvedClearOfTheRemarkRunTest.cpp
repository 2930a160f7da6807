// The crate's tube lock skipped: "Solved!" stands at the screen's foot as the puzzle fades out, and
// the remark its end brings ("The crate held only straw...") comes only once the puzzle has gone,
// its box not laid over the banner, and it does come. Likewise when the lock is won and its
// Continue pressed while "Solved!" still stands.
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "support/RoomPuzzleRun.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SolvedClearOfTheRemarkRunTest : public blindplay::RoomPuzzleRun, public testing::WithParamInterface<bool> {
protected:
    void Press(const Minigames::CMiniGameCoreBase::ControlHolder& button)
    {
        ASSERT_TRUE(button && button->IsVisible());
        const Core::Rect b = button->GetBounds();
        ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        RunFrames(2);
    }
};

TEST_P(SolvedClearOfTheRemarkRunTest, TheCratesRemarkWaitsUntilSolvedHasGone)
{
    const bool won = GetParam();
    Core::THolder<Screens::CGameScreen> room;
    const auto core = OpenCratesTubeLock(room);
    ASSERT_TRUE(room);
    ASSERT_TRUE(core) << "the tube lock did not open from the crate";
    // The remark's box is drawn with the HUD, over the room and its puzzle.
    const Core::THolder<Core::CComponent> hud(room->GetPlayer()->GetHudPanel());
    const std::wstring remark = Core::GetTextByKey(L"Texts.demo_crate_open");
    const auto remarkShown = [&] { return testsupport::ShownWordsAlpha(hud, remark); };
    if (won) {
        core->Win();
        const auto& proceed = core->WinExitButton();
        ASSERT_TRUE(RunUntil([&] { return proceed && proceed->GetWorldAlpha() >= 1.0f; }, 200)) << "no Continue";
        Press(proceed);
    } else {
        core->Skip();
        RunFrames(1);
    }
    Core::THolder<Core::CLabel> label;
    ASSERT_TRUE(core->WinBanner() && core->WinBanner()->GetLabel(label)) << "no \"Solved!\"";
    ASSERT_GT(label->GetWorldAlpha(), 0.5f) << "\"Solved!\" was gone before the puzzle went";
    const std::string name = won ? "continued" : "skipped";
    SavePngIfAsked("crate-solved-" + name);
    int framesSeen = 0;
    for (int frame = 0; frame < 60 && label->GetWorldAlpha() > 0.05f; ++frame, ++framesSeen) {
        ASSERT_EQ(remarkShown(), 0.0f) << "the remark's box lies over \"Solved!\" at frame " << frame;
        RunFrames(1);
    }
    EXPECT_GT(framesSeen, 3) << "\"Solved!\" hardly showed";
    EXPECT_TRUE(RunUntil([&] { return remarkShown() > 0.9f; }, 200)) << "the crate's remark never came";
    SavePngIfAsked("crate-remark-" + name);
}

INSTANTIATE_TEST_SUITE_P(Ends, SolvedClearOfTheRemarkRunTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WonAndContinued" : "Skipped";
                         });

} // namespace
