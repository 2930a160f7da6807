// In the game, a remark shown while a puzzle is open (a refusal, a hint line) stands clear of the
// puzzle's Skip, Reset and Exit buttons: each shows whole while the bubble is read.
#include "game/minigames/MiniGameCoreBase.h"
#include "game/scene/MinigameStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>
#include <string>

namespace {

class RemarkClearOfPuzzleBarRunTest : public gamescreentest::ScreenRunTest {};

TEST_F(RemarkClearOfPuzzleBarRunTest, TheButtonsShowWhileARemarkShows)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    const auto core = StartPuzzle(*room, "photopuzzle-photo_whole-0");
    ASSERT_TRUE(core);
    RunFrames(120); // the entry line has been read
    room->GetPlayer()->Remark("incorrectspot");
    RunFrames(20);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    SavePngIfAsked("remark-over-puzzle");
    for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
        ASSERT_TRUE(*button);
        EXPECT_THAT(check.CheckVisible("button", Core::THolder<Core::CComponent>(*button)), testing::IsEmpty());
    }
}

} // namespace
