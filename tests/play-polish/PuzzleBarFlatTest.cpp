// The puzzle bar and the puzzles' boards show only the game's own words: the pictures under the skip,
// reset and exit captions, and the band along a board's top, are flat colours without a picture's
// name in them.
#include "PuzzleSight.h"
#include "core2/Label.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

using namespace Minigames;

namespace {

// A screen area.
struct Patch {
    int left, top, width, height;
};

// How many colours the frame shows over the area.
int Colours(const playpolish::Frame& frame, const Patch& area)
{
    std::set<std::uint32_t> colours;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            colours.insert(frame.pixels[static_cast<size_t>(y) * frame.width + x] & 0x00FFFFFFu);
    return static_cast<int>(colours.size());
}

// The bar's strip, inside its outline: its own colour, the buttons' grounds and outlines, and the
// pressed plates of the buttons that take no click.
constexpr Patch kBar{213, 1, 598, 72};
constexpr int kBarColours = 8;

struct BoardCase {
    const char* startText;
    // The band along the board's top, where nothing of the puzzle lies: one colour.
    Patch band;
};

void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.startText; }

class PuzzleBarFlatTest : public playpolish::PuzzleSightTest, public testing::WithParamInterface<BoardCase> {
protected:
    // The bar as it shows with its captions taken away.
    static void HideCaptions(CMiniGameCoreBase& core)
    {
        for (const auto& button : {core.SkipButton(), core.ResetButton(), core.ExitButton()})
            if (const auto label = Core::DynamicCast<Core::CLabel>(button->FindChild(L"Label"))) label->SetAlpha(0);
    }
};

TEST_P(PuzzleBarFlatTest, BarAndBoardTopShowNoPictureName)
{
    const BoardCase& c = GetParam();
    const auto core = OpenSettled<CMiniGameCoreBase>(c.startText, std::string("flat-") + c.startText);
    ASSERT_TRUE(core);
    HideCaptions(*core);
    const playpolish::Frame frame = Shown();
    ASSERT_EQ(frame.width, 1024);
    EXPECT_LE(Colours(frame, kBar), kBarColours) << "the bar";
    EXPECT_EQ(Colours(frame, c.band), 1) << "the board's top band";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleBarFlatTest,
                         testing::Values(BoardCase{"coinpuzzle-devdone-0", {440, 96, 144, 22}},
                                         BoardCase{"matchstickpuzzle-devdone-0", {440, 96, 144, 22}},
                                         BoardCase{"dividewine-devdone-0", {400, 121, 226, 22}},
                                         BoardCase{"doorhandle-devdone-0", {500, 123, 131, 22}},
                                         BoardCase{"pipespuzzle-devdone-0", {426, 122, 172, 23}},
                                         // The rack names its columns along its top: its band is at its foot.
                                         BoardCase{"mailsorting-devdone-0", {399, 572, 228, 22}},
                                         BoardCase{"pianolockpuzzle-devdone-0", {411, 76, 204, 23}},
                                         BoardCase{"rushhourpuzzle-devdone-0", {413, 76, 200, 18}},
                                         BoardCase{"tubepuzzle-devdone-0", {440, 121, 134, 22}},
                                         BoardCase{"slidepuzzle-devdone-0", {479, 113, 66, 13}},
                                         BoardCase{"trunklockpuzzle-devdone-0", {411, 122, 202, 22}}),
                         [](const testing::TestParamInfo<BoardCase>& info) {
                             const std::string text = info.param.startText;
                             return text.substr(0, text.find('-'));
                         });

} // namespace
