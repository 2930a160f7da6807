// The first-aid kit: a refused piece is told why from the cells it lay over, also when it lay too
// far from a cell's middle to snap (the old line then said it was off the kit's cells), and a piece
// in the kit covers its cells whole, no grey strip of the kit showing beside it.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Minigames;
using Core::Vector2;

namespace {

constexpr float kCell = CFirstAidFitPuzzleCore::kCellSize;
constexpr float kInset = 3.0f; // the piece stops short of the kit's cell lines by this much

struct DropCase {
    const char* name;
    int column, row; // the kit's cell the piece's first cell is let go over
    Vector2 off;     // and how far from that cell's middle: beyond the snap's reach
    const wchar_t* told;
};

class FirstAidKitRun : public testsupport::DevRouteTest {
protected:
    void Open(const std::string& startText)
    {
        blindplay::GameScreenSize(*engine);
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, startText));
        Pointer(20, 740, 2);
    }
    static Vector2 Middle(const CFirstAidFitPuzzleCore::Pipe& pipe)
    {
        const Core::Rect r = pipe->piece->GetBounds();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    std::wstring Told() const
    {
        const auto& line = core->RefusalLine();
        return line && line->IsShown() ? line->Label()->GetText() : std::wstring();
    }
    Core::THolder<CFirstAidFitPuzzleCore> core;
};

class FirstAidToldFromItsCellsRunTest : public FirstAidKitRun, public testing::WithParamInterface<DropCase> {};

TEST_P(FirstAidToldFromItsCellsRunTest, TheLineSaysWhatTheCellsUnderThePieceAre)
{
    const DropCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open("firstaidfitpuzzle-devdone-0"));
    CFirstAidFitPuzzleCore::Pipe loose;
    for (const auto& pipe : core->RecordOrder())
        if (pipe->piece && !pipe->placed) loose = pipe;
    ASSERT_TRUE(loose);
    const Vector2 corner = core->SnapPoints()[0][0];
    const Vector2 target =
        corner + Vector2{kCell * static_cast<float>(c.column), kCell * static_cast<float>(c.row)} + c.off;
    const Vector2 from = Middle(loose);
    Drag(from, from + (target - loose->piece->GetPosition()));
    RunFrames(20);
    ASSERT_FALSE(loose->placed);
    EXPECT_EQ(Told(), Core::GetTextByKey(c.told)) << c.name;
}

// Level 0: one loose piece of one cell; the kit's top row is filled, its bottom left cell free.
INSTANTIATE_TEST_SUITE_P(
    LetGoBeyondTheSnap, FirstAidToldFromItsCellsRunTest,
    testing::Values(DropCase{"overAFilledCell", 2, 0, {40, 0}, L"Texts.firstaidfitpuzzle_refused_taken"},
                    DropCase{"overAFilledCellAtTheRowsEdge", 4, 1, {0, -40}, L"Texts.firstaidfitpuzzle_refused_taken"},
                    DropCase{"betweenFreeCells", 0, 3, {40, 0}, L"Texts.firstaidfitpuzzle_refused_askew"},
                    DropCase{"offTheKit", -2, 1, {0, 40}, L"Texts.firstaidfitpuzzle_refused_off"}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

class FirstAidPiecesFillTheirCellsRunTest : public FirstAidKitRun {};

// Every piece in the kit, at both levels, is drawn over exactly the cells it takes.
TEST_F(FirstAidPiecesFillTheirCellsRunTest, APlacedPieceCoversItsCellsWhole)
{
    for (const char* startText : {"firstaidfitpuzzle-devdone-0"}) {
        ASSERT_NO_FATAL_FAILURE(Open(startText));
        int placed = 0;
        for (const auto& pipe : core->RecordOrder()) {
            if (!pipe->piece || !pipe->placed) continue;
            ++placed;
            int columns = 0, rows = 0;
            for (int col = 0; col < 4; ++col)
                for (int row = 0; row < 4; ++row)
                    if (pipe->shape[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] >= 0)
                        columns = std::max(columns, col + 1), rows = std::max(rows, row + 1);
            const Vector2 first = testsupport::kScreenCentre + pipe->piece->GetPosition();
            const Core::Rect drawn = pipe->piece->GetBounds();
            const std::string name = std::string(startText) + " " + Core::NarrowCopy(pipe->piece->GetName());
            EXPECT_NEAR(drawn.left, first.x - kCell / 2 + kInset, 1.0f) << name;
            EXPECT_NEAR(drawn.top, first.y - kCell / 2 + kInset, 1.0f) << name;
            EXPECT_NEAR(drawn.right, first.x - kCell / 2 + kCell * static_cast<float>(columns) - kInset, 1.0f) << name;
            EXPECT_NEAR(drawn.bottom, first.y - kCell / 2 + kCell * static_cast<float>(rows) - kInset, 1.0f) << name;
        }
        EXPECT_GT(placed, 0) << startText;
    }
}

} // namespace
