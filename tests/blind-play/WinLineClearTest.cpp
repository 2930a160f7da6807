// Once solved, the "Solved!" line of the trunk lock, the coin row, the door handle and the counterfeit
// lies clear of the board's pieces (and the trunk's disc): the end shows without hiding the answer.
#include "app/DevAttributes.h"
#include "core2/Label.h"
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "state/ProfileManager.h"
#include "support/DemoLists.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/PuzzleParts.h"

#include <gmock/gmock.h>
#include <cstdlib>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

class WinLineClearTest : public testsupport::DevRouteTest {
protected:
    void Carry(Vector2 from, Vector2 to)
    {
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 8; ++i)
            Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
        RunFrames(50);
        Pointer(to.x, to.y, 6, false, true);
    }

    void SolveTrunk(CTrunkLockPuzzleCore& core)
    {
        ASSERT_TRUE(RunUntil([&] { return !core.IsBusy(); }, 200));
        const auto place = [](std::int32_t k) {
            return testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(k);
        };
        const Vector2 leaning = place(0) + (place(9) - place(0)) * 0.3f;
        Pointer(leaning.x, leaning.y, 3);
        Click(leaning.x, leaning.y);
        RunFrames(6);
        Pointer(place(9).x, place(9).y, 3);
        Click(place(9).x, place(9).y);
    }

    void SolveCoins(CCoinPuzzleCore& core)
    {
        const auto pair = [&](std::int32_t k) {
            return testsupport::kScreenCentre + (CCoinPuzzleCore::SlotPosition(k, core.slotCount) +
                                                 CCoinPuzzleCore::SlotPosition(k + 1, core.slotCount)) *
                                                    0.5f;
        };
        const auto moves = testsupport::DemoList("coinpuzzle-level0-moves.txt");
        for (std::size_t k = 0; k + 1 < moves.size(); k += 2) {
            Carry(pair(moves[k]), pair(moves[k + 1]));
            RunFrames(10);
        }
    }

    void SolveDoor(CDoorHandleCore& core)
    {
        for (const auto& screw : core.screws) {
            const Vector2 at = testsupport::kScreenCentre + screw->GetPosition();
            Click(at.x, at.y);
            RunFrames(8);
        }
    }

    void SolveCounterfeit(CFindTheCounterfeitCore& core)
    {
        const auto fake = core.FindCounterfeit();
        ASSERT_TRUE(fake);
        CScalesAnim::Part cup;
        core.scales->GetCupPlace(cup);
        Drag(testsupport::kScreenCentre + fake->Position(), testsupport::kScreenCentre + cup->GetPosition());
    }

    void ExpectLineClear(CMiniGameCoreBase& core, const std::string& name)
    {
        RunFrames(40); // the banner comes in
        ASSERT_TRUE(core.HasWinBanner()) << name;
        Core::THolder<Core::CLabel> label;
        ASSERT_TRUE(core.WinBanner()->GetLabel(label));
        engine->ForgetQuads();
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        std::vector<std::string> faults;
        std::vector<testsupport::PuzzlePart> pieces = testsupport::PuzzleParts(core);
        if (auto* trunk = dynamic_cast<CTrunkLockPuzzleCore*>(&core))
            pieces.push_back({"disc", Core::THolder<Core::CComponent>(trunk->Disc()), {}});
        for (const auto& piece : pieces)
            for (auto fault :
                 check.CheckApart("the win line", Core::THolder<Core::CComponent>(label), piece.name, piece.part))
                faults.push_back(fault);
        EXPECT_THAT(faults, testing::IsEmpty()) << name;
        if (const char* dir = std::getenv("QUENLITH_SCREEN_PNGS"))
            testsupport::SaveFramePng(
                *engine, [&] { RunFrames(1); }, std::string(dir) + "/won-" + name + ".png");
    }
};

TEST_F(WinLineClearTest, TrunkLock)
{
    auto core = Core::DynamicCast<CTrunkLockPuzzleCore>(StartPuzzle("trunklockpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    SolveTrunk(*core);
    ExpectLineClear(*core, "trunklock");
}

TEST_F(WinLineClearTest, CoinRow)
{
    auto core = Core::DynamicCast<CCoinPuzzleCore>(StartPuzzle("coinpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    SolveCoins(*core);
    ExpectLineClear(*core, "coinrow");
}

TEST_F(WinLineClearTest, DoorHandle)
{
    DevAttributes()["DevHeldItem"] = "screwdriver";
    auto core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0", [] {
        DoorHandleLevelState level;
        const int holes[][2] = {{-194, -167}, {-70, -212}, {51, -173}, {-193, 168}, {-68, 215}, {51, 175}};
        for (int i = 0; i < 6; ++i)
            level.screws.push_back({.state = 1, .hole = i, .x = holes[i][0], .y = holes[i][1]});
        CProfileManager::Instance().GetCurrentProfile().gameState.doorhandleLevels = {level};
    }));
    ASSERT_TRUE(core);
    RunFrames(40);
    SolveDoor(*core);
    ExpectLineClear(*core, "doorhandle");
}

TEST_F(WinLineClearTest, Counterfeit)
{
    auto core = Core::DynamicCast<CFindTheCounterfeitCore>(StartPuzzle("findthecounterfeit-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    SolveCounterfeit(*core);
    ExpectLineClear(*core, "counterfeit");
}

} // namespace
