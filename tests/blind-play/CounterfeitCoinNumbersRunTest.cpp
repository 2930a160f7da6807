// The counterfeit's coins can be told apart: each bears its own number, drawn on it, and a stack
// says under it which coins it holds, so that a player tracks the coins from weighing to weighing.
#include "ScreenPixels.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "blind-play/DemoBoards.h"
#include "support/BoardLooks.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

using namespace Minigames;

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
