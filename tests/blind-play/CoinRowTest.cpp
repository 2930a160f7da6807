// The coin row.
#include "ScreenPixels.h"
#include "blind-play/DemoBoards.h"
#include "core2/Label.h"
#include "core2/PointerInput.h"
#include "core2/TextTable.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ShownWords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gmock/gmock.h>
#include <set>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::Slot;

// Where a press on the coin in place `pressed` lands when it leans towards its neighbour in place
// `towards` by `share` of the way between their middles.
Vector2 Leaning(std::int32_t pressed, std::int32_t towards, float share)
{
    return Slot(pressed) + (Slot(towards) - Slot(pressed)) * share;
}

// Outside a coin's disc, inside the square a light draws round it.
const Vector2 kAboveCoin{0, -42};

// The coin row of the demo's level 0 read by sight: the frame as the screen shows it, and the
// light a frame adds over another round a coin.
class CoinRowLookTest : public blindplay::CoinRowRunTest {
protected:
    blindplay::ScreenPixels Pixels(const std::string& look)
    {
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        return blindplay::ScreenPixels(*engine, [&] { RunFrames(1); });
    }
    static float Gain(const blindplay::ScreenPixels& now, const blindplay::ScreenPixels& before, const Vector2& at)
    {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        return now.At(x, y).Brightness() - before.At(x, y).Brightness();
    }
    // Of the coins in places 2 to 7, those of the pair in places `first` and `first + 1` are lit and
    // no other.
    static void ExpectOnlyPairLit(const blindplay::ScreenPixels& now, const blindplay::ScreenPixels& before,
                                  std::int32_t first)
    {
        for (std::int32_t k = 2; k <= 7; ++k) {
            const float gain = Gain(now, before, Slot(k) + kAboveCoin);
            if (k == first || k == first + 1)
                EXPECT_GT(gain, 40) << "coin " << k << " of the pair under the pointer is not lit";
            else
                EXPECT_LT(std::fabs(gain), 5) << "coin " << k << " is lit, though a press would not take it";
        }
    }
    float Shown(const std::wstring& words) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), words);
    }
};

// The coin row played by sight, through the developer route: a press on either coin of a pair lifts
// the pair (as the README says, "drag two neighbouring coins at a time into the free gap"), taken
// alike wherever the press lands on one of its coins (its middle, near the seam to its neighbour,
// its outer edge), and carried held where it was pressed: the coin under the pointer at the press
// stays under it, however the pair turns to lie along the row, so a pair let go with the pointer on
// two free places goes in, even carried from one end of the arc to the other.
struct CarryCase {
    const char* name;
    std::int32_t pressed;   // the coin pressed
    std::int32_t neighbour; // the pair's other coin
    // Where on the pressed coin the press lands: `share` of the way towards the neighbour's middle,
    // then `lean` pixels towards it (less than 0: away from it, to the coin's outer edge).
    float share;
    float lean;
    // Where the pointer lets go: the middle of the free pair, the free place `to`, or as far from
    // place `to` as the press was from the pressed coin's middle.
    enum class Drop { PairMiddle, OnPlace, SameGrip } drop;
    std::int32_t to;   // the free place the pressed coin is carried to
    std::int32_t pair; // the first of the two free places the pair fills
};

class CoinRowCarryTest : public blindplay::CoinRowRunTest, public testing::WithParamInterface<CarryCase> {};

TEST_P(CoinRowCarryTest, APairCarriedToTwoFreePlacesGoesIn)
{
    const CarryCase c = GetParam();
    Open();
    Vector2 in = Slot(c.neighbour) - Slot(c.pressed);
    in = in * (1.0f / std::hypot(in.x, in.y));
    const Vector2 from = Leaning(c.pressed, c.neighbour, c.share) + in * c.lean;
    Vector2 to = Slot(c.to);
    if (c.drop == CarryCase::Drop::PairMiddle) to = (Slot(c.pair) + Slot(c.pair + 1)) * 0.5f;
    if (c.drop == CarryCase::Drop::SameGrip) to = from + (Slot(c.to) - Slot(c.pressed));
    CarryPair(from, to);
    EXPECT_EQ(core->Refusals(), 0) << "coin " << c.pressed << " let go towards free place " << c.to << " went home";
    ExpectOneMoveInto(c.to);
    for (std::int32_t k : {c.pair, c.pair + 1})
        EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(k)], CCoinPuzzleCore::kEmpty) << "free place " << k;
    for (std::int32_t k : {c.pressed, c.neighbour})
        EXPECT_EQ(core->SlotContents()[static_cast<std::size_t>(k)], CCoinPuzzleCore::kEmpty) << "place " << k;
}

// The demo's level 0: six coins in places 2 to 7, places 0, 1, 8 and 9 free. The end coins have one
// neighbour each; an inner coin goes with the neighbour it is pressed towards; a pair carried across
// the arc turns much on the way.
using Drop = CarryCase::Drop;
INSTANTIATE_TEST_SUITE_P(
    Carries, CoinRowCarryTest,
    testing::Values(CarryCase{"NearTheSeamOfTheLeftEndCoin", 2, 3, 0.05f, 0, Drop::PairMiddle, 0, 0},
                    CarryCase{"NearTheSeamOfTheRightEndCoin", 7, 6, 0.05f, 0, Drop::PairMiddle, 9, 8},
                    CarryCase{"NearTheSeamOfAnInnerCoin", 6, 7, 0.05f, 0, Drop::PairMiddle, 8, 8},
                    CarryCase{"AtTheMiddleOfTheRightEndCoin", 7, 6, 0, 0, Drop::SameGrip, 9, 8},
                    CarryCase{"AtTheOuterEdgeOfTheRightEndCoin", 7, 6, 0, -28, Drop::SameGrip, 9, 8},
                    CarryCase{"AtTheMiddleOfTheLeftEndCoin", 2, 3, 0, 0, Drop::SameGrip, 0, 0},
                    CarryCase{"AtTheOuterEdgeOfTheLeftEndCoin", 2, 3, 0, -28, Drop::SameGrip, 0, 0},
                    CarryCase{"HeldByItsLeftCoinAcrossTheArc", 2, 3, 0, 8, Drop::OnPlace, 8, 8},
                    CarryCase{"HeldByItsRightCoinAcrossTheArc", 3, 2, 0, 8, Drop::OnPlace, 9, 8},
                    CarryCase{"HeldByTheRightEndCoinAcrossTheArc", 7, 6, 0, 8, Drop::OnPlace, 1, 0},
                    CarryCase{"HeldByAnInnerCoinAcrossTheArc", 6, 7, 0, 8, Drop::OnPlace, 0, 0}),
    [](const testing::TestParamInfo<CarryCase>& info) { return info.param.name; });

// The free places are drawn as empty sockets, never with a coin's picture.
TEST_F(CoinRowLookTest, FreePlacesShowNoCoinPicture)
{
    Open();
    const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    testsupport::SaveFrameIfAsked(
        *engine, [&] { RunFrames(1); }, "coinrow-opening");
    // The coins' pictures: the textures drawn last (on top) on the occupied slots.
    std::set<HTEXTURE> coinPictures;
    for (std::int32_t k = 2; k <= 7; ++k) {
        const platform::RecordedQuad* top = nullptr;
        for (const auto& q : quads)
            if (Core::Distance(testsupport::QuadMiddle(q), Slot(k)) < 3) top = &q;
        if (top) coinPictures.insert(top->quad.tex);
    }
    ASSERT_FALSE(coinPictures.empty());
    for (std::int32_t k : {0, 1, 8, 9}) {
        int drawn = 0;
        for (const auto& q : quads) {
            if (Core::Distance(testsupport::QuadMiddle(q), Slot(k)) >= 3) continue;
            // The slot's marker, a coin picture at alpha 0 until a pair is carried, shows nothing.
            if ((q.quad.v[0].col >> 24) == 0) continue;
            ++drawn;
            EXPECT_FALSE(coinPictures.count(q.quad.tex)) << "a coin's picture on free place " << k;
        }
        EXPECT_GT(drawn, 0) << "free place " << k << " is drawn";
    }
}

// No mark of the board's picture crosses the free sockets, and none lies under them: below the
// lower right socket but one, where the board's picture once had a groove, the board looks as it
// does beside it.
TEST_F(CoinRowLookTest, NoMarkOfTheBoardCrossesOrUnderliesTheFreeSockets)
{
    Open();
    Pointer(512, 560, 10);
    const blindplay::ScreenPixels screen = Pixels("coinrow-sockets");
    // Points mirrored about each free socket's upright middle line, on its face: alike when nothing
    // crosses the socket.
    for (std::int32_t k : {0, 1, 8, 9})
        for (float dx : {10.0f, 20.0f, 26.0f})
            for (float dy : {-10.0f, 0.0f, 20.0f}) {
                const Vector2 c = Slot(k);
                const auto left = screen.At(static_cast<int>(c.x - dx), static_cast<int>(c.y + dy));
                const auto right = screen.At(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy));
                EXPECT_LT(std::fabs(left.Brightness() - right.Brightness()), 20)
                    << "socket " << k << " at " << dx << ", " << dy;
            }
    Pointer(512, 700, 2);
    const blindplay::ScreenPixels below(*engine, [&] { RunFrames(1); });
    const Vector2 socket = Slot(8);
    for (float dy = 45; dy <= 62; dy += 4) {
        const float under = below.At(static_cast<int>(socket.x - 28), static_cast<int>(socket.y + dy)).Brightness();
        const float beside = below.At(static_cast<int>(socket.x - 60), static_cast<int>(socket.y + dy)).Brightness();
        EXPECT_LT(std::fabs(under - beside), 15) << "a mark under socket 8 at " << dy;
    }
}

// The pair a press would take lights up round its two coins, and no other: with the row at rest, and
// after a pair has been pressed, held and set down again (the light follows the pointer again).
struct LightCase {
    const char* name;
    bool pairSetDownFirst;         // the pair 5-6, pressed on coin 6, held and set down where it was
    std::int32_t pointed, towards; // the coin the pointer rests on, leaning towards its neighbour
    std::int32_t lit;              // the first place of the pair lit
};

class CoinRowLightTest : public CoinRowLookTest, public testing::WithParamInterface<LightCase> {};

TEST_P(CoinRowLightTest, ThePairAPressWouldTakeLightsUpRoundItsCoins)
{
    const LightCase c = GetParam();
    Open();
    Pointer(512, 560, 20);
    const blindplay::ScreenPixels away = Pixels(std::string("coinrow-unlit-") + c.name);
    if (c.pairSetDownFirst) {
        const Vector2 at = Leaning(6, 5, 0.2f);
        Pointer(at.x, at.y, 1, true);
        Pointer(at.x, at.y, 5);
        Pointer(at.x, at.y, 1, false, true);
        RunFrames(30);
    }
    const Vector2 at = Leaning(c.pointed, c.towards, 0.2f);
    Pointer(at.x, at.y, 10);
    ExpectOnlyPairLit(Pixels(std::string("coinrow-lit-") + c.name), away, c.lit);
}

INSTANTIATE_TEST_SUITE_P(Lights, CoinRowLightTest,
                         testing::Values(LightCase{"AtRest", false, 3, 4, 3},
                                         LightCase{"AfterAPairIsSetDown", true, 2, 3, 2}),
                         [](const testing::TestParamInfo<LightCase>& info) { return info.param.name; });

// A pair pressed with no frame of the pointer resting on it before (a quick pointer that moves and
// presses at once) is lit while it is held, and once it is set down nothing stays lit.
TEST_F(CoinRowLookTest, APressWithNoHoverBeforeLightsThePairItHolds)
{
    struct QuickPress {
        std::int32_t pressed;
        std::int32_t towards;
        std::int32_t pair; // the first place of the pair the press takes
    };
    Open();
    const QuickPress presses[] = {{3, 4, 3}, {5, 4, 4}, {7, 6, 6}, {2, 3, 2}};
    for (const QuickPress& p : presses) {
        SCOPED_TRACE("pressed " + std::to_string(p.pressed) + " towards " + std::to_string(p.towards));
        Pointer(512, 560, 20);
        const blindplay::ScreenPixels away = Pixels("coinrow-held-away");
        const Vector2 at = Leaning(p.pressed, p.towards, 0.2f);
        Pointer(at.x, at.y, 1, true); // moved and pressed in one frame
        const blindplay::ScreenPixels held = Pixels("coinrow-held-" + std::to_string(p.pair));
        ASSERT_TRUE(core->Picked()[0] && core->Picked()[1]) << "the press took no pair";
        for (const auto& coin : core->Picked())
            EXPECT_GT(Gain(held, away, blindplay::kRowCentre + coin->Position() + kAboveCoin), 40)
                << "a coin of the pair held is not lit";
        for (std::int32_t k = 2; k <= 7; ++k)
            if (k < p.pair - 1 || k > p.pair + 2)
                EXPECT_LT(std::fabs(Gain(held, away, Slot(k) + kAboveCoin)), 5) << "coin " << k << " is lit";
        // Let go where it was taken: it lies down again, and with the pointer away nothing is lit.
        Pointer(at.x, at.y, 1, false, true);
        RunFrames(30);
        Pointer(512, 560, 20);
        const blindplay::ScreenPixels after = Pixels("coinrow-held-after");
        EXPECT_EQ(core->Moves(), 0);
        for (std::int32_t k = 2; k <= 7; ++k)
            EXPECT_LT(std::fabs(Gain(after, away, Slot(k) + kAboveCoin)), 5) << "coin " << k << " stays lit";
    }
}

// A coin pair let go where it cannot lie goes home with a buzz and a line in words that says why,
// fitting where it was let go: the drop is judged by where the pair's leading coin lies. The line
// stands on the board, where it hides none of the bar's buttons (Skip, Reset and Exit all show and
// answer where they are).
struct RefusalCase {
    const char* name;
    bool loneSocketFirst;          // the pair 6-7 first carried to places 8 and 9, leaving place 6 free beside coin 7
    std::int32_t pressed, towards; // the coin pressed, leaning towards its neighbour
    Vector2 dropAt;                // where the pair is let go, when `to` is below 0
    std::int32_t to;               // the place the pointer lets go on
    const wchar_t* told;           // the line that says why
    const wchar_t* untold;         // a line that must not show (or none)
};

class CoinRowRefusalTest : public CoinRowLookTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CoinRowRefusalTest, ARefusedPairGoesHomeAndTheLineSaysWhyClearOfTheButtons)
{
    const RefusalCase c = GetParam();
    Open();
    std::int32_t moves = 0;
    if (c.loneSocketFirst) {
        CarryPair(Leaning(7, 6, 0.05f), Slot(8)); // slot 6 free, with a coin beside it in slot 7
        ASSERT_EQ(core->Moves(), ++moves);
        ASSERT_EQ(core->SlotContents()[6], CCoinPuzzleCore::kEmpty);
        ASSERT_NE(core->SlotContents()[7], CCoinPuzzleCore::kEmpty);
    }
    const std::wstring told = Core::GetTextByKey(c.told);
    ASSERT_FALSE(told.empty());
    CarryPair(Leaning(c.pressed, c.towards, 0.05f), c.to >= 0 ? Slot(c.to) : c.dropAt);
    RunFrames(10);
    ASSERT_EQ(core->Refusals(), 1);
    EXPECT_EQ(core->Moves(), moves);
    EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(c.pressed)], CCoinPuzzleCore::kEmpty);
    EXPECT_GT(Shown(told), 0.5f) << "the line does not say why the pair went home";
    if (c.untold)
        EXPECT_EQ(Shown(Core::GetTextByKey(c.untold)), 0.0f) << "the line tells of the coin under the pointer";
    Pointer(512, 700, 2);
    const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, std::string("coinrow-refused-") + c.name);
    testsupport::PixelCheck check(*engine, quads);
    for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
        ASSERT_TRUE(*button);
        EXPECT_THAT(check.CheckVisible("bar button", Core::THolder<Core::CComponent>(*button)), testing::IsEmpty());
    }
    ASSERT_TRUE(core->RefusalLine());
    EXPECT_THAT(check.CheckTextInside("refusal", Core::THolder<Core::CComponent>(core->RefusalLine())),
                testing::IsEmpty());
}

// The pair held by its right coin, let go with the pointer on a coin: its leading coin lies on the
// free place beside that coin, which has no free place beside it for the other coin.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CoinRowRefusalTest,
    testing::Values(
        RefusalCase{"OnACoin", false, 2, 3, {}, 6, L"Texts.coinpuzzle_refused_coin", nullptr},
        RefusalCase{
            "OnALoneFreeSocket", true, 3, 2, {}, 7, L"Texts.coinpuzzle_refused_lone", L"Texts.coinpuzzle_refused_coin"},
        RefusalCase{"OutsideAFreeGap", false, 2, 3, {512, 520}, -1, L"Texts.coinpuzzle_refused_off", nullptr}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Under the reason, a line names the pair that went home by its place among the coins from the
// left end, whichever coin of it was pressed; it too stands on the board in full.
TEST_F(CoinRowLookTest, TheLineNamesThePairHeld)
{
    struct Case {
        std::int32_t pressed, towards, to;
        const wchar_t* named;
    };
    Open();
    std::int32_t refusals = 0;
    for (const Case& c : {Case{2, 3, 6, L"the 1st and 2nd coins"}, Case{7, 6, 3, L"the 5th and 6th coins"},
                          Case{5, 4, 7, L"the 3rd and 4th coins"}}) {
        SCOPED_TRACE(c.pressed);
        CarryPair(Leaning(c.pressed, c.towards, 0.05f), Slot(c.to));
        ASSERT_EQ(core->Refusals(), ++refusals);
        ASSERT_TRUE(core->HeldLine());
        const std::wstring line = core->HeldLine()->GetText();
        EXPECT_NE(line.find(c.named), std::wstring::npos) << "the line does not name the pair held";
        EXPECT_GT(Shown(line), 0.5f);
        Pointer(512, 700, 2);
        const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "coinrow-refused-named");
        testsupport::PixelCheck check(*engine, quads);
        EXPECT_THAT(check.CheckTextInside("held", Core::THolder<Core::CComponent>(core->HeldLine())),
                    testing::IsEmpty());
    }
}

} // namespace
