// The campaign run's way through the counterfeit coin: for every coin of twelve, lighter and
// heavier, three weighings on a balance that shows only which pan sinks name that coin.
#include "support/CampaignScales.h"
#include <gtest/gtest.h>

namespace {

TEST(CampaignScales, ThreeWeighingsFindEveryOddCoinLightOrHeavy)
{
    for (std::size_t odd = 0; odd < 12; ++odd)
        for (const int weight : {19, 21}) {
            int weighings = 0;
            const auto weigh = [&](const std::vector<std::size_t>& left, const std::vector<std::size_t>& right) {
                ++weighings;
                EXPECT_EQ(left.size(), right.size()) << "a weighing of unequal counts tells nothing";
                const auto sum = [&](const std::vector<std::size_t>& pan) {
                    int total = 0;
                    for (std::size_t coin : pan)
                        total += coin == odd ? weight : 20;
                    return total;
                };
                return sum(left) > sum(right) ? 1 : sum(left) < sum(right) ? -1 : 0;
            };
            EXPECT_EQ(campaigntest::OddCoin(weigh), odd) << "weight " << weight;
            EXPECT_LE(weighings, 3) << "coin " << odd << ", weight " << weight;
        }
}

} // namespace
