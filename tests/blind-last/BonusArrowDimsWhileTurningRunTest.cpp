// Quick clicks on the bonus screen's arrow: a click during a page's cross-fade turns no page, and
// the arrows say so, dimmed until the turn is over; a click after it turns the next page.
#include "core2/Sprite.h"
#include "game/screens/BonusScreen.h"
#include "support/GameRunKit.h"
#include "support/ScreenPixels.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Screens::CBonusScreen;

class BonusArrowDimsWhileTurningRunTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
    }
    THolder<CBonusScreen> OpenBonus()
    {
        const THolder<Screens::CMainMenuScreen> menu = WaitFor<Screens::CMainMenuScreen>();
        if (!menu) return nullptr;
        const auto button = menu->GetRole<Core::CComponent>(L"ButtonBonus");
        if (!button) return nullptr;
        ClickAt(button->LocalToWorld({0, 0}));
        const THolder<CBonusScreen> bonus = WaitFor<CBonusScreen>();
        RunFrames(12);
        return bonus;
    }
    // Share of the arrow picture's pixels that are bright and strongly coloured, in a frame drawn now.
    float BrightShare(const THolder<Core::UI::CButton>& button)
    {
        THolder<Core::CComponent> arrow;
        for (const auto& child : button->GetChildren())
            if (Core::DynamicCast<Core::CSprite>(child)) arrow = child;
        if (!arrow) return -1.0f;
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        const Core::Rect box = arrow->GetBounds();
        int all = 0, bright = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all) {
                const blindplay::Colour c = frame.At(x, y);
                bright += c.Brightness() > 140 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90;
            }
        return all ? static_cast<float>(bright) / static_cast<float>(all) : 0.0f;
    }
};

TEST_F(BonusArrowDimsWhileTurningRunTest, TheArrowsDimWhileAPageTurnsAndLightAgainAfter)
{
    StartSeasonedPlayer();
    const THolder<CBonusScreen> bonus = OpenBonus();
    ASSERT_TRUE(bonus);
    const auto next = bonus->GetNextArrow();
    ASSERT_TRUE(next);
    ClickAt(next->LocalToWorld({0, 0}));
    ASSERT_TRUE(RunUntil([&] { return bonus->GetRunningActions().empty(); }, 100));
    RunFrames(2);
    ASSERT_EQ(bonus->GetIndex(), 1);
    const float lit = BrightShare(next);
    ASSERT_GE(lit, 0.15f) << "the arrow does not read as live between turns";

    // One click starts a turn; while it runs the arrows look and act dead.
    ClickAt(next->LocalToWorld({0, 0}));
    ASSERT_FALSE(bonus->GetRunningActions().empty()) << "the click started no turn";
    EXPECT_EQ(bonus->GetIndex(), 2);
    for (const auto& arrow : {next, bonus->GetPreviousArrow()}) {
        const float turning = BrightShare(arrow);
        EXPECT_LT(turning, lit * 0.5f) << "an arrow looks live while the page turns (" << turning << " of " << lit
                                       << ")";
    }
    ClickAt(next->LocalToWorld({0, 0}));
    EXPECT_EQ(bonus->GetIndex(), 2) << "a click during the turn moved the index";

    // Once the turn is over the arrows light again and the next click turns the next page.
    ASSERT_TRUE(RunUntil([&] { return bonus->GetRunningActions().empty(); }, 100));
    RunFrames(2);
    EXPECT_GE(BrightShare(next), lit * 0.9f) << "the arrow stays dim after the turn";
    EXPECT_GE(BrightShare(bonus->GetPreviousArrow()), 0.15f);
    ClickAt(next->LocalToWorld({0, 0}));
    EXPECT_EQ(bonus->GetIndex(), 3) << "a click after the turn was dropped";
}

} // namespace
