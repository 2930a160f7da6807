// A coin pair let go off the row (in the board's empty middle, away from every place) goes home,
// and its line names that reason, as the guide tells it, not the line of a free place without a
// free neighbour or of a coin.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "support/DemoBoards.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <string>

using Core::Vector2;
using Minigames::CCoinPuzzleCore;

namespace {

struct OffRowCase {
    const char* name;
    const char* startText;
    Vector2 dropAt; // well inside the arc, away from every place
};

class CoinRowOffTheRowLineRunTest : public blindplay::CoinRowRunTest, public testing::WithParamInterface<OffRowCase> {
protected:
    Vector2 Place(std::int32_t k) const
    {
        return core->LocalToWorld(core->SlotPositions()[static_cast<std::size_t>(k)]);
    }
    // The first coin with a coin beside it on its right: a pair a press can take.
    std::int32_t FirstPair() const
    {
        const auto& contents = core->SlotContents();
        for (std::size_t k = 0; k + 1 < contents.size(); ++k)
            if (contents[k] != CCoinPuzzleCore::kEmpty && contents[k + 1] != CCoinPuzzleCore::kEmpty)
                return static_cast<std::int32_t>(k);
        return -1;
    }
};

TEST_P(CoinRowOffTheRowLineRunTest, ThePairLetGoOffTheRowIsToldSo)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, GetParam().startText, 120));
    const std::int32_t pressed = FirstPair();
    ASSERT_GE(pressed, 0);
    const Vector2 from = Place(pressed) + (Place(pressed + 1) - Place(pressed)) * 0.05f;
    CarryPair(from, GetParam().dropAt);
    RunFrames(10);
    ASSERT_EQ(core->Refusals(), 1) << "the pair let go off the row was not sent home";
    ASSERT_TRUE(core->RefusalLine());
    const std::wstring line = core->RefusalLine()->GetText();
    EXPECT_EQ(line, Core::GetTextByKey(L"Texts.coinpuzzle_refused_off"));
    EXPECT_NE(line.find(L"off the row"), std::wstring::npos) << "the line does not say the pair was off the row";
    for (const wchar_t* other : {L"Texts.coinpuzzle_refused_coin", L"Texts.coinpuzzle_refused_lone"})
        EXPECT_NE(line, Core::GetTextByKey(other));
}

INSTANTIATE_TEST_SUITE_P(Levels, CoinRowOffTheRowLineRunTest,
                         testing::Values(OffRowCase{"LevelZeroMiddle", "coinpuzzle-devdone-0", {500, 450}},
                                         OffRowCase{"LevelOneMiddle", "coinpuzzle-devdone-1", {500, 450}},
                                         OffRowCase{"LevelOneUnderTheTop", "coinpuzzle-devdone-1", {620, 380}}),
                         [](const testing::TestParamInfo<OffRowCase>& info) { return std::string(info.param.name); });

} // namespace
