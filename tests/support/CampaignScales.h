#pragma once
// The twelve-coin riddle as a player solves it on the balance: which coin of twelve is the odd one
// (lighter or heavier, not known which), found in three weighings. `weigh` puts the coins of the
// two lists (numbered 0 to 11) on the left and the right pan and tells what the player sees: +1
// when the left pan sinks, -1 when the right one does, 0 when they hang level.
#include <cstddef>
#include <functional>
#include <vector>

namespace campaigntest {

using Weighing = std::function<int(const std::vector<std::size_t>& left, const std::vector<std::size_t>& right)>;

inline std::size_t OddCoin(const Weighing& weigh)
{
    // Four against four: level, the odd coin is among 8-11 and 0-7 are good.
    if (const int s = weigh({0, 1, 2, 3}, {4, 5, 6, 7}); s == 0) {
        if (const int t = weigh({8, 9, 10}, {0, 1, 2}); t == 0)
            return 11;
        else if (const int u = weigh({8}, {9}); u == 0)
            return 10;
        else
            return u == t ? 8 : 9;
    } else if (const int t = weigh({0, 1, 4}, {2, 5, 8}); t == 0) {
        // 3 on the side of s, or 6 or 7 on the other.
        const int u = weigh({6}, {7});
        return u == 0 ? 3 : u == s ? 7 : 6;
    } else if (t == s) {
        // 0 or 1 on the side of s, or 5 on the other.
        const int u = weigh({0}, {1});
        return u == 0 ? 5 : u == s ? 0 : 1;
    } else {
        // 2 on the side of s, or 4 on the other; 8 is good.
        return weigh({2}, {8}) == 0 ? 4 : 2;
    }
}

} // namespace campaigntest
