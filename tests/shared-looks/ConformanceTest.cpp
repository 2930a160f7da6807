/*
 * Compares generated animation classes with tables of expected values. Each test fills a
 * GeneratedExpectation with a name, a build step count and, where they apply, child transforms,
 * accessors and probes at given times, then passes it to CheckGenerated. That returns a list of
 * problems, which is joined into one string and compared with the empty string, so a failure
 * prints every mismatch at once.
 */
#include "LooksFixture.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "support/GeneratedConformance.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace shared_looks_test {
namespace {

using testsupport::CheckGenerated;
using testsupport::GeneratedExpectation;

// No problems give an empty string. Otherwise each problem ends in a line break, so two of them
// print as two lines.
std::string Joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& p : problems)
        text += p + "\n";
    return text;
}

using Values = std::array<std::optional<float>, 6>;
Values Whole(float x, float y, float sx, float sy, float angle, float alpha) { return {x, y, sx, sy, angle, alpha}; }
// Leaves the first five entries empty, so such a probe states no expectation for position, scale
// or angle.
Values AlphaOnly(float alpha)
{
    Values v;
    v[5] = alpha;
    return v;
}

template <class T>
GeneratedExpectation<T> Expect(const wchar_t* assetName, std::int32_t buildSteps)
{
    GeneratedExpectation<T> e;
    e.assetName = assetName;
    e.buildSteps = buildSteps;
    return e;
}

// Values are in the order x, y, x scale, y scale, angle, alpha; Whole and AlphaOnly both keep to
// it.
template <class T>
typename GeneratedExpectation<T>::Probe Probe(float when, bool atPosition, const wchar_t* child, Values values)
{
    typename GeneratedExpectation<T>::Probe p;
    p.when = when;
    p.atPosition = atPosition;
    p.child = child;
    p.transform = values;
    return p;
}

class ConformanceTest : public LooksTest {};

TEST_F(ConformanceTest, TaskCard)
{
    using Card = Anims::CShoperCardAnim;
    GeneratedExpectation<Card> e = Expect<Card>(L"ShoperCardAnim", 2);
    e.kept = {L"CaptionLabel", L"Metal"};
    e.accessors = {
        {"GetCaption",
         [](Card& c) {
             // The getter needs a holder to fill. The returned holder is constructed before this
             // local one is destroyed, so the component stays referenced throughout.
             Core::THolder<Core::CLabel> out;
             return Core::THolder<Core::CComponent>(c.GetCaption(out));
         },
         L"CaptionLabel"},
        {"GetPlate",
         [](Card& c) {
             Core::THolder<Core::CSprite> out;
             return Core::THolder<Core::CComponent>(c.GetPlate(out));
         },
         L"Metal"},
    };
    e.tail = {1.0f, 1.0f, 0.0f, 1.0f, 0, false};
    e.spots = {{L"CaptionLabel", {0, 3, 1, 1, 0, 1}, 2}, {L"Metal", {0, 0, 236, 54, 0, 1}, 0}};
    // The roll's end and the unroll's end, as the card's two halves leave them.
    e.probes = {
        Probe<Card>(0.24f, true, L"CaptionLabel", Whole(0, 3, 1, 0.3f, 0, 0)),
        Probe<Card>(0.24f, true, L"Metal", Whole(0, 0, 236, 54, 0, 0)),
        Probe<Card>(0.02f, true, L"Metal", AlphaOnly(0)),
        Probe<Card>(0.48f, true, L"CaptionLabel", Whole(0, 3, 1, 1, 0, 1)),
        Probe<Card>(0.48f, true, L"Metal", Whole(0, 0, 236, 54, 0, 1)),
    };
    EXPECT_EQ(Joined(CheckGenerated(e)), "");
}

TEST_F(ConformanceTest, NamePlate)
{
    using Plate = Anims::CKorvaneToPellmor;
    GeneratedExpectation<Plate> e = Expect<Plate>(L"KorvaneToPellmor", 2);
    e.tail = {3.0f, 1.0f, 0.0f, 3.0f, 0, true};
    // The angle is -20 degrees in radians: 20 * pi / 180 = 0.3490658. The two parts start with
    // opposite alphas, 1 and 0.
    e.spots = {{L"tempComponent0", {-9, 2, 1, 1, -0.3490658f, 1}, 0},
               {L"tempComponent1", {-9, 1, 1, 1, -0.3490658f, 0}, 0}};
    // A crossfade: halfway, at 1.5, both parts are at 0.5, and at 3.0 they have swapped, the first
    // at 0 and the second at 1.
    e.probes = {
        Probe<Plate>(1.5f, false, L"tempComponent0", Whole(-9, 2, 1, 1, -0.3490658f, 0.5f)),
        Probe<Plate>(1.5f, false, L"tempComponent1", Whole(-9, 1, 1, 1, -0.3490658f, 0.5f)),
        Probe<Plate>(3.0f, false, L"tempComponent0", AlphaOnly(0)),
        Probe<Plate>(3.0f, false, L"tempComponent1", AlphaOnly(1)),
    };
    EXPECT_EQ(Joined(CheckGenerated(e)), "");
}

TEST_F(ConformanceTest, Latch)
{
    GeneratedExpectation<Anims::Clatch> e = Expect<Anims::Clatch>(L"latch", 1);
    e.spots = {{L"tempComponent0", {-14, -44, 68, 132, 0, 1}, 0}};
    EXPECT_EQ(Joined(CheckGenerated(e)), "");
}

// The tile classes share one layout and differ in type and asset name. Returning the text instead
// of asserting here lets a failure point at the line that names the tile.
template <class Tile>
std::string TileProblems(const wchar_t* assetName)
{
    GeneratedExpectation<Tile> e = Expect<Tile>(assetName, 1);
    // Tiles are still pictures, so only the build step and the single child's transform are
    // described, with no tail or probes.
    e.noTimeline = true;
    e.spots = {{L"tempComponent0", {0, 0, 106, 178, 0, 1}, 0}};
    return Joined(CheckGenerated(e));
}

TEST_F(ConformanceTest, LockTiles)
{
    EXPECT_EQ(TileProblems<Anims::CLockTile0>(L"LockTile0"), "");
    EXPECT_EQ(TileProblems<Anims::CLockTile1>(L"LockTile1"), "");
    EXPECT_EQ(TileProblems<Anims::CLockTile2>(L"LockTile2"), "");
    EXPECT_EQ(TileProblems<Anims::CLockTile3>(L"LockTile3"), "");
    EXPECT_EQ(TileProblems<Anims::CLockTile4>(L"LockTile4"), "");
}

} // namespace
} // namespace shared_looks_test
