// The counter on the card of an item gathered in pieces ("2/3": found of those the game needs) is
// read on its card in the raised row: its letters stand well apart from what is drawn behind them.
#include "blind-play/ScreenPixels.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryItem.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/ScreenValueData.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

class CoinCounterContrastRunTest : public gamescreentest::ScreenRunTest {};

// The relative luminance's contrast ratio of two brightnesses (0-255).
float ContrastRatio(float a, float b)
{
    const float la = a / 255.0f + 0.05f, lb = b / 255.0f + 0.05f;
    return std::max(la, lb) / std::min(la, lb);
}

TEST_F(CoinCounterContrastRunTest, TheCountersLettersStandOutOnTheCard)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    for (int piece = 0; piece < 2; ++piece) {
        room->GetPlayer()->SendValue(ISpy::ItemToInventory, ISpy::CScreenValueData("coin"));
        RunFrames(120);
    }
    Pointer(512, 762, 40); // rests on the screen's foot: the row rises
    const auto row = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(row && row->GetController());
    const auto coin = row->GetController()->FindItem("coin");
    ASSERT_TRUE(coin && coin->GetCounterLabel());
    const auto label = coin->GetCounterLabel();
    ASSERT_EQ(label->GetText(), L"2/3");
    const blindplay::ScreenPixels shown(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("coin-counter");
    label->SetText(L"");
    const blindplay::ScreenPixels behind(*engine, [&] { RunFrames(1); });
    label->SetText(L"2/3");
    // The letters' pixels: those the words change, each set against the same pixel without them; the
    // strongest quarter, the strokes' cores, as the thin letters' soft edges blend into the card.
    std::vector<std::pair<float, float>> letters; // brightness with the words, without them
    for (int y = 600; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const blindplay::Colour with = shown.At(x, y), without = behind.At(x, y);
            if (std::abs(with.r - without.r) + std::abs(with.g - without.g) + std::abs(with.b - without.b) < 40)
                continue;
            letters.emplace_back(with.Brightness(), without.Brightness());
        }
    ASSERT_GT(letters.size(), 20u) << "the counter draws nothing";
    std::sort(letters.begin(), letters.end(),
              [](const auto& a, const auto& b) { return std::abs(a.first - a.second) > std::abs(b.first - b.second); });
    const std::size_t cores = letters.size() / 4;
    float ink = 0, back = 0;
    for (std::size_t i = 0; i < cores; ++i)
        ink += letters[i].first, back += letters[i].second;
    ink /= static_cast<float>(cores), back /= static_cast<float>(cores);
    EXPECT_GE(ContrastRatio(ink, back), 3.0f)
        << "the counter's letters (brightness " << ink << ") stand on brightness " << back;
}

} // namespace
