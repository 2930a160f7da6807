// Every puzzle's line keeps above the inventory row a room shows at the screen's foot: put where
// it would stand over the row, it rises to end just above it and reads whole, over by nothing.
#include "core2/TextTable.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/RushHourCore.h"
#include "game/minigames/ScreenPlaces.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using namespace Minigames;

namespace {

struct PuzzleLine {
    const char* what;
    const char* location;
    std::int32_t chapter;
    const char* object; // the room's object that opens the puzzle
    std::function<Core::THolder<CBackedLine>(const Core::THolder<CMiniGameCoreBase>&)> line;
    const wchar_t* text;
};

const PuzzleLine kLines[] = {
    {"first-aid refusal", "Steambaths", 5, "it_firstaid",
     [](const Core::THolder<CMiniGameCoreBase>& core) {
         const auto kit = Core::DynamicCast<CFirstAidFitPuzzleCore>(core);
         return kit ? kit->RefusalLine() : nullptr;
     },
     L"Texts.firstaidfitpuzzle_refused_taken"},
    {"ships blocked", "WheelhouseBridge", 3, "it_rushhour",
     [](const Core::THolder<CMiniGameCoreBase>& core) {
         const auto ships = Core::DynamicCast<CRushHourCore>(core);
         return ships ? ships->BlockedLine() : nullptr;
     },
     L"Texts.rushhourpuzzle_blocked"},
};

class PuzzleLinesAboveRowRunTest : public gamescreentest::ScreenRunTest,
                                   public testing::WithParamInterface<PuzzleLine> {};

TEST_P(PuzzleLinesAboveRowRunTest, ALineAtTheFootStandsAboveTheRow)
{
    const PuzzleLine& c = GetParam();
    const auto room = PlayRoom(c.location, c.chapter);
    ASSERT_TRUE(room) << c.what;
    ASSERT_TRUE(room->GetPlayer()->HasInventoryRow()) << "a room shows the row";
    ClickObject(*room, c.object);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host && RunUntil([&] { return bool(host->GetCore()); }, 100)) << c.what << ": the puzzle did not open";
    const auto core = host->GetCore();
    RunUntil([&] { return !core->IsBusy() && core->GetWorldAlpha() >= 1.0f; }, 400);
    // The entry line's remark bubble, read, goes: it stands low over the board too.
    room->GetPlayer()->Remark("");
    RunFrames(60);
    const auto line = c.line(core);
    ASSERT_TRUE(line) << c.what;
    line->SetText(Core::GetTextByKey(c.text));
    // Its middle on the screen's bottom edge: half of it would lie under the row, the rest off the screen.
    line->MoveTo(core->WorldToLocal({Minigames::kScreenWidth / 2, Minigames::kScreenHeight}));
    RunFrames(2);
    const float rowTop = Minigames::kScreenHeight - Minigames::kInventoryRowCover;
    const Core::Rect plate = line->PlateBounds();
    EXPECT_LE(plate.bottom, rowTop) << c.what << ": the line ends at " << plate.bottom << ", over the row";
    EXPECT_GE(plate.bottom, rowTop - 8) << c.what << ": the line rose further than the row asks";
    const auto frame = [&] { RunFrames(1); };
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
    SavePngIfAsked(std::string("line-above-row-") + c.object);
    const Core::THolder<Core::CComponent> words(line->Label());
    EXPECT_THAT(check.CheckTextInside(c.what, words), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered(c.what, words), testing::IsEmpty());

    // Put back where it first stood, it is there again: the rise is not kept.
    line->MoveTo({0, 0});
    const Core::Rect middle = line->PlateBounds();
    const Core::Vector2 centre = core->LocalToWorld({0, 0});
    EXPECT_NEAR((middle.top + middle.bottom) / 2, centre.y, 2.0f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleLinesAboveRowRunTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.object + 3); });

} // namespace
