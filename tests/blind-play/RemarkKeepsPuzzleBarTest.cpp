// A remark shown while a puzzle is open (a hint line, a refusal) stands clear of the puzzle's Skip,
// Reset and Exit buttons: each shows whole while the bubble is read.
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using testing::IsEmpty;

namespace {

class RemarkKeepsPuzzleBarTest : public testsupport::DevRouteTest {};

TEST_F(RemarkKeepsPuzzleBarTest, TheButtonsShowWhileARemarkShows)
{
    const struct {
        const char* start;
        const char* remark;
    } cases[] = {
        {"tubepuzzle-devdone-0", "tubepuzzle_hint_0"},
        {"coinpuzzle-devdone-0", "coinpuzzle_hint_0"},
        {"dividewine-devdone-0", "dividewine_hint_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const auto core = StartPuzzle(c.start);
        ASSERT_TRUE(core);
        RunFrames(40); // the entry line gone, the frame in
        const auto screen = DevScreen();
        ASSERT_TRUE(screen);
        screen->GetPlayer()->Remark(c.remark);
        RunFrames(20); // the bubble's fade-in
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        testsupport::SaveFrameIfAsked(
            *engine, [&] { RunFrames(1); }, std::string("remark-bar-") + c.start);
        for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
            ASSERT_TRUE(*button);
            EXPECT_THAT(check.CheckVisible("button", Core::THolder<Core::CComponent>(*button)), IsEmpty());
        }
        TearDown();
        SetUp();
    }
}

} // namespace
