// The first-aid kit's crossed-out cell is no compartment: nothing goes there. The kit says so on the
// cell, under its cross, the opening line says so, and a piece let go over it is told so (the line
// said "a filled cell", though no piece fills it).
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace Minigames;
using Core::Vector2;

namespace {

// Level 0's board: left column, third row.
constexpr int kCrossedColumn = 0;
constexpr int kCrossedRow = 2;

class FirstAidCrossedCellRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "firstaidfitpuzzle-devdone-0"));
        Pointer(20, 740, 2);
    }
    Vector2 CrossedCellMiddle() const
    {
        return testsupport::kScreenCentre +
               core->SnapPoints()[static_cast<std::size_t>(kCrossedColumn)][static_cast<std::size_t>(kCrossedRow)];
    }
    Core::THolder<CFirstAidFitPuzzleCore> core;
};

TEST_F(FirstAidCrossedCellRunTest, APieceLetGoOverTheCrossedCellIsToldItTakesNothing)
{
    CFirstAidFitPuzzleCore::Pipe loose;
    for (const auto& pipe : core->RecordOrder())
        if (pipe->piece && !pipe->placed) loose = pipe;
    ASSERT_TRUE(loose);
    const Core::Rect r = loose->piece->GetBounds();
    const Vector2 from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The one-cell piece square on the crossed cell, well within the snap's reach.
    Drag(from, from + (CrossedCellMiddle() - (testsupport::kScreenCentre + loose->piece->GetPosition())));
    RunFrames(20);
    ASSERT_FALSE(loose->placed);
    const auto& line = core->RefusalLine();
    ASSERT_TRUE(line && line->IsShown()) << "no words say why";
    const std::wstring told = line->Label()->GetText();
    EXPECT_EQ(told, Core::GetTextByKey(L"Texts.firstaidfitpuzzle_refused_crossed")) << Core::WideToUtf8(told);
    EXPECT_NE(told.find(L"crossed-out"), std::wstring::npos) << Core::WideToUtf8(told);
}

// Under the cross the cell bears words on a dark plate: mostly dark, with light letters on it.
TEST_F(FirstAidCrossedCellRunTest, TheCrossedCellSaysWhatItIs)
{
    const Vector2 middle = CrossedCellMiddle();
    const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "firstaid-crossed-cell");
    int looked = 0, dark = 0, light = 0;
    for (int y = static_cast<int>(middle.y) + 16; y < static_cast<int>(middle.y) + 50; ++y)
        for (int x = static_cast<int>(middle.x) - 50; x < static_cast<int>(middle.x) + 50; ++x) {
            const float b = frame.At(x, y).Brightness();
            ++looked;
            dark += b < 60 ? 1 : 0;
            light += b > 150 ? 1 : 0;
        }
    EXPECT_GT(dark * 2, looked) << "no plate under the cross (" << dark << " of " << looked << " dark)";
    EXPECT_GT(light, 40) << "no words on the crossed cell";
}

TEST_F(FirstAidCrossedCellRunTest, TheOpeningLineSaysTheCrossedCellTakesNothing)
{
    const std::wstring line = Core::GetTextByKey(L"Texts.firstaidfitpuzzle_hint_0");
    EXPECT_NE(line.find(L"crossed-out cell"), std::wstring::npos) << Core::WideToUtf8(line);
}

} // namespace
