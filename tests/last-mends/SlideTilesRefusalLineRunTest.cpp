// The sliding tiles say why a click moves nothing, as the other puzzles do: a click on a tile that
// is not next to the gap leaves the board as it was and a line under the board says that only a
// tile beside the gap slides; the next slide clears it.
#include "core2/TextTable.h"
#include "support/PixelCheck.h"
#include "support/SlideTilesRoute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct RefusedCell {
    const char* name;
    int column, row; // the gap is at (2, 2) at the start
};

const RefusedCell kRefused[] = {
    {"FarCorner", 0, 0},
    {"Diagonal", 1, 1},
    {"TwoAbove", 2, 0},
};

class SlideTilesRefusalLineRunTest : public blindplay::SlideTilesDevRouteTest,
                                     public testing::WithParamInterface<RefusedCell> {
protected:
    static std::wstring Refused() { return Core::GetTextByKey(L"Texts.slidepuzzle_blocked"); }
    static Core::THolder<Core::CLabel> RefusalShown()
    {
        return testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                   [](const std::wstring& w) { return !w.empty() && w == Refused(); });
    }
    void ClickCell(const Minigames::CSlidePuzzleCore& core, int column, int row)
    {
        const Core::Vector2 at = testsupport::kScreenCentre + core.CellPosition(column, row);
        Click(at.x, at.y);
        RunFrames(3);
    }
};

TEST_P(SlideTilesRefusalLineRunTest, ALineUnderTheBoardSaysWhy)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    ASSERT_EQ(core->HoleColumn(), 2);
    ASSERT_EQ(core->HoleRow(), 2);
    ASSERT_FALSE(RefusalShown()) << "a line before any click";
    ClickCell(*core, GetParam().column, GetParam().row);
    EXPECT_EQ(core->HoleColumn(), 2) << "the tile moved";
    EXPECT_EQ(core->HoleRow(), 2) << "the tile moved";
    const auto line = RefusalShown();
    ASSERT_TRUE(line) << "no line says why the tile did not move";
    // Under the board, whole on the screen, nothing drawn over it.
    const Core::Rect words = line->GetTextBlock()->GetBounds();
    const float boardBottom = testsupport::kScreenCentre.y + core->CellPosition(1, 2).y + 152.0f / 2;
    EXPECT_GE(words.top, boardBottom) << "the line is not under the board";
    EXPECT_LE(words.bottom, 768.0f);
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    EXPECT_THAT(check.CheckTextInside("refusal line", Core::THolder<Core::CComponent>(line)), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("refusal line", Core::THolder<Core::CComponent>(line)), testing::IsEmpty());
    // A tile beside the gap slides, and the line goes.
    ClickCell(*core, 2, 1);
    RunUntil([&] { return !core->IsBusy(); }, 100);
    EXPECT_EQ(core->HoleRow(), 1) << "the tile beside the gap did not slide";
    EXPECT_FALSE(RefusalShown()) << "the line stays after a slide";
}

INSTANTIATE_TEST_SUITE_P(Clicks, SlideTilesRefusalLineRunTest, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCell>& info) { return std::string(info.param.name); });

} // namespace
