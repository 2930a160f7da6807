#pragma once
// The numbers the counterfeit puzzle's coins bear, kept with its board. The board's record has no
// field for them, but the x and y of its two pans are never read (the pans lie where the balance
// has them): those four whole numbers keep three figures of base 13 each, the numbers of the first
// eleven coins in place order (bottom first), the twelfth's being the one left over, and last the
// weighings left plus one, kept for a solved board only. A figure 0 keeps nothing.
#include "state/Records.h"
#include <cstdint>
#include <optional>
#include <vector>

namespace Minigames {

class CCounterfeitKeptNumbers {
public:
    static constexpr std::int32_t kCoins = 12;

    // `numbers`: of the coins on the board in place order; `weighingsLeft` below 0 keeps none.
    static void Keep(State::FindTheCounterfeitLevelState& level, const std::vector<std::int32_t>& numbers,
                     std::int32_t weighingsLeft);
    // The numbers of the `coins` coins on the board in place order; none when the record keeps no
    // such set (not kept, or kept for another board).
    static std::optional<std::vector<std::int32_t>> Numbers(const State::FindTheCounterfeitLevelState& level,
                                                            std::int32_t coins);
    // The number none of `numbers` bears (the coin in the cup), or 0.
    static std::int32_t Missing(const std::vector<std::int32_t>& numbers);
    // The weighings left kept with a solved board, or none.
    static std::optional<std::int32_t> WeighingsLeft(const State::FindTheCounterfeitLevelState& level);

private:
    static std::vector<std::int32_t> Figures(const State::FindTheCounterfeitLevelState& level);
};

} // namespace Minigames
