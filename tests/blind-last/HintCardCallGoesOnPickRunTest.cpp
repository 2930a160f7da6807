// In a search the charged hint asks for a card in a line ("Which one? Click a name on a task
// card..."): once a card is picked the line has been answered and goes at once, rather than
// standing seconds longer over the sparkle it asked for.
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/ShopperCard.h"
#include "game/scene/ShopperCardSlot.h"
#include "game/scene/ShopperCardsPanel.h"
#include "support/RemarkRunTest.h"

#include <gtest/gtest.h>

namespace {

class HintCardCallGoesOnPickRunTest : public blindplay::RemarkRunTest {
protected:
    // The middle of the first card that still lists things.
    static Core::Vector2 FirstCard(const Screens::CGameScreen& level)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(level);
        for (const auto& slot : inventory->GetCardPanel()->GetSlots())
            if (const auto card = slot->GetCard(); card && card->GetLook() && !card->GetItems().empty())
                return card->GetLook()->LocalToWorld({0, 0});
        return {-1, -1};
    }
};

TEST_F(HintCardCallGoesOnPickRunTest, ThePickTakesTheLineAway)
{
    StartSeasonedPlayer();
    Profile().location = "MailRoom_HO";
    Profile().chapter = 4;
    Profile().hintRecharge = 0.0f;
    Profile().shownTutorials["ChooseAnItem"].shown = 1;
    const auto level = PressPlay();
    ASSERT_TRUE(level && level->GetPlayer());
    PressThroughRoomDialogs(*level);
    RunFrames(10);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->IsCharged());
    const std::wstring asked = Core::GetTextByKey(L"Texts.hint_pick_a_card");
    ClickAt(level->HudPart(L"HintButton")->FindChild(L"HitBox")->LocalToWorld({0, 0}));
    RunFrames(20);
    ASSERT_EQ(Said(*level), asked);
    const Core::Vector2 card = FirstCard(*level);
    ASSERT_GT(card.x, 0.0f) << "no card lists anything";
    ClickAt(card);
    ASSERT_EQ(hint->GetHintState(), 0) << "the card was not taken as the pick";
    RunFrames(10); // half a second: the bubble has faded out
    SavePngIfAsked("hint-card-call-after-pick");
    EXPECT_NE(Said(*level), asked) << "the call for a card still shows after the pick";
}

// A newer remark that took the line's place is no call for a card: the pick leaves it.
TEST_F(HintCardCallGoesOnPickRunTest, APickLeavesANewerRemark)
{
    StartSeasonedPlayer();
    Profile().location = "MailRoom_HO";
    Profile().chapter = 4;
    Profile().hintRecharge = 0.0f;
    Profile().shownTutorials["ChooseAnItem"].shown = 1;
    const auto level = PressPlay();
    ASSERT_TRUE(level && level->GetPlayer());
    PressThroughRoomDialogs(*level);
    RunFrames(10);
    ClickAt(level->HudPart(L"HintButton")->FindChild(L"HitBox")->LocalToWorld({0, 0}));
    RunFrames(20);
    level->GetPlayer()->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string("incorrectspot")));
    RunFrames(20);
    const std::wstring newer = Core::GetTextByKey(L"Texts.incorrectspot");
    ASSERT_EQ(Said(*level), newer);
    ClickAt(FirstCard(*level));
    RunFrames(10);
    EXPECT_EQ(Said(*level), newer);
}

} // namespace
