// The counterfeit balance.
#include "RoomPuzzleRun.h"
#include "ScreenPixels.h"
#include "blind-play/DemoBoards.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/scene/MinigameStrategy.h"
#include "support/BoardLooks.h"
#include "support/CounterfeitRoomRun.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ProfessorsRoomRun.h"
#include "support/ShownWords.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace Minigames;

// The counterfeit puzzle in the mail room, left with coin 1 moved and the window closed: at the next
// start it opens again as it was left, every coin bearing the number it bore, the moved one too.
namespace {

using Minigames::CFindTheCounterfeitCore;
using Minigames::CScalesAnim;

struct MoveCase {
    const char* name;
    std::int32_t place; // where coin 1 is let go: a pan, or the place of another coin
};

const MoveCase kMoves[] = {
    {"OntoTheLeftPan", CFindTheCounterfeitCore::kLeftPan},
    {"OntoTheRightPan", CFindTheCounterfeitCore::kRightPan},
    {"OntoCoinFive", 4},
};

class CounterfeitNumbersAfterCloseRunTest : public blindplay::CounterfeitRoomRun,
                                            public testing::WithParamInterface<MoveCase> {
protected:
    // The coin reading `number` carried by the pointer onto `place`.
    void Carry(CFindTheCounterfeitCore& core, const std::wstring& number, std::int32_t place)
    {
        const Core::Vector2 to = core.LocalToWorld(core.PlacePositions()[static_cast<std::size_t>(place)]) +
                                 Core::Vector2{0, place >= CFindTheCounterfeitCore::kLeftPan ? 10.0f : -6.0f};
        CarryTo(core, number, to);
    }
};

TEST_P(CounterfeitNumbersAfterCloseRunTest, EveryCoinKeepsItsNumber)
{
    auto core = OpenFromTheMailRoom();
    ASSERT_TRUE(core) << "the counterfeit puzzle did not open from the mail room";
    Carry(*core, L"1", GetParam().place);
    const auto& target = core->Places()[static_cast<std::size_t>(GetParam().place)];
    ASSERT_FALSE(target.empty());
    ASSERT_EQ(target.back()->mark->GetText(), L"1") << "coin 1 did not land there";
    const auto before = Numbers(*core);
    core = nullptr;

    core = Restart();
    ASSERT_TRUE(core) << "the puzzle did not open again at the next start";
    EXPECT_EQ(Numbers(*core), before) << "the coins read other numbers after the restart";
    // Coin 1 shows its own number on the screen, where it was left.
    const auto& moved = core->Places()[static_cast<std::size_t>(GetParam().place)];
    ASSERT_FALSE(moved.empty());
    SavePngIfAsked(std::string("counterfeit-after-close-") + GetParam().name);
    const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    const testsupport::PixelCheck check(*engine, quads);
    EXPECT_EQ(moved.back()->mark->GetText(), L"1");
    EXPECT_THAT(check.CheckTextInside("coin 1", Core::THolder<Core::CComponent>(moved.back()->mark)),
                testing::IsEmpty());
}

// A genuine coin answered into the cup lays the coins out again as the level opened: each on its own
// place, so that the next start reads them as they were laid.
TEST_F(CounterfeitNumbersAfterCloseRunTest, AWrongAnswerLaysEachCoinOnItsOwnPlace)
{
    auto core = OpenFromTheMailRoom();
    ASSERT_TRUE(core) << "the counterfeit puzzle did not open from the mail room";
    Carry(*core, L"1", CFindTheCounterfeitCore::kLeftPan);
    std::wstring genuine;
    for (int n = 2; n <= CFindTheCounterfeitCore::kCoinCount && genuine.empty(); ++n)
        if (Reading(*core, std::to_wstring(n))->weight == Minigames::CFindTheCounterfeitCoin::kGenuine)
            genuine = std::to_wstring(n);
    CScalesAnim::Part cup;
    ASSERT_TRUE(core->Scales()->GetCupPlace(cup));
    CarryTo(*core, genuine, core->LocalToWorld(cup->GetPosition()));
    RunUntil([&] { return !core->IsBusy(); }, 300);
    RunFrames(20);
    const auto before = Numbers(*core);
    for (std::size_t p = 0; p < CFindTheCounterfeitCore::kTablePlaces; ++p)
        EXPECT_EQ(before[p], std::vector<std::wstring>{std::to_wstring(p + 1)}) << "place " << p;
    core = nullptr;

    core = Restart();
    ASSERT_TRUE(core) << "the puzzle did not open again at the next start";
    EXPECT_EQ(Numbers(*core), before) << "the coins read other numbers after the restart";
}

INSTANTIATE_TEST_SUITE_P(Moves, CounterfeitNumbersAfterCloseRunTest, testing::ValuesIn(kMoves),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace

// The counterfeit balance read by sight: the heavier pan, as drawn, dips (6 px, the other pan rising
// as far) and stays down a moment while a level weighing only nudges and comes straight back (the
// verdict's words under the beam, CounterfeitVerdictRunTest, say which pan was heavier); a genuine
// coin dropped into the cup is told in words on the screen.
namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;
using blindplay::kMeasureAt;
using testsupport::TopOf;

class CounterfeitSinkTest : public blindplay::BalanceRunTest {
protected:
    testsupport::Quads Frame()
    {
        return testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    }
    // The picture a pan is drawn with: the one filling the pan's bounds at rest.
    HTEXTURE PanPicture(const CScalesAnim::Part& pan) { return testsupport::PictureFilling(Frame(), pan->GetBounds()); }
    // One single coin (the top one of a stack on the table) onto each pan, the left one of `weight`.
    void LoadPans(std::int32_t leftWeight)
    {
        ASSERT_NO_FATAL_FAILURE(OneCoinOnEachPan(
            [&](auto& coin, int side) { coin.weight = side == 0 ? leftWeight : CFindTheCounterfeitCoin::kGenuine; }));
        for (auto& stack : core->Places())
            for (auto& coin : stack)
                if (coin != core->Places()[12].front()) coin->weight = CFindTheCounterfeitCoin::kGenuine;
    }
    // Each frame after the measure button's click: how far the left pan is drawn below its rest,
    // less how far the right one is.
    std::vector<float> Weigh()
    {
        CScalesAnim::Part left, right;
        core->Scales()->GetLeftCup(left);
        core->Scales()->GetRightCup(right);
        const HTEXTURE leftPicture = PanPicture(left), rightPicture = PanPicture(right);
        EXPECT_NE(leftPicture, 0u);
        EXPECT_NE(rightPicture, 0u);
        const auto rest = Frame();
        const float leftRest = TopOf(rest, leftPicture), rightRest = TopOf(rest, rightPicture);
        Click(kMeasureAt.x, kMeasureAt.y);
        std::vector<float> sinks;
        for (int i = 0; i < 70; ++i) {
            const auto quads = Frame();
            sinks.push_back((TopOf(quads, leftPicture) - leftRest) - (TopOf(quads, rightPicture) - rightRest));
            if (i == 25)
                testsupport::SaveFrameIfAsked(
                    *engine, [&] { RunFrames(1); }, "counterfeit-weighing");
        }
        return sinks;
    }
};

TEST_F(CounterfeitSinkTest, TheHeavierPanSinksAndStaysDownAMoment)
{
    Open();
    LoadPans(CFindTheCounterfeitCoin::kGenuine + 1);
    const std::vector<float> sinks = Weigh();
    // The two pans 12 px apart as drawn (each moves 6), held so for more than a second (frames of
    // 0.05 s).
    const auto deep = std::count_if(sinks.begin(), sinks.end(), [](float s) { return s >= 11; });
    EXPECT_GE(deep, 20);
    EXPECT_LE(*std::min_element(sinks.begin(), sinks.end()), 1.0f); // the lighter side never goes lower
}

TEST_F(CounterfeitSinkTest, LevelPansOnlyNudgeAndComeStraightBack)
{
    Open();
    LoadPans(CFindTheCounterfeitCoin::kGenuine);
    const std::vector<float> sinks = Weigh();
    for (const float s : sinks)
        EXPECT_LT(std::fabs(s), 6.0f);
    // Back at rest within half a second.
    for (std::size_t i = 10; i < sinks.size(); ++i)
        EXPECT_LT(std::fabs(sinks[i]), 1.0f) << i;
}

class CounterfeitWrongCoinTest : public gamescreentest::ProfessorsRoomRun {
protected:
    static float Shown(const Core::THolder<Core::CComponent>& part, const std::wstring& words)
    {
        return testsupport::ShownWordsAlpha(part, words);
    }
};

TEST_F(CounterfeitWrongCoinTest, AGenuineCoinInTheCupIsToldInWords)
{
    const Core::THolder<Screens::CGameScreen> room = EnterProfessorsRoom();
    ASSERT_TRUE(room);
    const auto core = StartPuzzle<CFindTheCounterfeitCore>(*room, "findthecounterfeit-x-0");
    ASSERT_TRUE(core);
    RunFrames(120); // the entry line has been read
    const std::wstring words = Core::GetTextByKey(L"Texts.findthecounterfeit_wrong");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(Shown(Core::THolder<Core::CComponent>(Top()), words), 0.0f);
    // A genuine coin alone on top of its stack, dropped into the cup.
    CFindTheCounterfeitCore::Coin genuine;
    for (std::size_t p = 0; p < 12 && !genuine; ++p)
        if (!core->Places()[p].empty() && core->Places()[p].back()->weight == CFindTheCounterfeitCoin::kGenuine)
            genuine = core->Places()[p].back();
    ASSERT_TRUE(genuine);
    CScalesAnim::Part cup;
    core->Scales()->GetCupPlace(cup);
    const Vector2 from = kBalanceCentre + genuine->Position(), to = kBalanceCentre + cup->GetPosition();
    Pointer(from.x, from.y, 2);
    Pointer(from.x, from.y, 1, true);
    for (int i = 1; i <= 4; ++i)
        Pointer(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4, 1);
    Pointer(to.x, to.y, 2, false, true);
    RunFrames(20);
    EXPECT_GT(Shown(Core::THolder<Core::CComponent>(Top()), words), 0.5f);
    EXPECT_FALSE(core->IsSolved());
}

} // namespace

// The counterfeit's coins can be told apart: each bears its own number, drawn on it, and a stack
// says under it which coins it holds, so that a player tracks the coins from weighing to weighing.
namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;

class CounterfeitCoinNumbersRunTest : public blindplay::BalanceRunTest {
protected:
    // The top coin of the first table stack that has one onto a pan.
    void OneCoinOnto(std::int32_t pan)
    {
        const auto stack =
            std::find_if(core->Places().begin(), core->Places().begin() + CFindTheCounterfeitCore::kTablePlaces,
                         [](const auto& s) { return !s.empty(); });
        ASSERT_NE(stack, core->Places().begin() + CFindTheCounterfeitCore::kTablePlaces);
        const Vector2 at = core->PlacePositions()[static_cast<std::size_t>(pan)];
        Drag(kBalanceCentre + stack->back()->Position(), kBalanceCentre + at + Vector2{0, 10});
        RunFrames(20);
    }
    bool ShowsWords(const std::wstring& words) const
    {
        return bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                        [&](const std::wstring& text) { return text == words; }));
    }
};

TEST_F(CounterfeitCoinNumbersRunTest, EachCoinBearsItsOwnNumberDrawnOnIt)
{
    blindplay::GameScreenSize(*engine);
    Open();
    std::set<std::wstring> numbers;
    for (const auto& stack : core->Places())
        for (const auto& coin : stack) {
            ASSERT_TRUE(coin->mark) << "a coin without a number";
            numbers.insert(coin->mark->GetText());
        }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(CFindTheCounterfeitCore::kCoinCount));
    // The top coin of each stack shows its number on the screen.
    const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    for (const auto& stack : core->Places())
        if (!stack.empty())
            EXPECT_THAT(check.CheckTextInside("coin number", Core::THolder<Core::CComponent>(stack.back()->mark)),
                        testing::IsEmpty());
}

TEST_F(CounterfeitCoinNumbersRunTest, AStackSaysWhichCoinsItHolds)
{
    blindplay::GameScreenSize(*engine);
    Open();
    for (int n = 0; n < 4; ++n)
        OneCoinOnto(CFindTheCounterfeitCore::kLeftPan);
    for (int n = 0; n < 4; ++n)
        OneCoinOnto(CFindTheCounterfeitCore::kRightPan);
    Pointer(20, 740, 2);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "counterfeit-numbers");
    for (const std::int32_t pan : {CFindTheCounterfeitCore::kLeftPan, CFindTheCounterfeitCore::kRightPan}) {
        const auto& stack = core->Places()[static_cast<std::size_t>(pan)];
        ASSERT_EQ(stack.size(), 4u);
        std::wstring list;
        for (const auto& coin : stack)
            list += (list.empty() ? L"" : L" ") + coin->mark->GetText();
        EXPECT_TRUE(ShowsWords(list)) << "the pan's coins are not listed under it";
    }
}

// The Weigh button stands above the scale's beam: the lines that tell of it say where it is.
TEST_F(CounterfeitCoinNumbersRunTest, TheLinesSayWhereTheWeighButtonIs)
{
    Open();
    const std::wstring button = Core::GetText(L"BtnMeasure", L"UI");
    ASSERT_NE(button, L"UI.BtnMeasure");
    for (const wchar_t* key : {L"findthecounterfeit_entry", L"findthecounterfeit_hint_0"}) {
        const std::wstring line = Core::GetText(key, L"TEXTS");
        EXPECT_NE(line.find(L"press " + button + L", above the scale"), std::wstring::npos)
            << "the line does not say where " << Core::NarrowCopy(button) << " is";
    }
}

} // namespace

// The counterfeit balance says in words, under its beam, which pan the last weighing found heavier
// (or that the pans balance), long after the pans have come back level, until a coin is picked up;
// and how many weighings are left. The words are drawn, readable and under nothing.
namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;
using blindplay::kMeasureAt;

class CounterfeitVerdictRunTest : public blindplay::BalanceRunTest {
protected:
    // One coin (the top one of a stack on the table) onto each pan, the left one of `leftWeight`.
    void LoadPans(std::int32_t leftWeight)
    {
        ASSERT_NO_FATAL_FAILURE(OneCoinOnEachPan([](auto&, int) {}));
        for (auto& stack : core->Places())
            for (auto& coin : stack)
                coin->weight = CFindTheCounterfeitCoin::kGenuine;
        core->Places()[12].front()->weight = leftWeight;
    }
    // The words under the beam, when they are drawn; empty otherwise.
    std::wstring Shown()
    {
        const auto label = core->Verdict();
        if (!label || !testsupport::PixelCheck::Shown(*label) || label->GetWorldAlpha() < 0.9f) return L"";
        return label->GetText();
    }
    static std::wstring Words(const wchar_t* id) { return Core::GetTextByKey(std::wstring(L"Texts.") + id); }
    static std::wstring Count(int n)
    {
        std::wstring count = Words(L"findthecounterfeit_count");
        count.replace(count.find(L"{0}"), 3, std::to_wstring(n));
        return count;
    }
};

struct VerdictCase {
    std::int32_t leftWeight;
    const wchar_t* said;
};

class CounterfeitVerdictCases : public CounterfeitVerdictRunTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(CounterfeitVerdictCases, TheOutcomeStaysInWordsUntilACoinIsPickedUp)
{
    Open();
    EXPECT_EQ(Shown(), Count(3));
    LoadPans(GetParam().leftWeight);
    Click(kMeasureAt.x, kMeasureAt.y);
    RunFrames(100); // five seconds: the pans are level and still again
    ASSERT_FALSE(core->IsBusy());
    const std::wstring said = Words(GetParam().said);
    ASSERT_FALSE(said.empty());
    EXPECT_NE(Shown().find(said), std::wstring::npos);
    EXPECT_NE(Shown().find(Count(2)), std::wstring::npos);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    const Core::THolder<Core::CComponent> label(core->Verdict());
    EXPECT_THAT(check.CheckTextInside("verdict", label), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("verdict", label), testing::IsEmpty());
    // A coin taken off a pan: the weighing no longer stands, the count does.
    const Vector2 coin = kBalanceCentre + core->Places()[12].front()->Position();
    Drag(coin, kBalanceCentre + core->PlacePositions()[13] + Vector2{0, 10});
    RunFrames(10);
    EXPECT_EQ(Shown(), Count(2));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CounterfeitVerdictCases,
                         testing::Values(VerdictCase{CFindTheCounterfeitCoin::kGenuine + 1, L"findthecounterfeit_left"},
                                         VerdictCase{CFindTheCounterfeitCoin::kGenuine - 1,
                                                     L"findthecounterfeit_right"},
                                         VerdictCase{CFindTheCounterfeitCoin::kGenuine, L"findthecounterfeit_level"}));

} // namespace

// The counterfeit table, read by sight: while a coin is held, the spots of the table where it may
// start a stack of its own show as pale discs (one lies where a coin has just been taken away to a
// pan); a coin laid on one stays there, and a coin let go off the table flies back with a line that
// says where coins may go.
namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;

constexpr wchar_t kRefused[] = L"Texts.findthecounterfeit_refused";
const Vector2 kOffTheTable{512, 240}; // by the beam's post, on no pan
constexpr float kBrighter = 25.0f;

class CounterfeitFreeSpotsRunTest : public blindplay::BalanceRunTest {
protected:
    Vector2 CoinAt(std::size_t place) const { return kBalanceCentre + core->Places()[place].back()->Position(); }
    // Pressed on the top coin of a place and carried to `to`, still held there.
    void Hold(std::size_t place, Vector2 to)
    {
        const Vector2 from = CoinAt(place);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 6; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
            Pointer(at.x, at.y, 1);
        }
    }
    void LetGo(Vector2 at)
    {
        Pointer(at.x, at.y, 1, false, true);
        RunFrames(30);
    }
    float Shown(const wchar_t* key) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(key));
    }
    static float Lift(const blindplay::ScreenPixels& a, const blindplay::ScreenPixels& b, Vector2 at)
    {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        return b.At(x, y).Brightness() - a.At(x, y).Brightness();
    }
};

TEST_F(CounterfeitFreeSpotsRunTest, FreeSpotsShowWhileACoinIsHeldAndAStrayCoinIsTold)
{
    blindplay::GameScreenSize(*engine);
    Open();
    // The first coin onto the left pan: its place on the table is free now.
    const Vector2 freed = CoinAt(0);
    Hold(0, kBalanceCentre + core->PlacePositions()[CFindTheCounterfeitCore::kLeftPan] + Vector2{0, 10});
    LetGo(kBalanceCentre + core->PlacePositions()[CFindTheCounterfeitCore::kLeftPan] + Vector2{0, 10});
    ASSERT_EQ(core->Places()[CFindTheCounterfeitCore::kLeftPan].size(), 1u);
    const blindplay::ScreenPixels bare(*engine, [&] { RunFrames(1); });
    // The second coin held off the table: a pale spot shows where the first lay.
    Hold(1, kOffTheTable);
    const blindplay::ScreenPixels held(*engine, [&] { RunFrames(1); });
    EXPECT_GT(Lift(bare, held, freed + Vector2{7, -3}), kBrighter) << "no free spot shows where a coin may be laid";
    // Let go there, it flies back, and a line says where coins may go.
    LetGo(kOffTheTable);
    EXPECT_EQ(core->Places()[1].size(), 1u) << "the stray coin did not fly back";
    EXPECT_NE(Core::GetTextByKey(kRefused), std::wstring(kRefused)) << "the line has no words";
    EXPECT_GT(Shown(kRefused), 0.9f) << "a coin flew back with no word";
    const blindplay::ScreenPixels after(*engine, [&] { RunFrames(1); });
    EXPECT_LT(std::abs(Lift(bare, after, freed + Vector2{7, -3})), 5.0f) << "the free spots stay once let go";
    // Laid on the free spot, it stays there, and the line goes.
    Hold(1, freed);
    LetGo(freed);
    EXPECT_TRUE(core->Places()[1].empty()) << "a coin laid on a free spot flew back";
    EXPECT_EQ(Shown(kRefused), 0.0f);
}

} // namespace

// Coins dropped one by one onto a pan of the counterfeit balance lie stacked a few pixels apart;
// the player counts them by the line under the pan, read on the screen, which follows each coin
// put on or taken off.
namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;

class CounterfeitPanCountRunTest : public blindplay::BalanceRunTest {
protected:
    // The top coin of the first table stack onto the left pan.
    void OneCoinOntoTheLeftPan()
    {
        const auto stack =
            std::find_if(core->Places().begin(), core->Places().begin() + CFindTheCounterfeitCore::kTablePlaces,
                         [](const auto& s) { return !s.empty(); });
        ASSERT_NE(stack, core->Places().begin() + CFindTheCounterfeitCore::kTablePlaces);
        const Vector2 pan = core->PlacePositions()[CFindTheCounterfeitCore::kLeftPan];
        Drag(kBalanceCentre + stack->back()->Position(), kBalanceCentre + pan + Vector2{0, 10});
        RunFrames(20);
    }
    float Shown(const std::wstring& words) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), words);
    }
    static std::wstring CountLine(int count)
    {
        std::wstring text = Core::GetTextByKey(L"Texts.findthecounterfeit_stack");
        const auto at = text.find(L"{0}");
        if (at != std::wstring::npos) text.replace(at, 3, std::to_wstring(count));
        return text;
    }
};

TEST_F(CounterfeitPanCountRunTest, ThePanTellsHowManyCoinsLieOnIt)
{
    blindplay::GameScreenSize(*engine);
    Open();
    ASSERT_NE(CountLine(4), L"Texts.findthecounterfeit_stack") << "no words written for a stack's count";
    for (int n = 1; n <= 4; ++n)
        OneCoinOntoTheLeftPan();
    ASSERT_EQ(core->Places()[CFindTheCounterfeitCore::kLeftPan].size(), 4u);
    EXPECT_GT(Shown(CountLine(4)), 0.5f) << "the four coins on the pan are not counted on the screen";
    const auto label = testsupport::PixelCheck::ShownLabel(
        Core::THolder<Core::CComponent>(Top()), [](const std::wstring& text) { return text == CountLine(4); });
    ASSERT_TRUE(label);
    Pointer(20, 740, 2);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckTextInside("pan count", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("pan count", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
    testsupport::SaveFramePngIfAsked(
        *engine, [&] { RunFrames(1); }, "counterfeit-pan-count");
    // One coin taken back off: the count follows.
    const Vector2 top = core->Places()[CFindTheCounterfeitCore::kLeftPan].back()->Position();
    Drag(kBalanceCentre + top, kBalanceCentre + Vector2{260, 150});
    RunFrames(20);
    EXPECT_GT(Shown(CountLine(3)), 0.5f);
    EXPECT_EQ(Shown(CountLine(4)), 0.0f);
}

} // namespace
