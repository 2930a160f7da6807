// The hint that points at an item of the row makes the item pulse for a moment only, and a slight
// change of size is hard to see beside other items: a bright frame round the item while the row
// is up shows which one is meant.
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/AnimController.h"
#include "game/scene/InventoryStrategy.h"
#include "support/HintRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class HintedItemFramedInRowRunTest : public blindplay::HintRunTest {
protected:
    // Pixels over the item and just round it lit near white: the frame and light added over it. The
    // row's own colours and an unmarked item's card are far from white.
    static int WhiteOver(const blindplay::ScreenPixels& frame, const Core::Rect& box)
    {
        constexpr int kBand = 10;
        constexpr float kNearWhite = 230.0f;
        int white = 0;
        for (int y = static_cast<int>(box.top) - kBand; y < static_cast<int>(box.bottom) + kBand; ++y)
            for (int x = static_cast<int>(box.left) - kBand; x < static_cast<int>(box.right) + kBand; ++x) {
                const blindplay::Colour c = frame.At(x, y);
                if (c.r > kNearWhite && c.g > kNearWhite && c.b > kNearWhite) ++white;
            }
        return white;
    }
};

TEST_F(HintedItemFramedInRowRunTest, TheHintedItemStandsOutInTheRaisedRow)
{
    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CInventoryStrategy> inventory;
    ASSERT_NO_FATAL_FAILURE(ProfessorsRoomWithTheKeyInTheRow(room, inventory));
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
    ASSERT_TRUE(hint && hint->IsCharged());

    ClickHintButton(*room);
    RunFrames(20);
    ASSERT_TRUE(inventory->GetRoller()->IsLocked()) << "the row did not rise for the hint";
    const auto key = inventory->GetController()->FindItem("key");
    ASSERT_TRUE(key);
    const Core::Rect box = key->GetBounds();
    const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("hinted-item-framed");
    const int half = static_cast<int>((box.right - box.left) * (box.bottom - box.top) / 2);
    EXPECT_GT(WhiteOver(frame, box), half) << "nothing round the hinted key marks it out in the row";
}

} // namespace
