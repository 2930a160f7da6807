// The sliding tiles made whole by six quick clicks and the program ended while the tiles still
// slide: at the next start the box comes back as the win leaves it, with the note, the line over
// it saying to click it, and no Continue nor its bar; the note's click reads it, the next ends.
#include "core2/Label.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "support/SlideTilesRoute.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Minigames::CSlidePuzzleCore;

class SlideTilesWonAtCloseRunTest : public blindplay::SlideTilesDevRouteTest {};

TEST_F(SlideTilesWonAtCloseRunTest, ComesBackWithTheNoteAndNoContinue)
{
    Core::THolder<CSlidePuzzleCore> core = Open();
    ASSERT_TRUE(core);
    PlayReadmeClicks(*core, 0);
    ASSERT_FALSE(core->Note()) << "the tiles no longer slide as the program ends";
    core = nullptr;
    EndAndStartAfresh(testsupport::kDemoContent, true);
    core = Core::DynamicCast<CSlidePuzzleCore>(StartPuzzle("slidepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_TRUE(core->Note()) << "the box and its note did not come back";
    ASSERT_TRUE(core->NoteLine());
    EXPECT_EQ(core->NoteLine()->GetText(),
              L"The picture is whole, and a note lay under it. Click the note to read it.");
    EXPECT_GT(core->NoteLine()->GetWorldAlpha(), 0.9f);
    if (const auto& winExit = core->WinExitButton())
        EXPECT_TRUE(!winExit->IsVisible() || winExit->GetWorldAlpha() < 0.05f) << "a Continue comes beside the note";
    if (const auto& bar = core->FramePanel()) EXPECT_LT(bar->GetWorldAlpha(), 0.05f) << "the Continue's bar stands";
    const Core::Rect note = core->Note()->GetBounds();
    Click((note.left + note.right) / 2, (note.top + note.bottom) / 2);
    RunFrames(4);
    EXPECT_EQ(core->NoteLine()->GetText().find(L"Click the note"), std::wstring::npos) << "the note was not read";
    Click(100, 100);
    EXPECT_TRUE(RunUntil([&] { return core->IsBusy(); }, 20)) << "the next click did not end the puzzle";
}

} // namespace
