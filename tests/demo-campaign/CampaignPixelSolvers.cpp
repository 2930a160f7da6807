// The first-aid kit, the matches and the radio played from what their boards show: the kit's drawn
// cells and the piece beside it, the matches' loose ends, and the radio's waves read from the
// frame's pixels while its wheels turn.
#include "CampaignPuzzles.h"
#include "support/DrawnWaves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;

namespace campaigntest {
namespace {

using Core::Vector2;
using testsupport::DrawnLine;
using testsupport::FramePixels;
using testsupport::SineFit;

// Light grey, as the kit's outlines are drawn.
bool LooksOutline(std::uint32_t p)
{
    using namespace testsupport;
    const int low = std::min({Red(p), Green(p), Blue(p)}), high = std::max({Red(p), Green(p), Blue(p)});
    return low > 190 && high - low < 40;
}

// The long outlines drawn on the screen: lines of light grey running across two fifths of it and
// more (words and a piece's edge are shorter), each taken at its middle; upright ones by their
// column, the others by their row.
struct Outlines {
    std::vector<float> columns, rows;
};
std::vector<float> LongLineMiddles(const std::vector<int>& counts, int span)
{
    std::vector<float> lines;
    int from = -1;
    for (int i = 0; i <= static_cast<int>(counts.size()); ++i) {
        const bool longLine =
            i < static_cast<int>(counts.size()) && counts[static_cast<std::size_t>(i)] * 5 >= span * 2;
        if (longLine && from < 0) from = i;
        if (!longLine && from >= 0) {
            lines.push_back(static_cast<float>(from + i - 1) / 2);
            from = -1;
        }
    }
    return lines;
}
Outlines FindOutlines(const FramePixels& frame)
{
    std::vector<int> down(static_cast<std::size_t>(frame.width)), across(static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (LooksOutline(frame.At(x, y)))
                ++down[static_cast<std::size_t>(x)], ++across[static_cast<std::size_t>(y)];
    return {LongLineMiddles(down, frame.height), LongLineMiddles(across, frame.width)};
}

// Every pixel of the box one plain grey, as bare as the kit's floor.
bool BareGrey(const FramePixels& frame, float left, float top, float right, float bottom)
{
    using namespace testsupport;
    const std::uint32_t first = frame.At(static_cast<int>(left), static_cast<int>(top));
    if (std::max({Red(first), Green(first), Blue(first)}) - std::min({Red(first), Green(first), Blue(first)}) > 30)
        return false;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const std::uint32_t p = frame.At(x, y);
            const int off =
                std::abs(Red(p) - Red(first)) + std::abs(Green(p) - Green(first)) + std::abs(Blue(p) - Blue(first));
            if (off > 24) return false;
        }
    return right > left && bottom > top;
}

// The matches: the long thin pictures on the board, each over its shadow (drawn first, a few
// pixels aside: the later of two so close is the match), all of one look (a thin bar of another,
// a groove in the board, is none).
std::vector<Shape> AlikeThinBars(const std::vector<Shape>& board)
{
    std::vector<Shape> thin;
    for (const Shape& s : board)
        if (s.alpha > 0x80 && std::max(s.width, s.height) > 100 && std::max(s.width, s.height) < 300 &&
            std::min(s.width, s.height) < 20)
            thin.push_back(s);
    std::vector<Shape> bars;
    for (std::size_t i = 0; i < thin.size(); ++i)
        if (std::none_of(thin.begin() + static_cast<long>(i) + 1, thin.end(), [&](const Shape& later) {
                return std::hypot(later.at.x - thin[i].at.x, later.at.y - thin[i].at.y) < 8;
            }))
            bars.push_back(thin[i]);
    const auto alike = [&](const Shape& s) {
        return std::count_if(bars.begin(), bars.end(), [&](const Shape& o) { return o.picture == s.picture; });
    };
    const auto most =
        std::max_element(bars.begin(), bars.end(), [&](const Shape& a, const Shape& b) { return alike(a) < alike(b); });
    if (most == bars.end()) return bars;
    const HTEXTURE match = most->picture;
    std::erase_if(bars, [&](const Shape& s) { return s.picture != match; });
    return bars;
}

// A match's end that no other match's end lies by.
struct LooseEnd {
    Vector2 at;
    std::size_t match;
};
std::vector<LooseEnd> LooseEnds(const std::vector<Shape>& matches)
{
    std::vector<LooseEnd> ends;
    for (std::size_t m = 0; m < matches.size(); ++m) {
        const Shape& s = matches[m];
        const Vector2 half = s.width > s.height ? Vector2{s.width / 2, 0} : Vector2{0, s.height / 2};
        ends.push_back({s.at - half, m});
        ends.push_back({s.at + half, m});
    }
    std::vector<LooseEnd> loose;
    for (const LooseEnd& e : ends)
        if (std::none_of(ends.begin(), ends.end(), [&](const LooseEnd& o) {
                return o.match != e.match && std::hypot(o.at.x - e.at.x, o.at.y - e.at.y) < 20;
            }))
            loose.push_back(e);
    return loose;
}

// The gaps in the figure: two loose ends a match's length apart, in a line across or upright.
std::vector<std::pair<std::size_t, std::size_t>> Gaps(const std::vector<LooseEnd>& loose, float length)
{
    std::vector<std::pair<std::size_t, std::size_t>> gaps;
    for (std::size_t i = 0; i < loose.size(); ++i)
        for (std::size_t j = i + 1; j < loose.size(); ++j) {
            const Vector2 d = loose[j].at - loose[i].at;
            if (std::min(std::fabs(d.x), std::fabs(d.y)) < 10 && std::fabs(std::hypot(d.x, d.y) - length) < 25)
                gaps.emplace_back(i, j);
        }
    return gaps;
}

// The radio's wheels: three turned pictures alike in a row below the board's middle, left to right.
std::vector<Shape> WheelsInARow(const Quads& quads, Vector2 middle)
{
    const auto turned = OpaqueShapes(
        quads, [&](const Shape& s) { return s.turned && s.width > 40 && s.width < 100 && s.at.y > middle.y; });
    std::vector<Shape> wheels;
    for (const Shape& s : turned)
        if (std::count_if(turned.begin(), turned.end(), [&](const Shape& o) {
                return o.picture == s.picture && std::fabs(o.at.y - s.at.y) < 10;
            }) == 3)
            wheels.push_back(s);
    std::sort(wheels.begin(), wheels.end(), [](const Shape& a, const Shape& b) { return a.at.x < b.at.x; });
    return wheels;
}

// The waves drawn above the row `bottom`: the yellow one and the blue one, the blue fitted with
// its middle line, the yellow over the same columns on that line; none once the yellow lies on
// the blue one (or no blue shows).
std::optional<std::pair<SineFit, SineFit>> ReadWaves(const FramePixels& frame, int bottom)
{
    const DrawnLine blue = testsupport::LongestStretch(testsupport::ReadLine(frame, testsupport::LooksBlue, 0, bottom));
    if (blue.x.size() < 100) return std::nullopt;
    const DrawnLine yellow = testsupport::Between(testsupport::ReadLine(frame, testsupport::LooksYellow, 0, bottom),
                                                  blue.x.front(), blue.x.back());
    if (yellow.x.size() < blue.x.size() / 2) return std::nullopt;
    const SineFit target = testsupport::FitSine(blue, blue.x.front());
    return std::pair{testsupport::FitSine(yellow, blue.x.front(), target.middle), target};
}

// What each wheel sets, left to right, as the yellow wave's lead over the blue one in it (each
// notch of a wheel changes its reading by as much).
struct WheelReading {
    const char* name;
    float (*lead)(const SineFit& yellow, const SineFit& blue);
};
const WheelReading kWheelReadings[] = {
    {"height", [](const SineFit& y, const SineFit& b) { return y.height - b.height; }},
    {"shift", [](const SineFit& y, const SineFit& b) { return std::remainder(y.phase - b.phase, 6.2831853f); }},
    // Read as waves to the blue one's wave, which each notch changes alike.
    {"wavelength", [](const SineFit& y, const SineFit& b) { return b.wavelength / y.wavelength - 1; }},
};

} // namespace

void PuzzleSolvers::PackLooseAidPiece(CMiniGameCoreBase&, Vector2)
{
    // The kit's cells as drawn: between its light outlines. A free cell shows the kit's bare grey
    // all over inside its outline; a piece or a mark covers some.
    const FramePixels frame = DrawnPixels();
    const auto [columns, rows] = FindOutlines(frame);
    ASSERT_GE(columns.size(), 2u);
    ASSERT_GE(rows.size(), 2u);
    std::vector<std::pair<std::size_t, std::size_t>> free;
    for (std::size_t c = 0; c + 1 < columns.size(); ++c)
        for (std::size_t r = 0; r + 1 < rows.size(); ++r)
            if (BareGrey(frame, columns[c] + 12, rows[r] + 12, columns[c + 1] - 12, rows[r + 1] - 12))
                free.emplace_back(c, r);
    ASSERT_EQ(free.size(), 1u) << "one free cell";
    EXPECT_EQ(free[0], std::pair(std::size_t{0}, rows.size() - 2)) << "the free cell lies at the bottom left";
    const Vector2 cell{(columns[free[0].first] + columns[free[0].first + 1]) / 2,
                       (rows[free[0].second] + rows[free[0].second + 1]) / 2};
    // The loose piece: the one picture of about a cell's size beside the kit.
    const float side = columns[1] - columns[0];
    std::vector<Shape> loose;
    for (const Shape& s : OnTheBoard(Shapes(Frame())))
        if (s.alpha > 0x80 && (s.at.x < columns.front() || s.at.x > columns.back()) && s.at.y > rows.front() &&
            s.at.y < rows.back() && s.width > side * 0.7f && s.width < side * 1.5f && s.height > side * 0.7f &&
            s.height < side * 1.5f)
            loose.push_back(s);
    ASSERT_EQ(loose.size(), 1u) << "one loose piece beside the kit";
    PuzzleDrag(loose[0].at, cell, 4, "the loose piece into the free cell");
    RunFrames(10);
}

void PuzzleSolvers::MoveTheMatch(CMiniGameCoreBase&, Vector2)
{
    const std::vector<Shape> matches = AlikeThinBars(OnTheBoard(Shapes(Frame())));
    ASSERT_GE(matches.size(), 4u);
    // The match out of place is the one whose loose end is not one of the gap's.
    const std::vector<LooseEnd> loose = LooseEnds(matches);
    const auto gaps = Gaps(loose, std::max(matches[0].width, matches[0].height));
    ASSERT_EQ(gaps.size(), 1u) << "one gap in the figure";
    std::vector<std::size_t> odd;
    for (std::size_t i = 0; i < loose.size(); ++i)
        if (i != gaps[0].first && i != gaps[0].second) odd.push_back(loose[i].match);
    ASSERT_EQ(odd.size(), 1u) << "one match out of place";
    const Vector2 into = (loose[gaps[0].first].at + loose[gaps[0].second].at) * 0.5f;
    PuzzleDrag(matches[odd[0]].at, into, 6, "the match out of place into the gap");
    RunFrames(2);
}

void PuzzleSolvers::TuneTheWheels(CMiniGameCoreBase&, Vector2 origin)
{
    const std::vector<Shape> wheels = WheelsInARow(Frame(), origin);
    ASSERT_EQ(wheels.size(), 3u) << "three wheels";
    const int above = static_cast<int>(wheels[0].at.y - wheels[0].height);
    // As the README orders them: height, wavelength, shift; once the yellow wave lies on the blue
    // one it is done.
    bool lying = false;
    for (std::size_t w : {0u, 2u, 1u})
        if (!lying) lying = TurnWheelUntilAgreed(wheels[w].at, above, w);
    EXPECT_TRUE(lying) << "the yellow wave never lay on the blue one";
}

bool PuzzleSolvers::TurnWheelUntilAgreed(Vector2 centre, int above, std::size_t w)
{
    // Circled clockwise 20 px from its middle in steps shorter than one of its notches, until a
    // notch brings its reading nearer naught than a third of a notch's change. Once a notch is
    // seen, as many steps go before the next look as notches are left: each turns one at most.
    const WheelReading& wheel = kWheelReadings[w];
    float degrees = 2.5f;
    const auto at = [&] {
        const float a = degrees * 3.1415927f / 180;
        return Vector2{centre.x + std::cos(a) * 20, centre.y + std::sin(a) * 20};
    };
    CheckAim(at(), std::nullopt, std::string("the ") + wheel.name + " wheel");
    Pointer(at().x, at().y, 1, true);
    auto seen = ReadWaves(DrawnPixels(), above);
    float reading = seen ? wheel.lead(seen->first, seen->second) : 0, notch = 0;
    for (int look = 0; look < 60 && seen; ++look) { // a whole turn of the wheel takes fewer
        const int steps = notch > 0 ? std::max(1, static_cast<int>(std::lround(std::fabs(reading) / notch))) : 1;
        for (int k = 0; k < steps; ++k) {
            degrees += 25;
            Pointer(at().x, at().y, 1);
        }
        seen = ReadWaves(DrawnPixels(), above);
        if (!seen) break;
        const float next = wheel.lead(seen->first, seen->second), change = std::fabs(next - reading);
        reading = next;
        // One step turns one notch at most; a change smaller than the notch's is the eye's
        // unsteadiness (before any notch: a twenty-fifth of the way to go).
        if (steps == 1 && change >= (notch > 0 ? notch / 4 : std::fabs(reading) / 25)) notch = change;
        if (notch > 0 && std::fabs(reading) < notch / 3) break;
    }
    Pointer(at().x, at().y, 1, false, true);
    EXPECT_TRUE(!seen || notch > 0) << "the " << wheel.name << " wheel does not change the yellow wave's "
                                    << wheel.name;
    CheckSight(std::string("cryptographicsequenser after the ") + wheel.name + " wheel");
    return !seen;
}

} // namespace campaigntest
