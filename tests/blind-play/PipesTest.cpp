// The pipes.
#include "ScreenPixels.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "support/DevRouteTest.h"
#include "tools/content/PlaceholderRoles.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;

// The pipes read by sight: a pipe water runs through is bright blue, an empty one a dark colour far
// from blue; the valve cards carry no word (their hub, where the water drop lies, and their wheel say
// what they are).
namespace {

class PipesWaterColourTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
};

// Whether a valve card lies over the point.
bool UnderAValve(CPipeMiniGameCore& core, const Core::Vector2& point)
{
    for (const auto& valve : core.Valves()) {
        if (!valve) continue;
        const Core::Vector2 centre = valve->LocalToWorld({0, 0});
        if (std::hypot(point.x - centre.x, point.y - centre.y) < 34) return true;
    }
    return false;
}

TEST_F(PipesWaterColourTest, WaterIsBrightBlueAndAnEmptyPipeIsNot)
{
    Core::THolder<CPipeMiniGameCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pipespuzzle-devdone-0", 120));
    Pointer(20, 740, 2);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "pipes-water-colour");
    const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
    int wet = 0, dry = 0;
    std::vector<std::string> wrong;
    for (std::size_t from = 0; from < core->Nodes().size(); ++from)
        for (const std::int32_t to : core->Nodes()[from]->links) {
            const bool a = core->Nodes()[from]->filled, b = core->Nodes()[static_cast<std::size_t>(to)]->filled;
            if (a != b) continue; // where the water stops, a pipe is half one and half the other
            const Core::Vector2 p = core->Valves()[from]->LocalToWorld({0, 0});
            const Core::Vector2 q = core->Valves()[static_cast<std::size_t>(to)]->LocalToWorld({0, 0});
            const Core::Vector2 mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
            if (UnderAValve(*core, mid)) continue;
            const blindplay::Colour c = screen.At(static_cast<int>(mid.x), static_cast<int>(mid.y));
            const bool brightBlue = c.b > 150 && c.g > 55 && c.b > c.r + 100;
            const bool blueish = c.b > c.r + 30;
            (a ? wet : dry) += 1;
            if (a != brightBlue || (!a && blueish))
                wrong.push_back(std::to_string(from) + "-" + std::to_string(to) + (a ? " (water)" : " (empty)") +
                                " drawn (" + std::to_string(static_cast<int>(c.r)) + ", " +
                                std::to_string(static_cast<int>(c.g)) + ", " + std::to_string(static_cast<int>(c.b)) +
                                ")");
        }
    EXPECT_GT(wet, 2);
    EXPECT_GT(dry, 0);
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

// The valve cards' words stood 6 px high and read as nothing: the cards carry none, their hub and
// wheel say what they are.
TEST(PipesValveWordsTest, NoValveCardCarriesAWord)
{
    std::vector<placeholder_roles::Rule> rules;
    ASSERT_TRUE(placeholder_roles::Read(QUENLITH_SOURCE_DIR "/tools/content/demo/PlaceholderRoles.csv", rules));
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/ArtMarks.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    for (const char* card : {"Valve1_3", "ValveBroken"}) {
        const std::string path = std::string("images/Minigames/PipesPuzzle/") + card + ".png";
        EXPECT_FALSE(placeholder_roles::WritesName(placeholder_roles::RoleOf(rules, path)))
            << card << ": a name across the card lies under the hub";
        bool unnamed = false;
        for (const std::string& line : lines) {
            EXPECT_NE(line.rfind("plate," + path + ",", 0), 0u) << card << ": a word on a plate";
            if (line == "name," + path + ",") unnamed = true;
        }
        EXPECT_TRUE(unnamed) << card << ": its picture's name is written on it";
    }
}

} // namespace

// The pipes read by sight through the developer route: water that runs shows as blue along the pipes
// it fills, so turning the tilted valve visibly lets the water on towards the outlets.
namespace {

class PipesWaterShownRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The points of the board drawn in a strong blue.
    int BluePoints(const std::string& look)
    {
        Pointer(20, 740, 2);
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        int blue = 0;
        for (int x = 150; x < 874; x += 2)
            for (int y = 110; y < 660; y += 2) {
                const blindplay::Colour c = screen.At(x, y);
                if (c.b > c.r + 90 && c.b > c.g + 30) ++blue;
            }
        return blue;
    }
};

TEST_F(PipesWaterShownRunTest, TurningTheTiltedValveShowsTheWaterRunOn)
{
    Core::THolder<CPipeMiniGameCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pipespuzzle-devdone-0", 120));
    std::size_t tilted = core->Valves().size();
    for (std::size_t i = 0; i < core->Valves().size(); ++i)
        if (core->Valves()[i] && core->Valves()[i]->GetAngle() > 0.5f) tilted = i;
    ASSERT_LT(tilted, core->Valves().size()) << "no tilted valve";
    const int before = BluePoints("pipes-before-turn");
    const Core::Rect b = core->Valves()[tilted]->GetBounds();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(40);
    const int after = BluePoints("pipes-after-turn");
    EXPECT_GT(after, before + 400) << "no more water shows after the turn (" << before << " -> " << after << ")";
}

} // namespace
