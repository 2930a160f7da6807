// A player who clicks on at a steady pace (a dialog paged every second) met chapter 1's first tutorial
// box only as it came in: a click while it faded in closed it unseen, and the next box came without
// "Don't show tutorials". Only a box drawn whole counts as seen now: the first box the player reads
// offers the row; for a new player made after another one too.
#include "core2/UI/CheckBox.h"
#include "game/scene/TutorialBox.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"
#include "support/CheatMode.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Core::THolder;

class FirstTutorialBoxSeenWholeRunTest : public gamescreentest::ScreenRunTest {
protected:
    // Chapter 1 played from the title by its cheat key.
    void PlayChapterOne()
    {
        Profile().pendingDialogId.clear();
        testsupport::SetCheatMode(true);
        Type(L"1");
        testsupport::SetCheatMode(false);
        ClickAt(kPlayX, kPlayY);
    }
    static THolder<ISpy::CTutorialCore> Box()
    {
        const auto room = TopAs<Screens::CGameScreen>();
        if (!room || !room->GetPlayer()) return nullptr;
        const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
        return tutorials ? tutorials->GetBox() : nullptr;
    }
    // Clicks once a second through the comics, the dialog and the boxes; the first box drawn whole
    // (its name, and whether its "Don't show" row shows).
    struct Met {
        std::wstring name;
        bool withRow = false;
    };
    Met ClickOnAtAPace()
    {
        Met met;
        for (int frame = 1; frame <= 900 && met.name.empty(); ++frame) {
            if (frame % 20 == 0)
                ClickAt(TopAs<Screens::CCutSceneScreen>() ? kSkipX : 512.0f,
                        TopAs<Screens::CCutSceneScreen>() ? kSkipY : 300.0f);
            else
                RunFrames(1);
            const THolder<ISpy::CTutorialCore> box = Box();
            if (box && box->IsVisible() && box->GetWorldAlpha() > 0.99f) {
                const auto check = box->GetBox()->GetDontShowCheckBox();
                met.name = box->name;
                met.withRow = check && check->IsVisible();
            }
        }
        return met;
    }
};

TEST_F(FirstTutorialBoxSeenWholeRunTest, TheFirstPlayersFirstBoxOffersDontShow)
{
    StartProgram();
    PlayChapterOne();
    const Met met = ClickOnAtAPace();
    ASSERT_FALSE(met.name.empty()) << "no box came in whole";
    EXPECT_TRUE(met.withRow) << "the first box seen, " << Core::WideToUtf8(met.name) << ", had no \"Don't show\"";
}

// The player list's New after a player who has met boxes: the new player's first box has the row.
TEST_F(FirstTutorialBoxSeenWholeRunTest, ANewPlayersFirstBoxOffersDontShow)
{
    StartProgram();
    State::ShownTutorial& seen = Core::InsertKeyed(Profile().shownTutorials, std::string("InventoryItem"));
    seen.shown = State::ShownTutorial::kBoxSeen;
    State::CProfileManager& profiles = State::CProfileManager::Instance();
    ASSERT_TRUE(profiles.CreateProfile(L"Second", false));
    ASSERT_TRUE(profiles.SelectProfile(L"Second", true));
    ASSERT_TRUE(Profile().shownTutorials.empty());
    PlayChapterOne();
    const Met met = ClickOnAtAPace();
    ASSERT_FALSE(met.name.empty()) << "no box came in whole";
    EXPECT_TRUE(met.withRow) << "the new player's first box, " << Core::WideToUtf8(met.name)
                             << ", had no \"Don't show\"";
}

} // namespace
