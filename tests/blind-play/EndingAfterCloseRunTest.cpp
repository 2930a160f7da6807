// The program closed while the last cut scene plays (the screwdriver already spent on the wireless
// set, the set closed) and started again: Play brings the ending back, and its end leads to the
// credits and a completed game, instead of a room where nothing is left to do.
#include "CreditsRun.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"

#include <gtest/gtest.h>

namespace {

using Screens::CCreditsScreen;
using Screens::CCutSceneScreen;

constexpr const char* kTheEnd = "CutScene0607"; // the cut scene that ends the game

class EndingAfterCloseRunTest : public blindplay::CreditsRun, public testing::WithParamInterface<int> {
protected:
    // Chapter 6's wireless room with the set open to the screwdriver, which is in the row.
    Core::THolder<Screens::CGameScreen> WirelessRoomWithScrewdriver()
    {
        StartSeasonedPlayer();
        Profile().location = "WirelessRoom";
        Profile().chapter = 6;
        Profile().inventory["screwdriver"].count = 1;
        State::ObjectState& set = Profile().scenes["WirelessRoom_6"].objects["it_wireless"];
        set.present = set.enabled = 1;
        const auto room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        return room;
    }
    // The screwdriver taken from the row and used on the set; the cut scene's screen once on top.
    Core::THolder<CCutSceneScreen> UseScrewdriverOnTheSet(const Screens::CGameScreen& room)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
        if (!inventory) return {};
        const auto held = inventory->GetController()->FindItem("screwdriver");
        if (!held) return {};
        Pointer(512, 740, 30); // the panel rolls up under the pointer
        ClickAt(held->LocalToWorld({0, 0}));
        RunFrames(10);
        ClickObject(room, "it_wireless");
        return RunUntilTop<CCutSceneScreen>(200);
    }
};

TEST_P(EndingAfterCloseRunTest, PlayAfterTheRestartLeadsToTheCredits)
{
    const auto room = WirelessRoomWithScrewdriver();
    ASSERT_TRUE(room);
    ASSERT_TRUE(UseScrewdriverOnTheSet(*room)) << "the screwdriver on the set starts no cut scene";
    ASSERT_EQ(Screens::CurrentCutSceneName(), kTheEnd);
    Settle();
    for (int page = 0; page < GetParam(); ++page) { // the page button, as far as the player read
        ClickAt(kSkipX - 36, kSkipY);
        RunFrames(20);
    }
    ASSERT_FALSE(TopAs<CCreditsScreen>());

    RestartEngine(); // the window closed: the profiles are saved as on any close
    StartProgram();
    EXPECT_FALSE(Profile().gameCompleted);
    ClickAt(kPlayX, kPlayY);
    ASSERT_TRUE(RunUntil([] { return TopAs<CCutSceneScreen>() || TopAs<Screens::CGameScreen>(); }, 200));
    ASSERT_TRUE(TopAs<CCutSceneScreen>()) << "Play leads back to the room, where nothing is left to do";
    EXPECT_EQ(Screens::CurrentCutSceneName(), kTheEnd);
    EXPECT_TRUE(SkipToTheCredits()) << "the ending's credits never come";
    EXPECT_TRUE(Profile().gameCompleted);
}

INSTANTIATE_TEST_SUITE_P(Pages, EndingAfterCloseRunTest, testing::Values(0, 1, 2),
                         [](const auto& info) { return "AfterPage" + std::to_string(info.param + 1); });

} // namespace
