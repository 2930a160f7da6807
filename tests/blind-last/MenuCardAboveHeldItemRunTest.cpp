// An item in hand follows the pointer as its card. Escape opens the in-game menu over the room with
// the item still in hand: the menu is drawn above the card, so that its check boxes' words show
// whole wherever the pointer goes, and the card is back on the pointer once the menu closes.
#include "core2/Label.h"
#include "game/screens/MenuScreen.h"
#include "game/scene/InventoryStrategy.h"
#include "platform/EngineKeys.h"
#include "support/HintRunTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class MenuCardAboveHeldItemRunTest : public blindplay::HintRunTest {
protected:
    // The pixels of the box in the next frame drawn in the card's pale yellow-green ground: light,
    // bluer than the menu's yellow words, greener than its white ones.
    int CardPixels(const Core::Rect& box)
    {
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int pale = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const blindplay::Colour c = frame.At(x, y);
                pale += c.Brightness() > 180 && c.b > 120 && c.g - c.b > 30 ? 1 : 0;
            }
        return pale;
    }
    static void ShownLabels(const Core::THolder<Core::CComponent>& part, std::vector<Core::THolder<Core::CLabel>>& out)
    {
        if (!part || !part->IsVisible()) return;
        if (const auto label = Core::DynamicCast<Core::CLabel>(part)) {
            if (!label->GetText().empty() && label->GetWorldAlpha() > 0.5f) out.push_back(label);
            return;
        }
        if (const auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                ShownLabels(child, out);
    }
};

TEST_F(MenuCardAboveHeldItemRunTest, TheMenusWordsShowOverTheCardInHand)
{
    Core::THolder<Screens::CGameScreen> room;
    ASSERT_NO_FATAL_FAILURE(EnterProfessorsRoomPastHelp(
        [&] {
            auto& held = Profile().inventory["crowbar"];
            held.name = "crowbar";
            held.count = 1;
        },
        room));
    RunFrames(10);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    Pointer(300, 760, 20); // the row rises
    const Core::Vector2 item = inventory->GetController()->FindItem("crowbar")->LocalToWorld({0, 0});
    Pointer(item.x, item.y, 4);
    ClickAt(item);
    Pointer(512, 300, 10);
    ASSERT_EQ(room->GetPlayer()->GetHeldItem(), "crowbar");

    const int cardAlone = CardPixels(Core::Rect{462, 562, 250, 350});
    ASSERT_GT(cardAlone, 500) << "the card in hand does not show on the pointer";

    PressKey(KeyEscape);
    const auto menu = WaitFor<Screens::CMenuScreen>();
    ASSERT_TRUE(menu) << "Escape did not open the menu";
    RunFrames(20);
    std::vector<Core::THolder<Core::CLabel>> labels;
    ShownLabels(Core::THolder<Core::CComponent>(menu), labels);
    ASSERT_GE(labels.size(), 3u);
    for (const auto& label : labels)
        EXPECT_LT(CardPixels(label->GetBounds()), 200) << Core::WideToUtf8(label->GetText()) << " lies under the card";
    for (const auto& label : labels) {
        // Wherever the pointer goes on the menu (the pointer itself takes a few pixels).
        const Core::Vector2 middle = label->LocalToWorld({0, 0});
        Pointer(middle.x, middle.y, 2);
        EXPECT_LT(CardPixels(label->GetBounds()), 200) << Core::WideToUtf8(label->GetText()) << " lies under the card";
    }
    SavePngIfAsked("menu-over-card");
    PressKey(KeyEscape); // Resume
    ASSERT_TRUE(RunUntil([] { return !TopAs<Screens::CMenuScreen>(); }, 100));
    Pointer(512, 300, 10);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "crowbar") << "the menu dropped the item in hand";
    EXPECT_GT(CardPixels(Core::Rect{462, 562, 250, 350}), 500) << "the card did not come back on the pointer";
}

} // namespace
