// The trunk lock's Skip, pressed with a coin on the disc or none: "Solved!" shows over a lock that
// reads open, four coins of one kind on the left and four of one kind on the right, while the places
// the lock keeps (and stores) stay as the player left them.
#include "core2/TextTable.h"
#include "support/ShownWords.h"
#include "support/TrunkLockRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Minigames::CTrunkLockPuzzleCore;

namespace {

constexpr std::int32_t kPlaces = CTrunkLockPuzzleCore::kPlaces;

bool Near(const Core::Vector2& a, const Core::Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1.0f; }

class TrunkSkipShowsOpenedRunTest : public blindplay::TrunkLockRun, public testing::WithParamInterface<bool> {
protected:
    // Each place's coin kind as drawn there (the coin whose picture stands on it), "." for none.
    std::string Drawn() const
    {
        std::string drawn;
        for (std::int32_t k = 0; k < kPlaces; ++k) {
            char kind = '.';
            for (const auto& coin : core->Coins())
                if (coin && Near(coin->Position(), CTrunkLockPuzzleCore::PlacePosition(k)))
                    kind = static_cast<char>('0' + coin->kind);
            drawn += kind;
        }
        return drawn;
    }
    static bool ReadsOpen(const std::string& drawn)
    {
        const auto same = [&](std::size_t first) {
            return drawn[first] != '.' && drawn.substr(first, 4) == std::string(4, drawn[first]);
        };
        return drawn.size() == static_cast<std::size_t>(kPlaces) && same(1) && same(6);
    }
};

TEST_P(TrunkSkipShowsOpenedRunTest, SolvedStandsOverAnOpenLock)
{
    const bool coinOnDisc = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open("trunklockpuzzle-devdone-1"));
    const std::string start = Board();
    ASSERT_FALSE(ReadsOpen(Drawn())) << start;
    if (coinOnDisc) {
        const auto free = static_cast<std::int32_t>(start.find('.'));
        const std::int32_t lifted = (free + 1) % kPlaces;
        ClickPair(lifted == 0 ? kPlaces : lifted);
        ASSERT_TRUE(core->Carrying()) << "nothing was lifted from " << start;
    }
    ASSERT_NO_FATAL_FAILURE(PressSkip());
    EXPECT_GT(testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetText(L"WinAnim", L"UI")),
              0.0f)
        << "no \"Solved!\" after the skip";
    EXPECT_TRUE(ReadsOpen(Drawn())) << "\"Solved!\" over a lock drawn as " << Drawn();
    EXPECT_EQ(Board(), start) << "the lock's places changed under the skip";
}

INSTANTIATE_TEST_SUITE_P(Disc, TrunkSkipShowsOpenedRunTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "CoinOnIt" : "Empty"); });

} // namespace
