// The hat caught on the well deck ends the puzzle at once (no "Solved!", no Continue), and the program
// closed at the catch or while the puzzle fades out keeps it. At the next start the room opens without the hat puzzle, the hat is
// gone from the room as its catch takes it.
#include "game/minigames/HatFishingCore.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Minigames::CHatFishingCore;

constexpr const char* kRoom = "ForecastleWellDeck";
constexpr const char* kScene = "ForecastleWellDeck_4";

struct CloseCase {
    const char* name;
    int framesAfterCatch; // how long after the catch the window closes
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

const CloseCase kCloses[] = {
    {"AtTheCatch", 1},
    {"WhileItFades", 8},
};

class HatKeptAfterCloseRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<CloseCase> {
protected:
    // The well deck with its hat, the hat puzzle opened from it as a player opens it.
    Core::THolder<CHatFishingCore> OpenTheHat()
    {
        StartSeasonedPlayer();
        Profile().location = kRoom;
        Profile().chapter = 4;
        room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        ClickObject(*room, "it_hat");
        const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
        if (!host || !RunUntil([&] { return bool(host->GetCore()); })) return {};
        const auto core = Core::DynamicCast<CHatFishingCore>(host->GetCore());
        // Until the hat takes throws.
        RunUntil([&] { return core->Hat() && !core->IsBusy() && core->Hat()->GetWorldAlpha() >= 0.95f; }, 200);
        return core;
    }

    // A throw with the cross held on the hat.
    void Catch(CHatFishingCore& core)
    {
        const Core::Rect b = core.Hat()->GetBounds();
        const Core::Vector2 hat{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        core.HoldSway({0, 0});
        core.SetAim(hat);
        Pointer(hat.x, hat.y, 2);
        ClickAt(hat);
    }

    Core::THolder<Screens::CGameScreen> room;
};

TEST_P(HatKeptAfterCloseRunTest, TheCatchIsKeptAtTheNextStart)
{
    const auto core = OpenTheHat();
    ASSERT_TRUE(core) << "the hat puzzle did not open from the well deck";
    Catch(*core);
    ASSERT_TRUE(core->Caught());
    RunFrames(GetParam().framesAfterCatch);
    ASSERT_FALSE(core->WinBanner()) << "the catch ran a win instead of ending the puzzle";

    RestartEngine(); // the window closed: the profiles are saved as on any close
    StartProgram();
    EXPECT_EQ(Profile().gameState.minigameOpen, 0) << "the hat puzzle is to open again";
    const auto again = PressPlay();
    ASSERT_TRUE(again);
    RunFrames(40);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*again);
    ASSERT_TRUE(host);
    EXPECT_FALSE(host->GetCore()) << "the hat puzzle opened again, unsolved";
    const State::ObjectState& hat = Profile().scenes[kScene].objects["it_hat"];
    EXPECT_EQ(hat.present, 0) << "the caught hat is back in the room";
}

INSTANTIATE_TEST_SUITE_P(Closes, HatKeptAfterCloseRunTest, testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
