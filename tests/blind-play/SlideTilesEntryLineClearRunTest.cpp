// The sliding tiles' entry line, read before the puzzle's buttons come, hides no tile: the bubble
// stands over the board's top row, not at the screen's foot over the bottom row, here and in a room.
#include "ScreenPixels.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "app/DevAttributes.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>
#include <optional>
#include <string>

using namespace Minigames;

namespace {

class SlideTilesEntryLineClearRunTest : public testsupport::DevRouteTest {};

TEST_F(SlideTilesEntryLineClearRunTest, TheEntryLineHidesNoTile)
{
    blindplay::GameScreenSize(*engine);
    DevAttributes()["DevMinigame"] = "slidepuzzle-devdone-0";
    const auto core = Core::DynamicCast<CSlidePuzzleCore>(RunToPuzzle());
    ASSERT_TRUE(core);
    const std::wstring line = Core::GetText(L"slidepuzzle_entry", L"TEXTS");
    Core::THolder<Core::CLabel> shown;
    for (int i = 0; i < 200 && !shown; ++i) {
        RunFrames(1);
        shown = testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                    [&](const std::wstring& text) { return text == line; });
    }
    ASSERT_TRUE(shown) << "the entry line never showed";
    RunFrames(10);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "slide-entry");
    const auto bubble = Core::DynamicCast<Core::CContainer>(shown->GetParent());
    ASSERT_TRUE(bubble);
    const auto box = bubble->FindChild(L"tempComponent0");
    ASSERT_TRUE(box);
    const Core::Rect b = box->GetBounds();
    // In a room the bubble stands low, over the board's foot, unless the puzzle names where it ends.
    const std::optional<float> bottom = core->EntryLineBottom();
    ASSERT_TRUE(bottom) << "in a room the entry line stands at the foot, over the bottom row";
    int tiles = 0;
    for (const auto& column : core->Pieces())
        for (const auto& piece : column) {
            if (!piece) continue;
            ++tiles;
            const Core::Rect p = piece->GetBounds();
            EXPECT_LE(*bottom, p.top) << "the raised entry line ends over a tile";
            EXPECT_FALSE(b.Overlaps(p)) << "a tile lies under the entry line: tile " << p.left << ".." << p.right
                                        << ", " << p.top << ".." << p.bottom << "; bubble " << b.left << ".." << b.right
                                        << ", " << b.top << ".." << b.bottom;
        }
    EXPECT_GT(tiles, 0);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckUncovered("entry line", Core::THolder<Core::CComponent>(shown)), testing::IsEmpty());
}

} // namespace
