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

// A coin pair let go where it cannot lie, read by sight through the developer route: the line that
// says why fits where it was let go, it stands on the board where it hides none of the bar's
// buttons, and the board's free sockets lie on bare board (no groove of another puzzle under them).
namespace {

using Core::Vector2;
using blindplay::Slot;

class CoinRowRefusalRunTest : public blindplay::CoinRowRunTest {
protected:
    // Presses the coin in slot `pressed` leaning towards its neighbour `towards`, carries the pair
    // to the slot `to` and lets go there.
    void Carry(std::int32_t pressed, std::int32_t towards, std::int32_t to)
    {
        const Vector2 from = Slot(pressed) + (Slot(towards) - Slot(pressed)) * 0.05f;
        Pointer(from.x, from.y, 2);
        testsupport::CarryAndHold([&](float x, float y, int n, bool d, bool u) { Pointer(x, y, n, d, u); }, from,
                                  Slot(to));
        RunFrames(20);
    }
    float Shown(const wchar_t* key) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(key));
    }
};

// The drop is judged by where the pair's leading coin lies: there the line says why. The pair held
// by its right coin, let go with the pointer on a coin: its leading coin lies on the free place
// beside that coin, which has no free place beside it for the other coin.
TEST_F(CoinRowRefusalRunTest, ALoneFreeSocketIsToldAsSuch)
{
    Open();
    Carry(7, 6, 8); // slot 6 free, with a coin beside it in slot 7
    ASSERT_EQ(core->Moves(), 1);
    ASSERT_EQ(core->SlotContents()[6], CCoinPuzzleCore::kEmpty);
    ASSERT_NE(core->SlotContents()[7], CCoinPuzzleCore::kEmpty);
    Carry(3, 2, 7); // the pair 2-3 held by coin 3: the pointer over coin 7, coin 2 over slot 6
    ASSERT_EQ(core->Refusals(), 1);
    EXPECT_EQ(core->Moves(), 1);
    EXPECT_GT(Shown(L"Texts.coinpuzzle_refused_lone"), 0.5f) << "the line does not fit where the pair lay";
    EXPECT_EQ(Shown(L"Texts.coinpuzzle_refused_coin"), 0.0f) << "the line tells of the coin under the pointer";
}

TEST_F(CoinRowRefusalRunTest, APairLetGoOnACoinIsToldSo)
{
    Open();
    Carry(2, 3, 6);
    EXPECT_EQ(core->Refusals(), 1);
    EXPECT_GT(Shown(L"Texts.coinpuzzle_refused_coin"), 0.5f) << "the line does not say a coin lies there";
}

// The line stands on the board: Skip, Reset and Exit all show and answer where they are.
TEST_F(CoinRowRefusalRunTest, TheRefusalHidesNoButton)
{
    Open();
    Carry(2, 3, 6);
    ASSERT_EQ(core->Refusals(), 1);
    Pointer(512, 700, 2);
    const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "coinrow-refused");
    testsupport::PixelCheck check(*engine, quads);
    for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
        ASSERT_TRUE(*button);
        EXPECT_THAT(check.CheckVisible("bar button", Core::THolder<Core::CComponent>(*button)), testing::IsEmpty());
    }
    ASSERT_TRUE(core->RefusalLine());
    EXPECT_THAT(check.CheckTextInside("refusal", Core::THolder<Core::CComponent>(core->RefusalLine())),
                testing::IsEmpty());
}

// Under the reason, a line names the pair that went home by its place among the coins from the
// left end, whichever coin of it was pressed; it too stands on the board in full.
TEST_F(CoinRowRefusalRunTest, TheLineNamesThePairHeld)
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
        Carry(c.pressed, c.towards, c.to);
        ASSERT_EQ(core->Refusals(), ++refusals);
        ASSERT_TRUE(core->HeldLine());
        const std::wstring line = core->HeldLine()->GetText();
        EXPECT_NE(line.find(c.named), std::wstring::npos) << "the line does not name the pair held";
        EXPECT_GT(testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), line), 0.5f);
        Pointer(512, 700, 2);
        const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "coinrow-refused-named");
        testsupport::PixelCheck check(*engine, quads);
        EXPECT_THAT(check.CheckTextInside("held", Core::THolder<Core::CComponent>(core->HeldLine())),
                    testing::IsEmpty());
    }
}

// Below the lower right socket but one, where the board's picture once had a groove: the board
// there looks as it does beside it.
TEST_F(CoinRowRefusalRunTest, NoGrooveLiesUnderTheSockets)
{
    Open();
    Pointer(512, 700, 2);
    const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
    const Vector2 socket = Slot(8);
    for (float dy = 45; dy <= 62; dy += 4) {
        const float under = screen.At(static_cast<int>(socket.x - 28), static_cast<int>(socket.y + dy)).Brightness();
        const float beside = screen.At(static_cast<int>(socket.x - 60), static_cast<int>(socket.y + dy)).Brightness();
        EXPECT_LT(std::fabs(under - beside), 15) << "a mark under socket 8 at " << dy;
    }
}

} // namespace

// The coin row read by sight through the developer route: the pair a press would take lights up
// round its two coins; a pair let go where no two free places lie side by side goes home with a
// buzz and a line in words; and no mark of the board's picture crosses the free sockets.
namespace {

using Core::Vector2;
using blindplay::Slot;

class CoinRowLightsRunTest : public blindplay::CoinRowRunTest {
protected:
    blindplay::ScreenPixels Pixels(const std::string& look)
    {
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        return blindplay::ScreenPixels(*engine, [&] { RunFrames(1); });
    }
    static float Shown(const Core::THolder<Core::CComponent>& part, const std::wstring& words)
    {
        return testsupport::ShownWordsAlpha(part, words);
    }
};

TEST_F(CoinRowLightsRunTest, ThePairAPressWouldTakeLightsUpRoundItsCoins)
{
    Open();
    // Outside a coin's disc, inside the square a light draws round it.
    const auto corner = [](std::int32_t k) { return Slot(k) + Vector2{0, -42}; };
    Pointer(512, 560, 10);
    const blindplay::ScreenPixels away = Pixels("coinrow-unlit");
    // On coin 3, leaning towards coin 4: the pair 3-4 is what a press takes.
    const Vector2 at = Slot(3) + (Slot(4) - Slot(3)) * 0.2f;
    Pointer(at.x, at.y, 10);
    const blindplay::ScreenPixels over = Pixels("coinrow-lit-pair");
    for (std::int32_t k = 2; k <= 7; ++k) {
        const Vector2 c = corner(k);
        const float gain = over.At(static_cast<int>(c.x), static_cast<int>(c.y)).Brightness() -
                           away.At(static_cast<int>(c.x), static_cast<int>(c.y)).Brightness();
        if (k == 3 || k == 4)
            EXPECT_GT(gain, 40) << "coin " << k << " of the pair under the pointer is not lit";
        else
            EXPECT_LT(std::fabs(gain), 5) << "coin " << k << " is lit, though a press would not take it";
    }
}

TEST_F(CoinRowLightsRunTest, APairLetGoOutsideAFreeGapGoesHomeWithWords)
{
    Open();
    const std::wstring words = Core::GetTextByKey(L"Texts.coinpuzzle_refused");
    ASSERT_FALSE(words.empty());
    const Vector2 from = Slot(2) + (Slot(3) - Slot(2)) * 0.05f, to{512, 520};
    Pointer(from.x, from.y, 2);
    Pointer(from.x, from.y, 1, true);
    for (int i = 1; i <= 8; ++i)
        Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
    RunFrames(20);
    Pointer(to.x, to.y, 2, false, true);
    RunFrames(30);
    EXPECT_EQ(core->Refusals(), 1);
    EXPECT_EQ(core->Moves(), 0);
    EXPECT_NE(core->SlotContents()[2], CCoinPuzzleCore::kEmpty);
    EXPECT_GT(Shown(Core::THolder<Core::CComponent>(Top()), words), 0.5f) << "the refusal is not told in words";
}

TEST_F(CoinRowLightsRunTest, NoMarkOfTheBoardCrossesTheFreeSockets)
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
}

} // namespace

// The coin row's pair light read by sight: a pair pressed with no frame of the pointer resting on it
// before (a quick pointer that moves and presses at once) is lit while it is held, and once it is
// set down the lights follow the pointer again.
namespace {

using Core::Vector2;
using blindplay::Slot;

// Outside a coin's disc, inside the square a light draws round it.
const Vector2 kAboveCoin{0, -42};

struct QuickPress {
    std::int32_t pressed;
    std::int32_t towards;
    std::int32_t pair; // the first place of the pair the press takes
};

class CoinRowHeldLightRunTest : public blindplay::CoinRowRunTest {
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
};

TEST_F(CoinRowHeldLightRunTest, APressWithNoHoverBeforeLightsThePairItHolds)
{
    Open();
    const QuickPress presses[] = {{3, 4, 3}, {5, 4, 4}, {7, 6, 6}, {2, 3, 2}};
    for (const QuickPress& p : presses) {
        SCOPED_TRACE("pressed " + std::to_string(p.pressed) + " towards " + std::to_string(p.towards));
        Pointer(512, 560, 20);
        const blindplay::ScreenPixels away = Pixels("coinrow-held-away");
        const Vector2 at = Slot(p.pressed) + (Slot(p.towards) - Slot(p.pressed)) * 0.2f;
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

// After a pair is set down, the light lies again on the pair the pointer rests on.
TEST_F(CoinRowHeldLightRunTest, AfterThePairIsSetDownTheLightFollowsThePointer)
{
    Open();
    Pointer(512, 560, 20);
    const blindplay::ScreenPixels away = Pixels("coinrow-held-rest");
    const Vector2 at = Slot(6) + (Slot(5) - Slot(6)) * 0.2f;
    Pointer(at.x, at.y, 1, true);
    Pointer(at.x, at.y, 5);
    Pointer(at.x, at.y, 1, false, true);
    RunFrames(30);
    const Vector2 over = Slot(2) + (Slot(3) - Slot(2)) * 0.2f;
    Pointer(over.x, over.y, 10);
    const blindplay::ScreenPixels lit = Pixels("coinrow-held-hover");
    for (std::int32_t k = 2; k <= 7; ++k) {
        const float gain = Gain(lit, away, Slot(k) + kAboveCoin);
        if (k == 2 || k == 3)
            EXPECT_GT(gain, 40) << "coin " << k << " under the pointer is not lit";
        else
            EXPECT_LT(std::fabs(gain), 5) << "coin " << k << " is lit, though the pointer is not on it";
    }
}

} // namespace

// The coin row played by sight, through the developer route: a press on either coin of a pair lifts
// the pair (as the README says, "drag two neighbouring coins at a time into the free gap"), and the
// free places are drawn as empty sockets, never with a coin's picture.
namespace {

using Core::Vector2;
using blindplay::Slot;

class CoinRowSightTest : public testsupport::DevRouteTest {
protected:
    void Open() { ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "coinpuzzle-devdone-0")); }
    testsupport::Quads Frame()
    {
        return testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    }
    Core::THolder<CCoinPuzzleCore> core;
};

// A coin pressed on its middle, far from the seam to its neighbour, and the free pair it goes to.
struct PressCase {
    std::int32_t pressed, towards, to;
};

class CoinRowPressTest : public CoinRowSightTest, public testing::WithParamInterface<PressCase> {};

TEST_P(CoinRowPressTest, APressOnEitherCoinOfAPairCarriesIt)
{
    const PressCase c = GetParam();
    Open();
    const Vector2 from = Slot(c.pressed) + (Slot(c.towards) - Slot(c.pressed)) * 0.05f;
    const Vector2 drop = (Slot(c.to) + Slot(c.to + 1)) * 0.5f;
    Pointer(from.x, from.y, 2);
    testsupport::CarryAndHold([&](float x, float y, int n, bool down, bool up) { Pointer(x, y, n, down, up); }, from,
                              drop);
    EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(c.to)], CCoinPuzzleCore::kEmpty);
    EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(c.to + 1)], CCoinPuzzleCore::kEmpty);
    EXPECT_EQ(core->SlotContents()[static_cast<std::size_t>(c.pressed)], CCoinPuzzleCore::kEmpty);
    EXPECT_EQ(core->SlotContents()[static_cast<std::size_t>(c.towards)], CCoinPuzzleCore::kEmpty);
    EXPECT_EQ(core->Moves(), 1);
}

// The end coins have one neighbour each; an inner coin goes with the neighbour it is pressed towards.
INSTANTIATE_TEST_SUITE_P(Coins, CoinRowPressTest,
                         testing::Values(PressCase{2, 3, 0}, PressCase{7, 6, 8}, PressCase{6, 7, 8}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return "slot" + std::to_string(info.param.pressed);
                         });

TEST_F(CoinRowSightTest, FreePlacesShowNoCoinPicture)
{
    Open();
    const auto quads = Frame();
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

} // namespace

// A lit coin pair is taken alike wherever a press lands on one of its coins: pressed at a coin's
// outer edge and carried as far as the two free places, the pair goes in, as one pressed at the
// coin's middle does.
namespace {

using Core::Vector2;
using blindplay::Slot;

struct EdgeCase {
    std::int32_t pressed;   // the coin pressed
    std::int32_t neighbour; // its lit neighbour, the pair's other coin
    std::int32_t to;        // where the pressed coin's place is carried
    float edge;             // how far out from the coin's middle, away from the neighbour
};

class CoinRowEdgePressRunTest : public blindplay::CoinRowRunTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(CoinRowEdgePressRunTest, ThePairGoesIntoTheFreePlaces)
{
    const EdgeCase c = GetParam();
    Open();
    Vector2 out = Slot(c.pressed) - Slot(c.neighbour);
    out = out * (1.0f / std::hypot(out.x, out.y));
    const Vector2 from = Slot(c.pressed) + out * c.edge;
    const Vector2 to = from + (Slot(c.to) - Slot(c.pressed));
    CarryPair(from, to);
    EXPECT_EQ(core->Refusals(), 0) << "the pair pressed " << c.edge << " px out went home";
    ExpectOneMoveInto(c.to);
}

// The demo's level 0: six coins in places 2 to 7, places 0, 1, 8 and 9 free.
INSTANTIATE_TEST_SUITE_P(Presses, CoinRowEdgePressRunTest,
                         testing::Values(EdgeCase{7, 6, 9, 0}, EdgeCase{7, 6, 9, 28}, EdgeCase{2, 3, 0, 0},
                                         EdgeCase{2, 3, 0, 28}));

} // namespace

// A pair is carried held where it was pressed: the coin under the pointer at the press stays under
// it, however the pair turns to lie along the row, so a pair let go with the pointer on two free
// places goes in, even carried from one end of the arc to the other.
namespace {

using Core::Vector2;
using blindplay::Slot;

struct GripCase {
    std::int32_t pressed;   // the coin pressed, a little towards its neighbour
    std::int32_t neighbour; // the pair's other coin
    std::int32_t to;        // the free place the pointer is carried to
};

class CoinRowGripRunTest : public blindplay::CoinRowRunTest, public testing::WithParamInterface<GripCase> {};

TEST_P(CoinRowGripRunTest, ThePairGoesWhereThePointerLetsGo)
{
    const GripCase c = GetParam();
    Open();
    Vector2 in = Slot(c.neighbour) - Slot(c.pressed);
    in = in * (8.0f / std::hypot(in.x, in.y));
    const Vector2 from = Slot(c.pressed) + in;
    const Vector2 to = Slot(c.to);
    CarryPair(from, to);
    EXPECT_EQ(core->Refusals(), 0) << "coin " << c.pressed << " let go on free place " << c.to << " went home";
    ExpectOneMoveInto(c.to);
}

// The demo's level 0: six coins in places 2 to 7, places 0, 1, 8 and 9 free; each pair crosses
// the arc, so it turns much on the way.
INSTANTIATE_TEST_SUITE_P(Carries, CoinRowGripRunTest,
                         testing::Values(GripCase{2, 3, 8}, GripCase{3, 2, 9}, GripCase{7, 6, 1}, GripCase{6, 7, 0}));

} // namespace
