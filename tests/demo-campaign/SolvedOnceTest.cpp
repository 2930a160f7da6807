// A lock, puzzle or inset solved in the room pays once and stays solved: the opened safe and crate
// do nothing more when clicked, also after the room was left and the program restarted, and a
// solved puzzle opened again (its object made active anew) pays nothing more.
#include "CampaignKit.h"
#include "anims/insets/InsetPuzzles.h"
#include "game/minigames/TubePuzzleCore.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/scene/SceneRecords.h"
#include "support/scene/DialDrag.h"
#include <gtest/gtest.h>

namespace campaigntest {
namespace {

using Core::THolder;

constexpr const char* kRoom = "ProfessorsRoom_0";

class SolvedOnceTest : public CampaignRunTest {
protected:
    int Coins() const { return Profile().inventory.contains("coin") ? Profile().inventory.at("coin").count : 0; }

    // The safe clicked and its dial turned through the combination; true when the inset opened.
    bool OpenSafeAndTurn(const CGameScreen& room)
    {
        ClickObject(room, "it_safe");
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        RunFrames(20); // the fade-in and the dial's set-up
        if (!inset->GetInset()) return false;
        const auto dial = Core::DynamicCast<Anims::CSafeLockAnim>(inset->GetHelperSpecial());
        CSafeLock::PartHolder lock;
        if (!dial || !dial->GetLock(lock)) return false;
        const auto frame = [&](const testsupport::Step& step) { Pointer(step.x, step.y, 1, step.press, step.release); };
        testsupport::scene::DragDial(lock->LocalToWorld({0, 0}), {-0.8f, 4.968f, -4.58f}, frame);
        RunUntil([&] { return !inset->GetInset(); }, 60);
        RunFrames(40);
        return true;
    }

    // The crate clicked and its tube puzzle solved by the demo's move (tube 4's upper strip), then
    // its win exit; true when the puzzle opened.
    bool OpenCrateAndSolve(const CGameScreen& room)
    {
        ClickObject(room, "it_crate");
        const auto host = Strategy<ISpy::CMinigameStrategy>(room);
        RunFrames(30);
        const THolder<CMiniGameCoreBase> core = host->GetCore();
        if (!core) return false;
        const Core::Vector2 origin = core->LocalToWorld({0, 0});
        if (!core->OpenedSolved()) ClickAt(origin.x - 254 + 477, origin.y - 178);
        RunFrames(30);
        ClickAt(origin.x, origin.y - 342);
        RunUntil([&] { return !host->GetCore(); }, 80);
        RunFrames(10);
        return true;
    }
};

TEST_F(SolvedOnceTest, TheSafePaysOneCoinAndStaysOpenAcrossARestart)
{
    StartProgram();
    THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    ASSERT_TRUE(OpenSafeAndTurn(*room));
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(ObjectOf(kRoom, "it_safe").present, 0);

    // Clicked again, the open safe does nothing.
    ClickObject(*room, "it_safe");
    RunFrames(20);
    EXPECT_FALSE(Strategy<ISpy::CInsetStrategy>(*room)->GetInset());

    // Made active anew (as another script might), the safe opens, but its solved dial pays nothing.
    ISpy::WriteObjectState(*room->GetPlayer()->GetSceneState(), "it_safe").present = 1;
    ASSERT_TRUE(OpenSafeAndTurn(*room));
    EXPECT_EQ(Coins(), 1);

    Restart();
    EXPECT_EQ(Coins(), 1);
    room = EnterRoom();
    ASSERT_TRUE(room);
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

    // Made active anew, the crate shows its puzzle solved, and leaving it runs no completion again.
    ISpy::WriteObjectState(*room->GetPlayer()->GetSceneState(), "it_crate").present = 1;
    ASSERT_TRUE(OpenCrateAndSolve(*room));
    EXPECT_EQ(ObjectOf(kRoom, "it_crate").present, 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace
} // namespace campaigntest
