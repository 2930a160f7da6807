/*
 * Each board is composed at compile time from plain tables: valve, water, steam and extra-picture
 * entries, plus an order array of integer codes. MakeRows walks the order array, and Row decodes
 * each code into a table index and returns the finished LookRow at that step. The order array
 * therefore decides the row sequence, while the tables decide place, size and picture. A node's
 * index ties its valve to its water, so both tables and the order array have to be changed
 * together.
 */
#pragma once
// The three boards of the pipes puzzle: per node i a valve "Valve" i (a wheel, the broken pipe's
// wheel, or an invisible source or outlet area) and a water drop "Water" i, one or two steam
// anchors, the back and a shading overlay, each board in its own build order.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Declared in Anims, outside pipes, because a declaration inside pipes would introduce a different
// class and ChildOf would be given that one.
class CPlace;

namespace pipes {

enum class Valve : std::uint8_t { Marker, Turnable, Broken };
struct ValveSpot {
    Valve kind;
    float x, y, w, h;
    // Used for the two wheel kinds only, since ValveRow leaves it out for a marker. An entry that
    // omits it gets 0.
    float angle = 0.0f;
};
struct WaterSpot {
    float x, y;
};
// A picture in no map (named by its step).
struct Extra {
    TextureId texture;
    float x, y, w, h;
    std::int32_t layer;
};
// A scaleX of -1 mirrors the anchor horizontally; the vertical scale is fixed at 1 in Row.
struct SteamSpot {
    float x, y, scaleX;
};
// The tables are held as bare pointers without lengths, so the order array must name only indices
// that exist. An index past a table's end stops the build, because the rows are evaluated as
// constants.
struct Level {
    const ValveSpot* valves;
    const WaterSpot* waters;
    int sources;    // waters below this lie under the valves (layer 0)
    int firstSmall; // waters firstSmall..11 are small drops, the others big
    const SteamSpot* steams;
    const Extra* extras;
};

// Build-order codes: a valve, a water, a steam anchor or an extra picture by its index.
constexpr int V(int i) { return i; }
// Each kind owns a block of one hundred codes: W(3) is 103, and Row takes the 100 off again. An
// index of 100 or more in V, W or S would be decoded as the next kind.
constexpr int W(int i) { return 100 + i; }
constexpr int S(int k) { return 200 + k; }
constexpr int X(int k) { return 300 + k; }

// Valves, waters and steam anchors are put in separate maps, so valve i and water i do not share
// one.
inline constexpr int kValveMap = 0;
inline constexpr int kWaterMap = 1;
inline constexpr int kSteamMap = 2;
inline constexpr int kMaxNodes = 19;
inline constexpr int kLastSmall = 11;

// Indexed by node, so this table and kWaterNames must reach the highest index of the largest
// board, 18 on level 2.
inline constexpr const wchar_t* kValveNames[] = {
    L"Valve0",  L"Valve1",  L"Valve2",  L"Valve3",  L"Valve4",  L"Valve5",  L"Valve6",
    L"Valve7",  L"Valve8",  L"Valve9",  L"Valve10", L"Valve11", L"Valve12", L"Valve13",
    L"Valve14", L"Valve15", L"Valve16", L"Valve17", L"Valve18",
};
inline constexpr const wchar_t* kWaterNames[] = {
    L"Water0",  L"Water1",  L"Water2",  L"Water3",  L"Water4",  L"Water5",  L"Water6",
    L"Water7",  L"Water8",  L"Water9",  L"Water10", L"Water11", L"Water12", L"Water13",
    L"Water14", L"Water15", L"Water16", L"Water17", L"Water18",
};
inline constexpr const wchar_t* kSteamNames[] = {
    L"Steam0",
    L"Steam1",
};

// The index only selects the name; everything else comes from the spot. A marker is a sized
// picture with alpha 0 and sets no layer, while both wheel kinds go to layer 1, between the two
// water layers.
constexpr LookRow ValveRow(const ValveSpot& v, int i)
{
    if (v.kind == Valve::Marker)
        return SpriteRow(TextureId::black_hole)
            .Named(kValveNames[i])
            .At(v.x, v.y)
            .Size(v.w, v.h)
            .Alpha(0)
            .InMap(kValveMap);
    const TextureId picture = v.kind == Valve::Broken ? TextureId::Minigames_PipesPuzzle_ValveBroken
                                                      : TextureId::Minigames_PipesPuzzle_Valve1_3;
    return SpriteRow(picture)
        .Named(kValveNames[i])
        .At(v.x, v.y)
        .Size(v.w, v.h)
        .Angle(v.angle)
        .Layer(1)
        .InMap(kValveMap);
}
constexpr LookRow WaterRow(const Level& level, int i)
{
    const WaterSpot& w = level.waters[i];
    const LookRow small = SpriteRow(TextureId::Minigames_PipesPuzzle_Water).Size(12, 12);
    const LookRow big = SpriteRow(TextureId::Minigames_PipesPuzzle_BigWater).Size(20, 18);
    // Both ends are inclusive. On level 0, where firstSmall and sources are 1, water 0 is big in
    // layer 0, water 5 is small in layer 2, and water 12 is past 11 and so big again, in layer 2.
    const bool isSmall = i >= level.firstSmall && i <= kLastSmall;
    return (isSmall ? small : big).Named(kWaterNames[i]).At(w.x, w.y).Layer(i < level.sources ? 0 : 2).InMap(kWaterMap);
}
// The tests must stay in ascending order, as each branch relies on the lower blocks being ruled
// out. Code 201 fails the first two and gives steams[1] under the name Steam1.
constexpr LookRow Row(const Level& level, int code)
{
    if (code < 100) return ValveRow(level.valves[code], code);
    if (code < 200) return WaterRow(level, code - 100);
    if (code < 300) {
        const SteamSpot& s = level.steams[code - 200];
        return ObjectRow(&ChildOf<CPlace>)
            .Named(kSteamNames[code - 200])
            .At(s.x, s.y)
            .Scale(s.scaleX, 1)
            .InMap(kSteamMap);
    }
    const Extra& e = level.extras[code - 300];
    return SpriteRow(e.texture).At(e.x, e.y).Size(e.w, e.h).Layer(e.layer);
}

template <std::size_t N>
struct Rows {
    LookRow rows[N] = {};
};
// N is deduced from the order array, so the row count follows the table's length. A row's position
// equals its step: on level 0, X(0) stands at index 32 and fills rows[32].
template <std::size_t N>
consteval Rows<N> MakeRows(const Level& level, const int (&order)[N])
{
    Rows<N> r;
    for (std::size_t step = 0; step < N; ++step)
        r.rows[step] = Row(level, order[step]);
    return r;
}

using T = TextureId;
constexpr Valve M = Valve::Marker;
constexpr Valve O = Valve::Turnable;
constexpr Valve B = Valve::Broken;

// Level 0: 17 nodes, the broken pipe's wheel at 7.
inline constexpr ValveSpot kValves0[] = {
    {M, -187, 163, 38, 38},      {O, -125, 161, 42, 42},    {O, -69, 102, 42, 42},
    {O, 129, 161, 42, 42},       {O, 168, 80, 42, 42},      {O, 9, 55, 42, 42},
    {O, 120, 7, 42, 42},         {B, 168, -50, 42, 42},     {O, 32, -54, 42, 42},
    {O, -47, -54, 42, 42},       {O, -154, -54, 42, 42},    {O, 129, -109, 42, 42, -4.371139e-08f},
    {M, -153, -170, 42, 42},     {M, -67, -169.5f, 42, 41}, {M, 9, -170.5f, 35, 36},
    {M, 87.5f, -171.5f, 38, 37}, {M, 169.5f, -169, 27, 57},
};
// For the wheel nodes 1 to 11 each drop's y is one less than its wheel's, as with 161 and 160 at
// node 1. Moving a wheel means moving its drop as well.
inline constexpr WaterSpot kWaters0[] = {
    {-192, 162}, {-125, 160}, {-69, 101},  {129, 160},   {168, 79},   {9, 54},   {120, 6},   {168, -51},  {32, -55},
    {-47, -55},  {-154, -55}, {129, -110}, {-153, -172}, {-69, -172}, {9, -172}, {87, -172}, {169, -172},
};
inline constexpr SteamSpot kSteams0[] = {{166, -152, 1}};
inline constexpr Extra kExtras0[] = {
    {T::Minigames_PipesPuzzle_PipesBack_0, 0, 0, 724, 552, 0},
    {T::Minigames_PipesPuzzle_Shadow_2, 3, -2, 672, 534, 5},
};
inline constexpr Level kLevel0{kValves0, kWaters0, 1, 1, kSteams0, kExtras0};
inline constexpr int kOrder0[] = {
    V(2), V(1),  V(3),  V(4),  V(5),  V(6),  V(8),  V(9),  V(10), V(11), W(1),  W(2),  W(3),
    W(4), W(5),  W(6),  W(7),  W(8),  W(9),  W(10), W(11), W(12), W(13), W(14), W(15), W(16),
    V(0), V(12), V(13), V(14), V(15), V(16), X(0),  W(0),  X(1),  S(0),  V(7),
};

// Level 1: 18 nodes, the broken pipe's wheel at 3; a big drop beside the source that always shows.
inline constexpr ValveSpot kValves1[] = {
    {M, -187, 163, 38, 38},  {O, -144, -18, 42, 42}, {O, -79, -18, 42, 42},  {B, -13, -18, 42, 42},
    {O, 49, -41, 42, 42},    {O, 112, -41, 42, 42},  {O, 168, -41, 42, 42},  {O, -144, 114, 42, 42},
    {O, -79, 114, 42, 42},   {O, -13, 126, 42, 42},  {O, 111, 126, 42, 42},  {O, 168, 126, 42, 42},
    {M, -145, -174, 42, 42}, {M, -85, -169, 64, 64}, {M, -13, -170, 26, 58}, {M, 51, -172, 64, 64},
    {M, 110, -173, 64, 64},  {M, 167, -172, 64, 64},
};
inline constexpr WaterSpot kWaters1[] = {
    {-186, 163}, {-144, -19}, {-78, -19}, {-13, -19},   {49, -42},   {112, -42},  {168, -42}, {-144, 113}, {-79, 113},
    {-13, 125},  {111, 125},  {168, 125}, {-144, -173}, {-79, -173}, {-13, -173}, {49, -173}, {111, -173}, {168, -173},
};
inline constexpr SteamSpot kSteams1[] = {{-15, -152, 1}};
// The shading comes first here and the back second, the reverse of the other boards, so X(0) and
// X(1) swap meaning in kOrder1.
inline constexpr Extra kExtras1[] = {
    {T::Minigames_PipesPuzzle_Shadow_3, 0, -4, 672, 534, 5},
    {T::Minigames_PipesPuzzle_PipesBack_1, 0, 0, 726, 552, 0},
    {T::Minigames_PipesPuzzle_BigWater, -188, 161.5f, 20, 18, 1},
};
inline constexpr Level kLevel1{kValves1, kWaters1, 1, 1, kSteams1, kExtras1};
inline constexpr int kOrder1[] = {
    X(0), V(2), V(1),  V(4),  V(5),  V(6),  V(8),  V(7),  V(9),  V(10), V(11), W(1),  W(2),  W(3),
    W(4), W(5), W(6),  W(7),  W(8),  W(9),  W(10), W(11), W(12), W(13), W(14), W(15), W(16), W(17),
    W(0), V(0), V(12), V(13), V(14), V(15), V(16), V(17), X(1),  S(0),  V(3),  X(2),
};

// Level 2: 19 nodes, two sources, no broken wheel; its first steam anchor blows mirrored.
inline constexpr ValveSpot kValves2[] = {
    {M, -190, 162, 38, 38},        {M, 206, 161, 38, 38},      {O, 61, 161, 42, 42},         {O, -150, 114, 42, 42},
    {O, -5, 69, 42, 42},           {O, -192, 2, 42, 42},       {O, 145, 23, 42, 42},         {O, -15, -11, 42, 42},
    {O, 208, -50, 42, 42},         {O, 142, -80, 42, 42},      {O, 77, -98, 42, 42},         {O, -55, -98, 42, 42},
    {M, -191.5f, -169.5f, 26, 56}, {M, -123, -170.5f, 40, 42}, {M, -53.5f, -170.5f, 43, 41}, {M, 6.5f, -169, 26, 59},
    {M, 78.5f, -170.5f, 48, 50},   {M, 144, -170.5f, 44, 45},  {M, 206.5f, -170.5f, 44, 45},
};
inline constexpr WaterSpot kWaters2[] = {
    {-192, 162}, {206, 162}, {61, 160},  {-150, 113}, {-5, 68},    {-192, 1},    {145, 22},
    {-15, -12},  {208, -51}, {142, -81}, {77, -99},   {-55, -99},  {-190, -172}, {-122, -172},
    {-53, -172}, {9, -172},  {78, -172}, {144, -172}, {209, -172},
};
inline constexpr SteamSpot kSteams2[] = {{-190, -153, -1}, {6, -152, 1}};
inline constexpr Extra kExtras2[] = {
    {T::Minigames_PipesPuzzle_PipesBack_2, 0, 0, 724, 552, 0},
    {T::Minigames_PipesPuzzle_Shadow_4, 6, 2, 474, 430, 5},
};
// With two sources, waters 0 and 1 are both big and in layer 0, and the small drops start at 2.
inline constexpr Level kLevel2{kValves2, kWaters2, 2, 2, kSteams2, kExtras2};
inline constexpr int kOrder2[] = {
    V(2),  V(3),  V(4),  V(5),  V(6),  V(8),  V(7),  V(9),  V(10), V(11), W(2),  W(3),  W(4), W(5),
    W(6),  W(7),  W(8),  W(9),  W(10), W(11), W(12), W(13), W(14), W(15), W(16), W(17), V(0), V(12),
    V(13), V(14), V(15), V(16), V(17), X(0),  W(0),  V(1),  W(1),  V(18), W(18), X(1),  S(0), S(1),
};

inline constexpr auto kRows0 = MakeRows(kLevel0, kOrder0);
inline constexpr auto kRows1 = MakeRows(kLevel1, kOrder1);
inline constexpr auto kRows2 = MakeRows(kLevel2, kOrder2);
// Each total is valves plus waters plus steam anchors plus extras: 17+17+1+2, 18+18+1+3 and
// 19+19+2+2. This catches a dropped or added code, but not one code repeated in place of another.
static_assert(sizeof(kOrder0) / sizeof(int) == 37 && sizeof(kOrder1) / sizeof(int) == 40 &&
              sizeof(kOrder2) / sizeof(int) == 42);

} // namespace pipes

inline constexpr Look kPipeLevel0Look = MakeLook(pipes::kRows0.rows);
inline constexpr Look kPipeLevel1Look = MakeLook(pipes::kRows1.rows);
inline constexpr Look kPipeLevel2Look = MakeLook(pipes::kRows2.rows);

} // namespace Anims
