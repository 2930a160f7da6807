// A lock, puzzle or inset solved in the room pays once and stays solved: the paid safe and the
// solved crate are gone, also after the room was left and the program restarted, and a solved lock
// or puzzle opened again (its object brought back) pays nothing more.
#include "CampaignWalk.h"
#include "game/scene/SceneRecords.h"

using namespace Screens;
using namespace State;

namespace campaigntest {
namespace {

constexpr const char* kRoom = "ProfessorsRoom_0";

class SolvedOnceTest : public CampaignWalk {
protected:
    int Coins() const { return Profile().inventory.contains("coin") ? Profile().inventory.at("coin").count : 0; }
    static bool SafeShown(const CGameScreen& room)
    {
        const auto safe = room.GetPlayer()->FindGameObject("it_safe");
        return safe && safe->IsVisible();
    }
    // Shown and made active anew, as another script might.
    static void BringBackSafe(const CGameScreen& room)
    {
        ISpy::WriteObjectState(*room.GetPlayer()->GetSceneState(), "it_safe").present = 1;
        room.GetPlayer()->FindGameObject("it_safe")->SetVisible(true);
    }
};

TEST_F(SolvedOnceTest, TheSafePaysOneCoinAndLeavesTheRoomAcrossARestart)
{
    StartProgram();
    THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    ASSERT_TRUE(OpenSafeAndTurn(*room));
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(ObjectOf(kRoom, "it_safe").present, 0);
    EXPECT_FALSE(SafeShown(*room)) << "the paid safe stays in the room, to be clicked for nothing";

    // Clicked again where it stood, nothing opens.
    ClickObject(*room, "it_safe");
    RunFrames(20);
    EXPECT_FALSE(Strategy<ISpy::CInsetStrategy>(*room)->GetInset());

    // Brought back, the safe opens, but its solved dial pays nothing.
    BringBackSafe(*room);
    ASSERT_TRUE(OpenSafeAndTurn(*room));
    EXPECT_EQ(Coins(), 1);

    Restart();
    EXPECT_EQ(Coins(), 1);
    room = EnterRoom();
    ASSERT_TRUE(room);
    EXPECT_FALSE(SafeShown(*room)) << "the paid safe came back after a restart";
    BringBackSafe(*room);
    ASSERT_TRUE(OpenSafeAndTurn(*room));
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SolvedOnceTest, TheCratesPuzzleOpensItOnceAndStaysSolvedAcrossARestart)
{
    StartProgram();
    THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(OpenCrateAndSolve(*room));
    EXPECT_EQ(Profile().gameState.tubepuzzleLevels.at(0).solved, 1);
    EXPECT_EQ(ObjectOf(kRoom, "it_crate").present, 0);

    ClickObject(*room, "it_crate");
    RunFrames(30);
    EXPECT_FALSE(host->GetCore()) << "the opened crate does not open its puzzle again";

    Restart();
    room = EnterRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(ObjectOf(kRoom, "it_crate").present, 0);
    EXPECT_EQ(Profile().gameState.tubepuzzleLevels.at(0).solved, 1);
    ClickObject(*room, "it_crate");
    RunFrames(30);
    EXPECT_FALSE(Strategy<ISpy::CMinigameStrategy>(*room)->GetCore());

    // Brought back and made active anew, the crate shows its puzzle solved, and leaving it runs no
    // completion again.
    ObjectState& crate = ISpy::WriteObjectState(*room->GetPlayer()->GetSceneState(), "it_crate");
    crate.present = crate.enabled = 1;
    room->GetPlayer()->FindGameObject("it_crate")->SetVisible(true);
    room->GetPlayer()->FindGameObject("it_crate")->SetAlpha(1.0f);
    ASSERT_TRUE(OpenCrateAndSolve(*room));
    EXPECT_EQ(ObjectOf(kRoom, "it_crate").present, 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace
} // namespace campaigntest
