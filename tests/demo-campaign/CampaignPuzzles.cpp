#include "CampaignPuzzles.h"
#include "CampaignScales.h"
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/HatFishingCore.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/minigames/PianoLockCore.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "game/minigames/RushHourCore.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DemoLists.h"
#include "game/minigames/PolyLineSequencer.h"
#include <algorithm>
#include <cmath>
#include <string_view>

using namespace ISpy;
using namespace Minigames;
using namespace Screens;

namespace campaigntest {
namespace {

// The numbers of the line of a demo list that starts with the level, the level left out.
std::vector<std::int32_t> LevelLine(const std::string& name, std::int32_t level)
{
    std::ifstream file(std::string(QUENLITH_SOURCE_DIR "/tools/content/demo/") + name);
    for (std::string line; std::getline(file, line);) {
        std::istringstream row(line);
        std::int32_t first = -1;
        if (line.empty() || line[0] == '#' || !(row >> first) || first != level) continue;
        std::vector<std::int32_t> numbers;
        for (std::int32_t n; row >> n;)
            numbers.push_back(n);
        return numbers;
    }
    return {};
}

template <class T>
T& As(CMiniGameCoreBase& puzzle)
{
    return dynamic_cast<T&>(puzzle);
}

} // namespace

void CampaignPuzzles::SolveRoomPuzzles(const CGameScreen& room)
{
    for (const RoomPuzzle& step : kRoomPuzzles) {
        if (room.GetPlayer()->GetSceneName() != step.scene) continue;
        // A window bakes the photo's pieces from drawn pixels; the headless run draws none unless told.
        if (std::string_view(step.puzzle) == "photopuzzle") {
            engine->SetDrawPixels(true);
            CPhotoPuzzleCore::PreparePieceTextures();
            engine->SetDrawPixels(false);
        }
        EXPECT_TRUE(SolvePuzzle(room, step.object, step.puzzle, [&](CMiniGameCoreBase& core, Vector2 origin) {
            RunUntil([&] { return !core.IsBusy(); }, 120); // its pieces arrive
            (this->*step.solve)(core, origin);
        })) << step.puzzle;
        EXPECT_EQ(ObjectOf(step.scene, step.object).present, 0) << step.puzzle << " pays once";
        ClickAt(LayerCentre(step.scene, step.object));
        RunFrames(10);
        EXPECT_FALSE(Strategy<ISpy::CMinigameStrategy>(room)->GetCore()) << step.puzzle << " opens again";
    }
}

void PuzzleSolvers::TurnValves(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CPipeMiniGameCore>(puzzle);
    for (std::int32_t valve : LevelLine("pipespuzzle-clicks.txt", core.LevelIndex())) {
        PuzzleClick(origin + core.valves.at(static_cast<std::size_t>(valve))->GetPosition(),
                    "valve " + std::to_string(valve));
        RunFrames(12); // the valve's turn
    }
}

void PuzzleSolvers::CarryCoinPairs(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CCoinPuzzleCore>(puzzle);
    const auto pairAt = [&](std::int32_t k) {
        const auto slot = static_cast<std::size_t>(k);
        return origin + (core.slotPositions.at(slot) + core.slotPositions.at(slot + 1)) * 0.5f;
    };
    const auto moves = testsupport::DemoList("coinpuzzle-level0-moves.txt");
    for (std::size_t k = 0; k + 1 < moves.size(); k += 2) {
        const Vector2 from = pairAt(moves[k]), to = pairAt(moves[k + 1]);
        CheckAim(from, std::nullopt, "the pair at " + std::to_string(moves[k]));
        Pointer(from.x, from.y, 1);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 8; ++i)
            Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
        RunFrames(50); // the pair turns towards the slots under the pointer
        Pointer(to.x, to.y, 6, false, true);
        CheckSight("coinpuzzle after the pair to " + std::to_string(moves[k + 1]));
    }
}

void PuzzleSolvers::LiftTrunkCoins(CMiniGameCoreBase&, Vector2 origin)
{
    for (std::int32_t pair : testsupport::DemoList("trunklockpuzzle-level0-moves.txt")) {
        const auto [a, b] = CTrunkLockPuzzleCore::Pair(pair);
        const Vector2 middle = (CTrunkLockPuzzleCore::PlacePosition(a) + CTrunkLockPuzzleCore::PlacePosition(b)) * 0.5f;
        // The disc turns to face the pointer on the pair; the click lifts it or sets it down.
        PuzzleClick(origin + middle, "the coins " + std::to_string(a) + " and " + std::to_string(b), Aim::Lenient);
        RunFrames(6);
    }
}

void PuzzleSolvers::SlideTilesAndTakeNote(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    // The demo level's tiles, each clicked by its cell (column, row) next to the hole; cell (1, 1)
    // lies on the puzzle's origin.
    constexpr std::pair<int, int> kClicks[] = {{2, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1},
                                               {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}};
    for (auto [c, r] : kClicks) {
        PuzzleClick({origin.x + static_cast<float>(c - 1) * 152, origin.y + static_cast<float>(r - 1) * 152},
                    "the tile at " + std::to_string(c) + ", " + std::to_string(r));
        RunFrames(12);
    }
    RunUntil([&] { return bool(As<CSlidePuzzleCore>(puzzle).note); }, 60);
    RunFrames(10);
    PuzzleClick(origin, "the note"); // the note ends the puzzle
}

void PuzzleSolvers::SailTargetShipOut(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    const auto& look = As<CRushHourCore>(puzzle).pieces.at(0)->look;
    const Vector2 from =
        origin + look->GetPosition() + Core::DynamicCast<Core::CContainer>(look)->GetChildren()[1]->GetPosition();
    PuzzleDrag(from, from + Vector2{0, -70}, 4, "the target ship one cell up"); // into the top row
    RunFrames(10);
}

void PuzzleSolvers::ThrowAtTheHat(CMiniGameCoreBase& puzzle, Vector2)
{
    auto& core = As<CHatFishingCore>(puzzle);
    // As the README plays it: the pointer held on the hat as drawn, the click once the swaying
    // cross, as drawn, lies on it.
    const Vector2 pointer = Centre(*core.hat);
    bool on = false;
    for (int i = 0; i < 4000 && !on; ++i) {
        Pointer(pointer.x, pointer.y, 1);
        const Vector2 off = Centre(*core.hat) - Centre(*core.crossTarget);
        on = i > 20 && std::fabs(off.x) < 12 && std::fabs(off.y) < 10;
    }
    CheckAim(Centre(*core.crossTarget), std::nullopt, "the cross on the hat");
    Pointer(pointer.x, pointer.y, 1, true);
    Pointer(pointer.x, pointer.y, 1, false, true);
    CheckSight("hatfishing after the throw");
    RunFrames(60); // the catch ends the puzzle by itself
}

void PuzzleSolvers::WeighAndCupTheFake(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CFindTheCounterfeitCore>(puzzle);
    // The twelve coins as they lie when the puzzle opens, each remembered by where it lay.
    std::vector<CFindTheCounterfeitCore::Coin> coins;
    std::vector<Vector2> homes;
    for (const auto& stack : core.places)
        for (const auto& coin : stack) {
            coins.push_back(coin);
            homes.push_back(origin + coin->Position());
        }
    ASSERT_EQ(coins.size(), 12u);
    CScalesAnim::Part leftCup, rightCup, cupPlace;
    Core::THolder<Core::UI::CControlBase> measure;
    core.scales->GetLeftCup(leftCup);
    core.scales->GetRightCup(rightCup);
    core.scales->GetCupPlace(cupPlace);
    core.scales->GetToggleButton(measure);
    const auto idle = [&] { RunUntil([&] { return !core.IsBusy(); }, 200); };
    const auto move = [&](std::size_t k, Vector2 to, const std::string& where) {
        PuzzleDrag(origin + coins[k]->Position(), to, 4, "coin " + std::to_string(k) + " " + where);
        idle();
    };
    // Coins on the pans, the measure button, the pans watched as they tilt, the coins back home
    // from the top of each pan: +1 when the left pan sank, -1 the right, 0 level.
    const auto weigh = [&](const std::vector<std::size_t>& left, const std::vector<std::size_t>& right) {
        for (std::size_t k : left)
            move(k, Centre(*leftCup), "to the left pan");
        for (std::size_t k : right)
            move(k, Centre(*rightCup), "to the right pan");
        PuzzleClick(measure, "the measure button");
        float low = 0, high = 0;
        for (int i = 0; i < 200 && (i < 2 || core.IsBusy()); ++i) {
            const float sink = Centre(*leftCup).y - Centre(*rightCup).y;
            low = std::min(low, sink);
            high = std::max(high, sink);
            RunFrames(1);
        }
        for (auto* pan : {&left, &right})
            for (auto k = pan->rbegin(); k != pan->rend(); ++k)
                move(*k, homes[*k], "back to its place");
        return high > 8 ? 1 : low < -8 ? -1 : 0;
    };
    const std::size_t fake = OddCoin(weigh);
    PuzzleDrag(origin + coins[fake]->Position(), Centre(*cupPlace), 4, "the odd coin to the cup");
}

void PuzzleSolvers::TurnLeftPianoRing(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CPianoLockCore>(puzzle);
    const Vector2 key = origin + core.leftRing->GetPosition() + CPianoLockCore::RestPoint(CPianoLockCore::kLeft, 0);
    CheckAim(key, std::nullopt, "the left ring's key");
    Pointer(key.x, key.y, 1);
    Pointer(key.x, key.y, 2, true); // held for 0.1 s: one turn
    Pointer(key.x, key.y, 12, false, true);
    CheckSight("pianolockpuzzle after one turn");
}

void PuzzleSolvers::PlaceLoosePhotoPiece(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    const auto loose = As<CPhotoPuzzleCore>(puzzle).pieces.back();
    PuzzleDrag(origin + loose->component->GetPosition(), origin + loose->target + Vector2{12, -9}, 4,
               "the loose piece"); // within the snap
    RunFrames(10);
}

void PuzzleSolvers::PackLooseAidPiece(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CFirstAidFitPuzzleCore>(puzzle);
    const auto loose =
        std::find_if(core.recordOrder.begin(), core.recordOrder.end(), [](const auto& p) { return !p->placed; });
    ASSERT_NE(loose, core.recordOrder.end());
    // The one free cell of the demo board: column 0, row 3.
    // Taken where it is drawn; the grip carried along to the free cell.
    const Vector2 at = origin + (*loose)->piece->GetPosition();
    const Vector2 grip = SeenPoint((*loose)->piece, at);
    PuzzleDrag(grip, origin + core.snapPoints[0][3] + (grip - at), 4, "the loose piece into the free cell");
    RunFrames(10);
}

void PuzzleSolvers::MoveTheMatch(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CMatchstickPuzzleCore>(puzzle);
    const auto move = testsupport::DemoList("matchstickpuzzle-level0-moves.txt");
    ASSERT_EQ(move.size(), 4u);
    const auto slot = [&](std::size_t k) {
        return origin +
               core.slotPositions.at(static_cast<std::size_t>(move[k])).at(static_cast<std::size_t>(move[k + 1]));
    };
    PuzzleDrag(slot(0), slot(2), 6, "the match");
    RunFrames(2);
}

void PuzzleSolvers::PourTheWine(CMiniGameCoreBase&, Vector2 origin)
{
    const Vector2 bottles[] = {{-124, 7}, {64, 82}, {195, 82}};
    const auto pours = testsupport::DemoList("dividewine-level0-pours.txt");
    for (std::size_t k = 0; k + 1 < pours.size(); k += 2) {
        PuzzleClick(origin + bottles[pours[k]], "bottle " + std::to_string(pours[k]));
        PuzzleClick(origin + bottles[pours[k + 1]], "bottle " + std::to_string(pours[k + 1]));
        RunFrames(8); // a pour's fades end before the next bottle is chosen
    }
}

void PuzzleSolvers::TuneTheWheels(CMiniGameCoreBase& puzzle, Vector2)
{
    auto& core = As<CCryptographicSequencerCore>(puzzle);
    const CPolyLineSequencer &mine = *core.playerWave, &target = *core.targetWave;
    // What each wheel sets of the drawn wave: its height, its wavelength, its shift.
    const auto matches = [&](std::size_t w) {
        const auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b)); };
        return w == 0   ? near(mine.amplitude, target.amplitude)
               : w == 1 ? near(mine.phaseStep, target.phaseStep)
                        : near(mine.phaseOffset, target.phaseOffset);
    };
    // Each wheel circled clockwise in 5 degree steps, 20 px from its centre, until the waves agree.
    for (std::size_t w = 0; w < core.wheels.size(); ++w) {
        const Vector2 centre = Centre(*core.wheels[w]);
        float degrees = 2.5f;
        const auto at = [&] {
            const float a = degrees * 3.1415927f / 180;
            return Vector2{centre.x + std::cos(a) * 20, centre.y + std::sin(a) * 20};
        };
        CheckAim(at(), std::nullopt, "wheel " + std::to_string(w));
        Pointer(at().x, at().y, 1, true);
        for (int i = 0; i < 400 && !matches(w); ++i) {
            degrees += 5;
            Pointer(at().x, at().y, 1);
        }
        Pointer(at().x, at().y, 1, false, true);
        CheckSight("cryptographicsequenser after wheel " + std::to_string(w));
    }
}

void PuzzleSolvers::ScrewTheHandle(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CDoorHandleCore>(puzzle);
    // Each screw dragged into its own hole, then tightened with the screwdriver from the inventory.
    for (std::size_t i = 0; i < core.screws.size(); ++i) {
        CHandleScrew& screw = *core.screws[i];
        CHandleScrew::Part loose;
        screw.GetScrew0(loose);
        const Vector2 from = origin + screw.GetPosition() + loose->GetPosition();
        PuzzleDrag(from, from + core.board->GetEmptyPlaces()[i]->GetPosition() - screw.GetPosition(), 4,
                   "screw " + std::to_string(i) + " to its hole");
        RunFrames(8);
    }
    // The screwdriver carried from the inventory row and dropped on the first screw; held on, it
    // is clicked on the others.
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*TopAs<CGameScreen>());
    ASSERT_TRUE(inventory);
    const THolder<CInventoryItem> held = inventory->GetController()->FindItem("screwdriver");
    ASSERT_TRUE(held);
    Pointer(512, 740, 30); // the panel rolls up under the pointer
    // A set screw's head shows over its hole, the screw's own place.
    const auto setScrew = [&](std::size_t i) { return origin + core.screws[i]->GetPosition(); };
    for (std::size_t i = 0; i < core.screws.size(); ++i) {
        if (TopAs<CGameScreen>()->GetPlayer()->GetHeldItem().empty())
            Drag(held->LocalToWorld({0, 0}), setScrew(i), 6);
        else
            PuzzleClick(setScrew(i), "screw " + std::to_string(i) + " with the screwdriver");
        RunFrames(8);
    }
}

} // namespace campaigntest
