#include "CampaignPuzzles.h"
#include "CampaignLooks.h"
#include "support/CampaignScales.h"
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/HatFishingCore.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DemoLists.h"
#include <algorithm>
#include <cmath>
#include <string_view>

using namespace ISpy;
using namespace Minigames;
using namespace Screens;

namespace campaigntest {
namespace {

using Core::Vector2;

template <class T>
T& As(CMiniGameCoreBase& puzzle)
{
    return dynamic_cast<T&>(puzzle);
}

// The valves as the README names them in each room: the tilted one first, then the valves
// feeding the steaming outlets by where they lie.
enum class ValveSign { Tilted, SecondOfMiddleRow, RightEdgeBelowTilted, LeftEdge, NearestMiddle };

struct RoomValves {
    const char* scene;
    std::vector<ValveSign> clicks;
};

const RoomValves kRoomValves[] = {
    {"TurbineEngineRoom_1", {ValveSign::Tilted, ValveSign::SecondOfMiddleRow}},
    {"BoilerRoom_1", {ValveSign::Tilted, ValveSign::RightEdgeBelowTilted}},
    {"Steambaths_5", {ValveSign::Tilted, ValveSign::LeftEdge, ValveSign::NearestMiddle}},
};

Vector2 FindValve(ValveSign sign, const std::vector<Shape>& valves, Vector2 tilted, Vector2 middle)
{
    const auto least = [&](const std::function<float(const Shape&)>& cost,
                           const std::function<bool(const Shape&)>& in) {
        const Shape* best = nullptr;
        for (const Shape& valve : valves)
            if (in(valve) && (!best || cost(valve) < cost(*best))) best = &valve;
        return best ? best->at : Vector2{-1, -1};
    };
    const auto all = [](const Shape&) { return true; };
    switch (sign) {
    case ValveSign::Tilted: return tilted;
    case ValveSign::RightEdgeBelowTilted:
        return least([](const Shape& v) { return -v.at.x; }, [&](const Shape& v) { return v.at.y > tilted.y + 10; });
    case ValveSign::LeftEdge: return least([](const Shape& v) { return v.at.x; }, all);
    case ValveSign::NearestMiddle:
        return least([&](const Shape& v) { return std::hypot(v.at.x - middle.x, v.at.y - middle.y); }, all);
    case ValveSign::SecondOfMiddleRow: {
        // The row of valves nearest the board's middle height, counted from the left.
        const float rowY = least([&](const Shape& v) { return std::fabs(v.at.y - middle.y); }, all).y;
        std::vector<float> row;
        for (const Shape& valve : valves)
            if (std::fabs(valve.at.y - rowY) < 30) row.push_back(valve.at.x);
        std::sort(row.begin(), row.end());
        return row.size() < 2 ? Vector2{-1, -1} : Vector2{row[1], rowY};
    }
    }
    return {-1, -1};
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
            testsupport::SaveFrameIfAsked(
                *engine, [&] { RunFrames(1); }, std::string("board-") + step.puzzle);
            (this->*step.solve)(core, origin);
        })) << step.puzzle;
        EXPECT_EQ(ObjectOf(step.scene, step.object).present, 0) << step.puzzle << " pays once";
        ClickAt(LayerCentre(step.scene, step.object));
        RunFrames(10);
        EXPECT_FALSE(Strategy<ISpy::CMinigameStrategy>(room)->GetCore()) << step.puzzle << " opens again";
    }
}

void PuzzleSolvers::TurnValves(CMiniGameCoreBase&, Vector2 origin)
{
    const std::string room = TopAs<CGameScreen>()->GetPlayer()->GetSceneName();
    const auto steps = std::find_if(std::begin(kRoomValves), std::end(kRoomValves),
                                    [&](const RoomValves& r) { return room == r.scene; });
    ASSERT_NE(steps, std::end(kRoomValves)) << room;
    // The closed valve is the one drawn turned; the others are the opaque squares of its size and
    // look (a turned stretch of pipe or water is of none of theirs).
    const Quads quads = Frame();
    const auto alikeUnturned = [&](const Shape& turned) {
        const float side = turned.width / std::sqrt(2.0f);
        return !OpaqueShapes(quads, [&](const Shape& s) {
                    return !s.turned && s.picture == turned.picture && std::fabs(s.width - side) < 4 &&
                           std::fabs(s.height - side) < 4;
                }).empty();
    };
    const auto tilted = OpaqueShapes(quads, [&](const Shape& s) {
        return s.turned && s.width > 40 && s.width < 80 && std::fabs(s.width - s.height) < 3 && alikeUnturned(s);
    });
    ASSERT_EQ(tilted.size(), 1u) << "the tilted valve";
    const float side = tilted[0].width / std::sqrt(2.0f);
    const auto valves = OpaqueShapes(quads, [&](const Shape& s) {
        return !s.turned && std::fabs(s.width - side) < 4 && std::fabs(s.height - side) < 4 &&
               std::fabs(s.at.x - origin.x) < 360 && std::fabs(s.at.y - origin.y) < 250;
    });
    ASSERT_GE(valves.size(), 4u);
    std::vector<Vector2> clicks;
    for (ValveSign sign : steps->clicks)
        clicks.push_back(FindValve(sign, valves, tilted[0].at, origin));
    for (std::size_t k = 0; k < clicks.size(); ++k) {
        PuzzleClick(clicks[k], "valve " + std::to_string(k + 1) + " of the line");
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
        testsupport::CarryAndHold([&](float x, float y, int n, bool down, bool up) { Pointer(x, y, n, down, up); },
                                  press, gap);
        CheckSight("coinpuzzle after the pair to " + std::to_string(to));
    }
}

void PuzzleSolvers::LiftTrunkCoins(CMiniGameCoreBase& core, Vector2 origin)
{
    // The board takes clicks once the opening line has gone and the frame shows.
    RunUntil([&] { return core.FrameAnim() && core.FrameAnim()->GetWorldAlpha() >= 1.0f; }, 300);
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
    // The demo level's tiles, each clicked by its cell (column, row) on the screen's 3 x 3 grid,
    // always one next to the gap: the gap goes round the middle until the picture is whole.
    constexpr std::pair<int, int> kClicks[] = {{2, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1},
                                               {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}};
    // The grid as drawn: the tiles' columns and rows, and the one cell no tile covers.
    struct Grid {
        std::vector<float> columns, rows;
        std::pair<int, int> gap{-1, -1};
    };
    const auto look = [&] {
        auto tiles = OpaqueShapes(Frame(), [&](const Shape& s) {
            return s.width > 100 && s.width < 220 && std::fabs(s.width - s.height) < 4 &&
                   std::fabs(s.at.x - origin.x) < 340 && std::fabs(s.at.y - origin.y) < 260;
        });
        // The tiles are all of one size, the largest squares there; a smaller one is the room's.
        float largest = 0;
        for (const Shape& tile : tiles)
            largest = std::max(largest, tile.width);
        std::erase_if(tiles, [&](const Shape& tile) { return tile.width < largest * 0.9f; });
        Grid grid;
        const auto line = [](std::vector<float>& lines, float at) {
            if (std::none_of(lines.begin(), lines.end(), [&](float l) { return std::fabs(l - at) < 20; }))
                lines.push_back(at);
        };
        for (const Shape& tile : tiles) {
            line(grid.columns, tile.at.x);
            line(grid.rows, tile.at.y);
        }
        std::sort(grid.columns.begin(), grid.columns.end());
        std::sort(grid.rows.begin(), grid.rows.end());
        for (int c = 0; c < static_cast<int>(grid.columns.size()); ++c)
            for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
                if (std::none_of(tiles.begin(), tiles.end(), [&](const Shape& t) {
                        return std::hypot(t.at.x - grid.columns[c], t.at.y - grid.rows[r]) < 20;
                    }))
                    grid.gap = {c, r};
        return grid;
    };
    // The cell of the gap's tile fades out as the puzzle opens.
    for (int i = 0; i < 60 && look().gap.first < 0; ++i) {}
    for (auto [c, r] : kClicks) {
        const Grid grid = look();
        ASSERT_EQ(grid.columns.size(), 3u);
        ASSERT_EQ(grid.rows.size(), 3u);
        ASSERT_EQ(std::abs(grid.gap.first - c) + std::abs(grid.gap.second - r), 1)
            << "the tile at " << c << ", " << r << " lies next to the gap";
        PuzzleClick({grid.columns[static_cast<std::size_t>(c)], grid.rows[static_cast<std::size_t>(r)]},
                    "the tile at " + std::to_string(c) + ", " + std::to_string(r));
        RunFrames(12);
    }
    RunUntil([&] { return bool(As<CSlidePuzzleCore>(puzzle).Note()); }, 60);
    RunFrames(10);
    PuzzleClick(origin, "the note"); // the note shows its words
    RunFrames(5);
    ClickAt(origin); // and a further click, on its words, ends the puzzle
}

void PuzzleSolvers::SailTargetShipOut(CMiniGameCoreBase&, Vector2 origin)
{
    // The marked ship: of the ship-sized pictures on the board, the one drawn greenest in its middle.
    const Quads quads = Frame();
    const auto ships = OpaqueShapes(quads, [&](const Shape& s) {
        return std::min(s.width, s.height) > 40 && std::max(s.width, s.height) < 320 &&
               std::fabs(s.at.x - origin.x) < 360 && std::fabs(s.at.y - origin.y) < 260;
    });
    const testsupport::FramePixels pixels = DrawnPixels();
    const auto greenness = [&](Vector2 at) {
        const std::uint32_t p = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
        return testsupport::Green(p) - std::max(testsupport::Red(p), testsupport::Blue(p));
    };
    const auto marked = std::max_element(
        ships.begin(), ships.end(), [&](const Shape& a, const Shape& b) { return greenness(a.at) < greenness(b.at); });
    ASSERT_NE(marked, ships.end());
    ASSERT_GT(greenness(marked->at), 40) << "no green ship";
    // One cell, as wide as the ship is across, up into the top row.
    const float cell = std::min(marked->width, marked->height);
    PuzzleDrag(marked->at, marked->at + Vector2{0, -cell}, 4, "the marked ship one cell up");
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
    for (const auto& stack : core.Places())
        for (const auto& coin : stack) {
            coins.push_back(coin);
            homes.push_back(origin + coin->Position());
        }
    ASSERT_EQ(coins.size(), 12u);
    CScalesAnim::Part leftCup, rightCup, cupPlace;
    Core::THolder<Core::UI::CControlBase> measure;
    core.Scales()->GetLeftCup(leftCup);
    core.Scales()->GetRightCup(rightCup);
    core.Scales()->GetCupPlace(cupPlace);
    core.Scales()->GetToggleButton(measure);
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
        // A level weighing only nudges (a few pixels); a sink sets the pans 12 px apart.
        return high > 9 ? 1 : low < -9 ? -1 : 0;
    };
    const std::size_t fake = OddCoin(weigh);
    PuzzleDrag(origin + coins[fake]->Position(), Centre(*cupPlace), 4, "the odd coin to the cup");
}

void PuzzleSolvers::TurnLeftPianoRing(CMiniGameCoreBase&, Vector2 origin)
{
    // The pearls: the small round pictures on the board.
    const auto round = OpaqueShapes(Frame(), [&](const Shape& s) {
        return s.width > 20 && s.width < 60 && std::fabs(s.width - s.height) < 2 &&
               std::fabs(s.at.x - origin.x) < 360 && std::fabs(s.at.y - origin.y) < 260;
    });
    std::vector<Vector2> pearls;
    for (const Shape& s : round)
        pearls.push_back(s.at);
    std::sort(pearls.begin(), pearls.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    ASSERT_GE(pearls.size(), 8u);
    // Pointed at from the left edge inwards until the pearls that light up lie left of the middle:
    // the left ring, not the large one.
    std::optional<Vector2> key;
    for (std::size_t k = 0; k < pearls.size() / 2 && !key; ++k) {
        Pointer(pearls[k].x, pearls[k].y, 12); // its glows fade in
        // A glow: a round picture larger than a pearl, drawn over one.
        const auto onPearl = [&](Vector2 at) {
            return std::any_of(pearls.begin(), pearls.end(),
                               [&](Vector2 p) { return std::hypot(p.x - at.x, p.y - at.y) < 3; });
        };
        std::vector<Vector2> lit;
        for (const Shape& s : Shapes(Frame()))
            if (s.alpha > 0x40 && s.width > round[0].width + 4 && s.width < 90 && std::fabs(s.width - s.height) < 2 &&
                onPearl(s.at))
                lit.push_back(s.at);
        float sum = 0;
        for (Vector2 p : lit)
            sum += p.x;
        if (lit.size() >= 4 && sum / static_cast<float>(lit.size()) < origin.x - 60) key = pearls[k];
    }
    ASSERT_TRUE(key) << "no pearl lights the left ring alone";
    CheckAim(*key, std::nullopt, "the left ring's pearl");
    Pointer(key->x, key->y, 2, true); // held for 0.1 s: one turn
    Pointer(key->x, key->y, 12, false, true);
    CheckSight("pianolockpuzzle after one turn");
}

void PuzzleSolvers::PlaceLoosePhotoPiece(CMiniGameCoreBase&, Vector2 origin)
{
    // The pieces: the large pictures on the board of the size most share. Those in place line up with
    // another in place, in a column or a row; the loose one lines up with none, and its place is
    // the cell of that grid no piece covers.
    auto pieces = OpaqueShapes(Frame(), [&](const Shape& s) {
        return s.width > 150 && s.width < 600 && std::fabs(s.at.x - origin.x) < 400 &&
               std::fabs(s.at.y - origin.y) < 300;
    });
    const auto sameSize = [](const Shape& a, const Shape& b) {
        return std::fabs(a.width - b.width) < 3 && std::fabs(a.height - b.height) < 3;
    };
    const auto size = std::max_element(pieces.begin(), pieces.end(), [&](const Shape& a, const Shape& b) {
        const auto count = [&](const Shape& s) {
            return std::count_if(pieces.begin(), pieces.end(), [&](const Shape& o) { return sameSize(s, o); });
        };
        return count(a) < count(b);
    });
    ASSERT_NE(size, pieces.end());
    const Shape kind = *size;
    std::erase_if(pieces, [&](const Shape& s) { return !sameSize(s, kind); });
    const auto lined = [&](const Shape& a, const Shape& b) {
        return &a != &b && (std::fabs(a.at.x - b.at.x) < 3 || std::fabs(a.at.y - b.at.y) < 3);
    };
    std::vector<float> columns, rows;
    std::optional<Vector2> loose;
    for (const Shape& piece : pieces) {
        if (std::none_of(pieces.begin(), pieces.end(), [&](const Shape& other) { return lined(piece, other); })) {
            EXPECT_FALSE(loose) << "two loose pieces";
            loose = piece.at;
            continue;
        }
        const auto add = [](std::vector<float>& lines, float at) {
            if (std::none_of(lines.begin(), lines.end(), [&](float l) { return std::fabs(l - at) < 3; }))
                lines.push_back(at);
        };
        add(columns, piece.at.x);
        add(rows, piece.at.y);
    }
    ASSERT_TRUE(loose) << "no loose piece";
    std::optional<Vector2> place;
    for (float x : columns)
        for (float y : rows)
            if (std::none_of(pieces.begin(), pieces.end(),
                             [&](const Shape& p) { return std::fabs(p.at.x - x) < 3 && std::fabs(p.at.y - y) < 3; }))
                place = Vector2{x, y};
    ASSERT_TRUE(place) << "no free place in the picture";
    PuzzleDrag(*loose, *place + Vector2{12, -9}, 4, "the loose piece"); // within the snap
    RunFrames(10);
}

void PuzzleSolvers::PourTheWine(CMiniGameCoreBase&, Vector2 origin)
{
    // The bottles: the tall pictures on the board, the large one (of 8) first, then the two small
    // ones left to right (of 5 and of 3, as the words under them say).
    std::vector<Shape> bottles;
    for (const Shape& s : OpaqueShapes(Frame(), [&](const Shape& s) {
             return s.height > 2 * s.width && s.height > 150 && s.width > 50 && std::fabs(s.at.x - origin.x) < 360;
         }))
        if (std::none_of(bottles.begin(), bottles.end(),
                         [&](const Shape& b) { return std::hypot(b.at.x - s.at.x, b.at.y - s.at.y) < 10; }))
            bottles.push_back(s);
    ASSERT_EQ(bottles.size(), 3u) << "three bottles";
    std::sort(bottles.begin(), bottles.end(), [](const Shape& a, const Shape& b) {
        return std::fabs(a.height - b.height) > 10 ? a.height > b.height : a.at.x < b.at.x;
    });
    const auto pours = testsupport::DemoList("dividewine-level0-pours.txt");
    for (std::size_t k = 0; k + 1 < pours.size(); k += 2) {
        const Shape &from = bottles.at(static_cast<std::size_t>(pours[k])),
                    &to = bottles.at(static_cast<std::size_t>(pours[k + 1]));
        PuzzleClick(from.at, "bottle " + std::to_string(pours[k]));
        PuzzleClick(to.at, "bottle " + std::to_string(pours[k + 1]));
        RunFrames(8); // a pour's fades end before the next bottle is chosen
    }
}

void PuzzleSolvers::ScrewTheHandle(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = As<CDoorHandleCore>(puzzle);
    // Each screw dragged into its own hole, then tightened with the screwdriver from the inventory.
    for (std::size_t i = 0; i < core.Screws().size(); ++i) {
        CHandleScrew& screw = *core.Screws()[i];
        CHandleScrew::Part loose;
        screw.GetScrew0(loose);
        const Vector2 from = origin + screw.GetPosition() + loose->GetPosition();
        PuzzleDrag(from, from + core.Board()->GetEmptyPlaces()[i]->GetPosition() - screw.GetPosition(), 4,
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
    for (std::size_t i = 0; i < core.Screws().size(); ++i) {
        PuzzleClick(origin + core.Screws()[i]->GetPosition(), "screw " + std::to_string(i) + " with the screwdriver");
        RunFrames(8);
    }
}

testsupport::FramePixels PuzzleSolvers::DrawnPixels()
{
    testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
    const HTEXTURE back = engine->BackBuffer();
    testsupport::FramePixels frame;
    frame.width = engine->Texture_GetWidth(back);
    frame.height = engine->Texture_GetHeight(back);
    const std::uint32_t* pixels = engine->Texture_Lock(back, true);
    frame.pixels.assign(pixels, pixels + static_cast<std::size_t>(frame.width) * frame.height);
    engine->Texture_Unlock(back);
    return frame;
}

} // namespace campaigntest
