// The first tutorial box a player meets, the one that comes as a taken key flies into the row, keeps
// still once in sight while the row goes down beneath it: a click on its "Don't show" check box where
// the player saw it drawn a moment before ticks it (tutorials off) and leaves the box up.
#include "core2/UI/CheckBox.h"
#include "game/scene/AnimController.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/TutorialBox.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

class TutorialCheckBoxStillRunTest : public gamescreentest::ScreenRunTest {
protected:
    static Core::Vector2 Middle(const Core::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

TEST_F(TutorialCheckBoxStillRunTest, TheCheckBoxTakesTheClickWhereItWasSeenAsTheRowGoesDown)
{
    const auto room = PlayRoom("ForecastleWellDeck", 4);
    ASSERT_TRUE(room);
    Settle();
    State::CProfileManager::Current().shownTutorials.clear(); // a new player: the first box offers the check box
    ASSERT_EQ(State::CProfileManager::Current().showTutorials, 1);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(tutorials && inventory);
    const auto key = room->GetPlayer()->FindGameObject("it_mailslotkey");
    ASSERT_TRUE(key);
    ClickAt(Middle(key->GetBounds()));
    Pointer(330, 470, 1); // off the key, as the tester's pointer was

    // The box in sight, the row going down under it: where the check box is drawn at that frame.
    const auto roller = inventory->GetRoller();
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto box = tutorials->GetBox();
            return box && box->GetWorldAlpha() > 0.3f && roller->IsClosing();
        },
        300))
        << "the row did not go down while the box was in sight";
    const THolder<ISpy::CTutorialCore> box = tutorials->GetBox();
    const auto check = box->GetBox()->GetDontShowCheckBox();
    ASSERT_TRUE(check && check->IsVisible()) << "the first box offers no check box";
    const Core::Vector2 seen = Middle(check->GetBounds());

    // A player's hand comes a few frames after the eye.
    Pointer(seen.x, seen.y, 6);
    Pointer(seen.x, seen.y, 1, true);
    Pointer(seen.x, seen.y, 2, false, true);
    RunFrames(30);
    SavePngIfAsked("tutorial-check-box-ticked");
    EXPECT_EQ(tutorials->GetBox(), box) << "the click on the check box where it was seen closed the box";
    EXPECT_EQ(State::CProfileManager::Current().showTutorials, 0) << "the click did not tick the check box";
    const Core::Vector2 now = Middle(check->GetBounds());
    EXPECT_NEAR(now.y, seen.y, 1.0f) << "the check box moved after it was in sight";
}

} // namespace
