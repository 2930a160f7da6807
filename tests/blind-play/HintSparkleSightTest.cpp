// The hint's sparkle over the object it points at stands out of the placeholder pictures, light as
// they are: round the object, pixels take a strong red that they did not have before it played (a
// glowing white sparkle over a light picture only whitens it a little).
#include "SearchRun.h"
#include "blind-play/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class HintSparkleSightTest : public blindplay::SearchRun {
protected:
    static bool Red(const blindplay::Colour& c) { return c.r - std::max(c.g, c.b) > 90; }
    // The pixels round the bounds (grown by a margin) that turned a strong red.
    static int Changed(const blindplay::ScreenPixels& before, const blindplay::ScreenPixels& after,
                       const Core::Rect& bounds)
    {
        constexpr int kMargin = 30;
        int changed = 0;
        for (int y = static_cast<int>(bounds.top) - kMargin; y < static_cast<int>(bounds.bottom) + kMargin; ++y)
            for (int x = static_cast<int>(bounds.left) - kMargin; x < static_cast<int>(bounds.right) + kMargin; ++x) {
                const blindplay::Colour a = before.At(x, y), b = after.At(x, y);
                changed += !Red(a) && Red(b);
            }
        return changed;
    }

    // The hint pressed and its card of the pipe, the clock and the lamp clicked (the same kind of
    // thing every run): the pixels round the object pointed at that turn a strong red at most.
    void ExpectTheSparkleStandsOut(const Screen& level)
    {
        ASSERT_TRUE(PressChargedHint(*level));
        RunFrames(40); // the hint's box in
        const auto cards = Cards(*level);
        ASSERT_FALSE(cards.empty());
        auto picked = cards.front();
        for (const auto& c : cards)
            for (const auto& item : c->GetItems())
                if (item->GetObjectName() == "im_pipe") picked = c;
        const Core::Vector2 card = picked->GetLook()->LocalToWorld({0, 0});
        const blindplay::ScreenPixels before(*engine, [&] { RunFrames(1); });
        ClickAt(card);
        RunFrames(15);
        const std::optional<Core::Vector2> shown = EffectAt("Hint_HO");
        ASSERT_TRUE(shown);
        std::string pointed;
        for (const auto& item : picked->GetItems()) {
            const auto object = level->GetPlayer()->FindGameObject(item->GetObjectName());
            if (object && object->GetPosition() == *shown) pointed = item->GetObjectName();
        }
        ASSERT_FALSE(pointed.empty());
        const Core::Rect bounds = level->GetPlayer()->FindGameObject(pointed)->GetBounds();
        int most = 0;
        for (int frame = 0; frame < 6; ++frame) {
            const blindplay::ScreenPixels during(*engine, [&] { RunFrames(4); });
            most = std::max(most, Changed(before, during, bounds));
        }
        SavePngIfAsked("hint-sparkle");
        EXPECT_GE(most, 200) << "the sparkle over " << pointed << " hardly shows";
    }
};

TEST_F(HintSparkleSightTest, TheSparkleOverTheObjectStandsOut)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    ExpectTheSparkleStandsOut(level);
}

// The program closed and started again in the same process draws its effects as the first start did.
TEST_F(HintSparkleSightTest, TheSparkleStandsOutAfterAStartAgain)
{
    ASSERT_TRUE(EnterSearch());
    const auto level = RestartIntoSearch();
    ASSERT_TRUE(level);
    ExpectTheSparkleStandsOut(level);
}

} // namespace
