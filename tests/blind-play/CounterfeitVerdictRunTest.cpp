// The counterfeit balance says in words, under its beam, which pan the last weighing found heavier
// (or that the pans balance), long after the pans have come back level, until a coin is picked up;
// and how many weighings are left. The words are drawn, readable and under nothing.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "blind-play/DemoBoards.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using namespace Minigames;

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
