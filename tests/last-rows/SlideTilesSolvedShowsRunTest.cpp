// The sliding tiles made whole in their room by six quick clicks: "Solved!" is seen below the box
// and its note, drawn over all else there, for three seconds from the moment the picture is whole,
// and gone after them (a look later sees the box and note alone).
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "support/RoomPuzzleRun.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

class SlideTilesSolvedShowsRunTest : public blindplay::RoomPuzzleRun {};

TEST_F(SlideTilesSolvedShowsRunTest, SolvedIsSeenOnceThePictureIsWhole)
{
    StartSeasonedPlayer();
    Profile().location = "FirstClassStaircase";
    Profile().chapter = 3;
    const Core::THolder<Screens::CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    ClickObject(*room, "it_slide");
    const auto core = Core::DynamicCast<Minigames::CSlidePuzzleCore>(ShownPuzzle(*room));
    ASSERT_TRUE(core);
    const std::pair<int, int> clicks[] = {{2, 1}, {2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}};
    for (auto [c, r] : clicks) {
        ClickAt(testsupport::kScreenCentre + core->CellPosition(c, r));
        RunFrames(2);
    }
    ASSERT_TRUE(RunUntil([&] { return core->HasWinBanner(); }, 200)) << "the picture was not made whole";
    Core::THolder<Core::CLabel> label;
    ASSERT_TRUE(core->WinBanner()->GetLabel(label));
    RunFrames(29); // 1.5 s after the win
    // Seen: the frame drawn differs from the same frame drawn without the words, over most of them.
    const blindplay::ScreenPixels shown(*engine, [&] { RunFrames(1); });
    label->SetVisible(false);
    const blindplay::ScreenPixels under(*engine, [&] { RunFrames(1); });
    label->SetVisible(true);
    const Core::Rect box = label->GetBounds();
    int changed = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
            const blindplay::Colour a = shown.At(x, y), b = under.At(x, y);
            changed += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 60;
        }
    SavePngIfAsked("slide-solved-room-1.5s");
    EXPECT_GT(changed, 300) << "\"Solved!\" is not seen 1.5 s after the picture is whole";
    RunFrames(30); // 3.1 s
    EXPECT_LT(label->GetWorldAlpha(), 0.05f) << "\"Solved!\" stands past its three seconds";
}

} // namespace
