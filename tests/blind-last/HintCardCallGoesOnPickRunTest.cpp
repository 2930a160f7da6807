// In a search the charged hint asks for a card in a line ("Which one? Click a name on a task
// card..."): once a card is picked the line has been answered and goes at once, rather than
// standing seconds longer over the sparkle it asked for.
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "support/HintRunTest.h"

#include <gtest/gtest.h>

namespace {

class HintCardCallGoesOnPickRunTest : public blindplay::HintRunTest {};

TEST_F(HintCardCallGoesOnPickRunTest, ThePickTakesTheLineAway)
{
    Core::THolder<Screens::CGameScreen> level;
    ASSERT_NO_FATAL_FAILURE(EnterMailRoomSearch(0.0f, level));
    RunFrames(10);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->IsCharged());
    const std::wstring asked = Core::GetTextByKey(L"Texts.hint_pick_a_card");
    ClickHintButton(*level);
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
    Core::THolder<Screens::CGameScreen> level;
    ASSERT_NO_FATAL_FAILURE(EnterMailRoomSearch(0.0f, level));
    RunFrames(10);
    ClickHintButton(*level);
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
