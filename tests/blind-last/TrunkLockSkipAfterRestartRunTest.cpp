// The trunk lock closed with a coin on its disc and started again: Skip puts the coin back into the
// place it was lifted from, as it does without the restart, not into another free place.
#include "app/Application.h"
#include "core2/TextTable.h"
#include "state/GameData.h"
#include "support/TrunkLockRun.h"

#include <gtest/gtest.h>

#include <string>

using Core::Vector2;
using Minigames::CTrunkLockPuzzleCore;

namespace {

constexpr char kRestartedLevel[] = "trunklockpuzzle-devdone-1";

struct LiftCase {
    const char* name;
    std::int32_t fromFree; // the lifted place: this many places on from the free one (1 or -1)
};

const LiftCase kLifts[] = {
    {"CoinAfterTheFreePlace", 1},   // pair (free + 1, free): the coin rides in the disc's first spot
    {"CoinBeforeTheFreePlace", -1}, // pair (free, free - 1): the coin rides in the second spot
};

class TrunkLockSkipAfterRestartRunTest : public blindplay::TrunkLockRun, public testing::WithParamInterface<LiftCase> {
protected:
    // The window closed and the program started again over the same data folder.
    void Restart()
    {
        core = nullptr;
        Application::Instance().Shutdown();
        m_started = false;
        State::CGameData::Instance() = State::CGameData{};
        Core::GetTextTable().Clear();
        StartEngine(testsupport::kDemoContent);
        engine->SetDrawPixels(false);
    }
};

TEST_P(TrunkLockSkipAfterRestartRunTest, SkipPutsTheCoinBackWhereItWasLifted)
{
    constexpr std::int32_t kPlaces = CTrunkLockPuzzleCore::kPlaces;
    ASSERT_NO_FATAL_FAILURE(Open(kRestartedLevel));
    const std::string start = Board();
    const auto free = static_cast<std::int32_t>(start.find('.'));
    ASSERT_GE(free, 0) << start;
    const std::int32_t lifted = (free + GetParam().fromFree + kPlaces) % kPlaces;
    // Pair i holds places i mod 10 and i - 1.
    ClickPair(GetParam().fromFree > 0 ? lifted == 0 ? kPlaces : lifted : free == 0 ? kPlaces : free);
    ASSERT_TRUE(core->Carrying()) << "nothing was lifted from " << start;
    ASSERT_FALSE(core->Places()[static_cast<std::size_t>(lifted)]) << "place " << lifted << " was not lifted";

    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NO_FATAL_FAILURE(Open(kRestartedLevel));
    ASSERT_TRUE(core->Carrying()) << "the coin on the disc was not kept across the restart";
    ASSERT_NO_FATAL_FAILURE(PressSkip());
    EXPECT_FALSE(core->Carrying());
    EXPECT_EQ(Board(), start) << "the coin did not go back to place " << lifted;
}

INSTANTIATE_TEST_SUITE_P(Lifts, TrunkLockSkipAfterRestartRunTest, testing::ValuesIn(kLifts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
