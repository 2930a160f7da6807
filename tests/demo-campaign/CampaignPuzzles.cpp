#include "CampaignPuzzles.h"
#include "CampaignLooks.h"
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

void PuzzleSolvers::CarryCoinPairs(CMiniGameCoreBase&, Vector2)
{
    // The arc's sockets as the player sees them, left to right: each drawn in the socket colour,
    // free where no coin is drawn over it.
    struct Socket {
        Vector2 at;
        bool free;
    };
    const auto sockets = [&] {
        engine->ForgetQuads();
        const Quads quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        std::vector<Socket> seen;
        for (const Seen& socket : DrawnInColour(quads, CCoinPuzzleCore::kSocketColour))
            seen.push_back({socket.at, !CoveredAfter(quads, socket.order, socket.at, 20)});
        std::sort(seen.begin(), seen.end(), [](const Socket& a, const Socket& b) { return a.at.x < b.at.x; });
        return seen;
    };
    const auto moves = testsupport::DemoList("coinpuzzle-level0-moves.txt");
    for (std::size_t k = 0; k + 1 < moves.size(); k += 2) {
        const std::vector<Socket> arc = sockets();
        const auto from = static_cast<std::size_t>(moves[k]), to = static_cast<std::size_t>(moves[k + 1]);
        ASSERT_LT(std::max(from, to) + 1, arc.size());
        EXPECT_FALSE(arc[from].free || arc[from + 1].free) << "two coins at " << from;
        EXPECT_TRUE(arc[to].free && arc[to + 1].free) << "the free gap at " << to;
        // Pressed on the pair's left coin (not on the seam), carried into the middle of the gap.
        const Vector2 press = arc[from].at + (arc[from + 1].at - arc[from].at) * 0.05f;
        const Vector2 gap = (arc[to].at + arc[to + 1].at) * 0.5f;
        CheckAim(press, std::nullopt, "the coin at " + std::to_string(from));
        Pointer(press.x, press.y, 1);
        Pointer(press.x, press.y, 1, true);
        for (int i = 1; i <= 8; ++i)
            Pointer(press.x + (gap.x - press.x) * i / 8, press.y + (gap.y - press.y) * i / 8, 1);
        RunFrames(50); // the pair turns towards the slots under the pointer
        Pointer(gap.x, gap.y, 6, false, true);
        CheckSight("coinpuzzle after the pair to " + std::to_string(to));
    }
}

void PuzzleSolvers::LiftTrunkCoins(CMiniGameCoreBase&, Vector2 origin)
{
    const auto frame = [&] {
        engine->ForgetQuads();
        return testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    };
    const auto lit = [&](const Quads& quads) {
        std::vector<Vector2> places;
        for (const Seen& light : DrawnInColour(quads, CTrunkLockPuzzleCore::kLitColour))
            places.push_back(light.at);
        return places;
    };
    // The top coin of the ring: the highest coin-sized picture drawn about the ring's radius out.
    std::optional<Vector2> top;
    for (const auto& q : frame()) {
        const Vector2 m = QuadMiddle(q);
        const float out = std::hypot(m.x - origin.x, m.y - origin.y);
        if (QuadWidth(q) > 60 && QuadWidth(q) < 80 && out > 130 && out < 160 && (!top || m.y < top->y)) top = m;
    }
    ASSERT_TRUE(top) << "no coin on the ring";
    // Pointed at, leaning to its right: the coin and the free place beside it light up.
    const Vector2 leaning = *top + Vector2{14, 4};
    Pointer(leaning.x, leaning.y, 3);
    const std::vector<Vector2> pair = lit(frame());
    ASSERT_EQ(pair.size(), 2u) << "the lit pair";
    const Vector2 freePlace = std::hypot(pair[0].x - top->x, pair[0].y - top->y) < 10 ? pair[1] : pair[0];
    PuzzleClick(leaning, "the lit pair", Aim::Lenient);
    RunFrames(6);
    // Then the free place, which lights alone: the coin goes there.
    Pointer(freePlace.x, freePlace.y, 3);
    const std::vector<Vector2> landing = lit(frame());
    ASSERT_EQ(landing.size(), 1u) << "the free place lit alone";
    PuzzleClick(freePlace, "the free place", Aim::Lenient);
    RunFrames(6);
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
    const Vector2 pointer = Centre(*core.Hat());
    bool on = false;
    for (int i = 0; i < 4000 && !on; ++i) {
        Pointer(pointer.x, pointer.y, 1);
        const Vector2 off = Centre(*core.Hat()) - Centre(*core.CrossTarget());
        on = i > 20 && std::fabs(off.x) < 12 && std::fabs(off.y) < 10;
    }
    CheckAim(Centre(*core.CrossTarget()), std::nullopt, "the cross on the hat");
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
    const auto frame = [&] {
        engine->ForgetQuads();
        return testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    };
    // The pans' pictures, picked out where the pans rest, then followed wherever they are drawn.
    const Quads rest = frame();
    const HTEXTURE leftPan = PictureFilling(rest, leftCup->GetBounds());
    const HTEXTURE rightPan = PictureFilling(rest, rightCup->GetBounds());
    ASSERT_NE(leftPan, 0u);
    ASSERT_NE(rightPan, 0u);
    const float leftRest = TopOf(rest, leftPan), rightRest = TopOf(rest, rightPan);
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
        // The heavier pan as drawn: how far the left sinks below its rest, less how far the right does.
        float low = 0, high = 0;
        for (int i = 0; i < 200 && (i < 2 || core.IsBusy()); ++i) {
            const Quads quads = frame();
            const float sink = (TopOf(quads, leftPan) - leftRest) - (TopOf(quads, rightPan) - rightRest);
            low = std::min(low, sink);
            high = std::max(high, sink);
        }
        for (auto* pan : {&left, &right})
            for (auto k = pan->rbegin(); k != pan->rend(); ++k)
                move(*k, homes[*k], "back to its place");
        // A level weighing only nudges; a sink goes all the way.
        return high > 15 ? 1 : low < -15 ? -1 : 0;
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
    const auto loose = As<CPhotoPuzzleCore>(puzzle).Pieces().back();
    PuzzleDrag(origin + loose->component->GetPosition(), origin + loose->target + Vector2{12, -9}, 4,
               "the loose piece"); // within the snap
    RunFrames(10);
}

void PuzzleSolvers::PackLooseAidPiece(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CFirstAidFitPuzzleCore>(puzzle);
    const auto loose =
        std::find_if(core.RecordOrder().begin(), core.RecordOrder().end(), [](const auto& p) { return !p->placed; });
    ASSERT_NE(loose, core.RecordOrder().end());
    // The one free cell of the demo board: column 0, row 3.
    // Taken where it is drawn; the grip carried along to the free cell.
    const Vector2 at = origin + (*loose)->piece->GetPosition();
    const Vector2 grip = SeenPoint((*loose)->piece, at);
    PuzzleDrag(grip, origin + core.SnapPoints()[0][3] + (grip - at), 4, "the loose piece into the free cell");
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
    // The screwdriver clicked in the inventory row, where it shows, then clicked on each screw.
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*TopAs<CGameScreen>());
    ASSERT_TRUE(inventory);
    const THolder<CInventoryItem> held = inventory->GetController()->FindItem("screwdriver");
    ASSERT_TRUE(held);
    Pointer(512, 740, 30); // the panel rolls up under the pointer
    ClickAt(SeenPoint(THolder<Core::CComponent>(held), held->LocalToWorld({0, 0})));
    Pointer(origin.x, origin.y, 10);
    ASSERT_EQ(TopAs<CGameScreen>()->GetPlayer()->GetHeldItem(), "screwdriver") << "clicked in the row";
    // A set screw's head shows over its hole, the screw's own place.
    for (std::size_t i = 0; i < core.screws.size(); ++i) {
        PuzzleClick(origin + core.screws[i]->GetPosition(), "screw " + std::to_string(i) + " with the screwdriver");
        RunFrames(8);
    }
}

} // namespace campaigntest
