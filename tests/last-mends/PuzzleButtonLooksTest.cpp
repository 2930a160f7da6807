// The Skip, Reset and Exit buttons of every puzzle show one look per state, the same in every
// puzzle: plain while they take a press and the pointer is elsewhere, lit only while the pointer is
// over them, greyed while they take no press (the matches' shut Exit, the part of the Skip still to
// charge). A Skip still charging shows the charge: its charged part plain beside the grey still to
// run, and no word. Read from the drawn pixels of the puzzles' openings, with the pointer over a
// button, gone off the window over it, and after a press on the board with the pointer moved away.
#include "support/ScenePixels.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

// The bar's buttons on the screen: their centres, and two strips of each plate clear of its caption.
constexpr std::array<int, 3> kButtonX{326, 512, 698};
constexpr std::array<const char*, 3> kButtonName{"Skip", "Reset", "Exit"};
constexpr int kButtonY = 42;
constexpr int kStripTop = 32, kStripHeight = 20, kStripWidth = 6;
constexpr int kLeftStrip = -46, kRightStrip = 36;
// Where the pointer rests far from every button, and a press on the board that no button takes.
constexpr float kAwayX = 1010, kAwayY = 750;
constexpr float kBoardX = 512, kBoardY = 700;
// The Skip's charged part reaches its left strip once this much of its charge is left.
constexpr float kChargeShown = 34.0f;
// Two strips look alike within this much of a channel; a lit plate stands this far from the others.
constexpr int kAlike = 10;
constexpr int kApart = 60;

struct Colour {
    int r = 0, g = 0, b = 0;
};

std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

int Distance(const Colour& a, const Colour& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Colour MeanColour(const playpolish::Frame& frame, int left)
{
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = kStripTop; y < kStripTop + kStripHeight; ++y)
        for (int x = left; x < left + kStripWidth; ++x) {
            const std::uint32_t p = frame.pixels[static_cast<size_t>(y) * frame.width + x];
            r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF, ++n;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

enum class Look { Plain, Lit, Greyed, Charging };

const char* NameOf(Look look)
{
    switch (look) {
    case Look::Plain: return "plain";
    case Look::Lit: return "lit";
    case Look::Greyed: return "greyed";
    case Look::Charging: return "charging";
    }
    return "?";
}

// One button as drawn: its two strips.
struct Drawn {
    Colour left, right;
};

struct PuzzleCase {
    const char* startText;
    bool exitShut; // the puzzle refuses its Exit
};

void PrintTo(const PuzzleCase& c, std::ostream* out) { *out << c.startText; }

// Every strip each look showed, across the puzzles run: each look must be one colour everywhere.
std::map<Look, std::vector<std::pair<std::string, Colour>>>& Seen()
{
    static std::map<Look, std::vector<std::pair<std::string, Colour>>> seen;
    return seen;
}

class PuzzleButtonLooksTest : public testsupport::DevRouteTest, public testing::WithParamInterface<PuzzleCase> {
protected:
    static void TearDownTestSuite()
    {
        for (const auto& [look, strips] : Seen())
            for (const auto& [where, colour] : strips)
                EXPECT_LE(Distance(colour, strips.front().second), kAlike)
                    << NameOf(look) << " looks apart: " << where << " " << colour << " against " << strips.front().first
                    << " " << strips.front().second;
        Seen().clear();
    }

    std::array<Drawn, 3> ReadButtons()
    {
        const playpolish::Frame frame = playpolish::ReadFrame(*engine, [&] { RunFrames(1); });
        std::array<Drawn, 3> drawn;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            drawn[i] = {MeanColour(frame, kButtonX[i] + kLeftStrip), MeanColour(frame, kButtonX[i] + kRightStrip)};
        return drawn;
    }

    // The look each button should show now; the lit one, if any, is the one under the pointer.
    std::array<Look, 3> Expected(int lit) const
    {
        std::array<Look, 3> looks{Look::Charging, Look::Plain, GetParam().exitShut ? Look::Greyed : Look::Plain};
        if (lit >= 0) looks[static_cast<std::size_t>(lit)] = Look::Lit;
        return looks;
    }

    // Records each button's strips under the look it should show, and holds what one puzzle can tell
    // alone: the lit plate stands apart, the Skip charging shows plain beside grey and no word.
    void Check(const std::string& moment, int lit = -1)
    {
        SCOPED_TRACE(moment);
        const std::array<Drawn, 3> drawn = ReadButtons();
        const std::array<Look, 3> looks = Expected(lit);
        const std::string where = std::string(GetParam().startText) + " " + moment + " ";
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const std::string button = where + kButtonName[i];
            if (looks[i] == Look::Charging) {
                Seen()[Look::Plain].push_back({button + " (charged part)", drawn[i].left});
                Seen()[Look::Greyed].push_back({button + " (charge to run)", drawn[i].right});
                EXPECT_GT(Distance(drawn[i].left, drawn[i].right), kApart)
                    << button << ": its charge does not show " << drawn[i].left << " " << drawn[i].right;
                continue;
            }
            EXPECT_LE(Distance(drawn[i].left, drawn[i].right), kAlike) << button << " shows two looks";
            Seen()[looks[i]].push_back({button, drawn[i].left});
        }
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = 0; j < drawn.size(); ++j)
                if (looks[i] == Look::Lit && looks[j] != Look::Lit)
                    EXPECT_GT(Distance(drawn[i].left, drawn[j].left), kApart)
                        << kButtonName[i] << " lit looks like " << kButtonName[j] << " " << NameOf(looks[j]);
    }

    // In a window (as the game runs by default) the pointer can leave the screen at its edge.
    void PointerOutsideOver(float x, float y)
    {
        engine->System_SetStateBool(Windowed, true);
        platform::FrameInput input;
        input.mouseX = x;
        input.mouseY = y;
        input.mouseOver = false;
        RunFrames(6, &input);
    }

    void PointerBackInside(float x, float y)
    {
        platform::FrameInput input;
        input.mouseX = x;
        input.mouseY = y;
        input.mouseOver = true;
        RunFrames(1, &input);
    }

    Core::THolder<CMiniGameCoreBase> core;
};

TEST_P(PuzzleButtonLooksTest, EachStateLooksAlikeInEveryPuzzle)
{
    playpolish::GameScreenSize(*engine);
    core = StartPuzzle(GetParam().startText);
    ASSERT_TRUE(core);
    Pointer(kAwayX, kAwayY, 40);
    ASSERT_TRUE(RunUntil([&] { return core->SkipSeconds() < kChargeShown; }, 200));
    ASSERT_FALSE(SkipWordShows(*core)) << "the Skip's word shows before it has charged";
    Check("opening");

    for (int lit : {1, 2}) {
        if (lit == 2 && GetParam().exitShut) continue;
        Pointer(static_cast<float>(kButtonX[static_cast<std::size_t>(lit)]), kButtonY, 6);
        Check(std::string("under the pointer ") + kButtonName[static_cast<std::size_t>(lit)], lit);
        // The pointer leaves the window over the button: the window system tells nothing more.
        PointerOutsideOver(static_cast<float>(kButtonX[static_cast<std::size_t>(lit)]), kButtonY);
        Check(std::string("pointer gone off the window over ") + kButtonName[static_cast<std::size_t>(lit)]);
        PointerBackInside(kAwayX, kAwayY);
    }

    Pointer(kBoardX, kBoardY, 1, true);
    Pointer(kBoardX, kBoardY, 1, false, true);
    Pointer(kAwayX, kAwayY, 20);
    Check("after a press on the board");
}

INSTANTIATE_TEST_SUITE_P(
    AllPuzzles, PuzzleButtonLooksTest,
    testing::Values(PuzzleCase{"tubepuzzle-devdone-0", false}, PuzzleCase{"cryptographicsequenser-devdone-0", false},
                    PuzzleCase{"hatfishing-devdone-0", false}, PuzzleCase{"rushhourpuzzle-devdone-0", false},
                    PuzzleCase{"coinpuzzle-devdone-0", false}, PuzzleCase{"dividewine-devdone-0", false},
                    PuzzleCase{"findthecounterfeit-devdone-0", false}, PuzzleCase{"doorhandle-devdone-0", false},
                    PuzzleCase{"firstaidfitpuzzle-devdone-0", false}, PuzzleCase{"mailsorting-devdone-0", false},
                    PuzzleCase{"matchstickpuzzle-devdone-0", true}, PuzzleCase{"photopuzzle-devdone-0", false},
                    PuzzleCase{"pianolockpuzzle-devdone-0", false}, PuzzleCase{"pipespuzzle-devdone-0", false},
                    PuzzleCase{"raletters-devdone-0", false}, PuzzleCase{"slidepuzzle-devdone-0", false},
                    PuzzleCase{"trunklockpuzzle-devdone-0", false}),
    [](const testing::TestParamInfo<PuzzleCase>& info) {
        const std::string text = info.param.startText;
        return text.substr(0, text.find('-'));
    });

} // namespace
