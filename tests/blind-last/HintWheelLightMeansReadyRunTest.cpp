// The hint wheel's amber light is the sign that a press gives the hint: it shows from the frame the
// hint is charged on, never over a wheel still charging (where a press does nothing), and a click on
// it at its first showing gives the hint. The charge itself keeps its half minute.
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/ShopperCard.h"
#include "game/scene/ShopperCardSlot.h"
#include "game/scene/ShopperCardsPanel.h"
#include "support/HintRunTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class HintWheelLightMeansReadyRunTest : public blindplay::HintRunTest {};

TEST_F(HintWheelLightMeansReadyRunTest, TheLightShowsOnlyOnceAPressGivesTheHint)
{
    Core::THolder<Screens::CGameScreen> level;
    // A third charged: the wipe passes the light on the way.
    ASSERT_NO_FATAL_FAILURE(EnterMailRoomSearch(20.0f, level));
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && !hint->IsCharged());
    const auto wheel = level->HudPart(L"HintButton")->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    const Core::Rect box = wheel->GetBounds();
    std::vector<Core::Vector2> lit;
    int samples = 0;
    while (!hint->IsCharged() && samples < 100) {
        ++samples;
        RunFrames(4);
        const float charge = hint->GetChargeSeconds();
        lit = LitPoints(box);
        if (hint->IsCharged()) break;
        EXPECT_LT(lit.size(), 20u) << "the light shows " << charge << " s into the charge, before the hint is ready";
        if (lit.size() >= 20u) {
            SavePngIfAsked("hint-light-too-early");
            break;
        }
    }
    ASSERT_TRUE(hint->IsCharged()) << "the hint did not charge";
    EXPECT_FLOAT_EQ(hint->GetChargeSeconds(), ISpy::CAdventureHintStrategy::kRechargeSeconds);
    ASSERT_GT(lit.size(), 100u) << "no light on the charged wheel";
    SavePngIfAsked("hint-light-ready");
    const Core::Vector2 middle = Middle(lit);
    ClickAt(middle);
    RunFrames(10);
    EXPECT_EQ(hint->GetHintState(), 2) << "a click on the light as it came gave no hint";
}

// Used, the hint's light goes with its charge and comes back only with a full one.
TEST_F(HintWheelLightMeansReadyRunTest, AUsedHintPutsTheLightOut)
{
    Core::THolder<Screens::CGameScreen> level;
    ASSERT_NO_FATAL_FAILURE(EnterMailRoomSearch(0.0f, level));
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->IsCharged());
    const auto wheel = level->HudPart(L"HintButton")->FindChild(L"Wheel");
    ASSERT_GT(LitPoints(wheel->GetBounds()).size(), 100u);
    ClickHintButton(*level);
    RunFrames(10);
    ASSERT_EQ(hint->GetHintState(), 2);
    // The pick spends the charge.
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*level);
    ASSERT_TRUE(inventory);
    for (const auto& slot : inventory->GetCardPanel()->GetSlots())
        if (const auto card = slot->GetCard(); card && card->GetLook() && !card->GetItems().empty()) {
            ClickAt(card->GetLook()->LocalToWorld({0, 0}));
            break;
        }
    RunFrames(60); // the wipe back in, and a few seconds of the new charge
    ASSERT_FALSE(hint->IsCharged());
    EXPECT_LT(LitPoints(wheel->GetBounds()).size(), 20u) << "the light stays after the hint was used";
}

} // namespace
