// Quick clicks on the wine: the bottle poured from stays chosen for the half second its wine runs,
// so it must show chosen (framed) meanwhile, and when the wine has run no bottle may still look
// chosen: a bottle chosen during the pour is put down with the choice, its light going too.
#include "game/minigames/DivideWineCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace Minigames;

namespace {

class WinePourKeepsItsChoiceRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "dividewine-devdone-0"));
        ASSERT_TRUE(core->Board());
    }
    Core::THolder<Core::CComponent> Named(const CDivideWineAnim::PartMap& map, const std::string& name)
    {
        const auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    }
    void ClickBottle(int bottle)
    {
        const Core::Rect b = Named(core->Board()->GetMasks(), "mask" + std::to_string(bottle))->GetBounds();
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    float Light(int bottle)
    {
        return Named(core->Board()->GetBottleGlows(), "bottleGlow" + std::to_string(bottle))->GetAlpha();
    }
    // Runs until the pours' wine has run and the lights have settled.
    void PoursEnd()
    {
        ASSERT_TRUE(RunUntil([&] { return core->PendingPours() == 0; }, 60));
        RunFrames(12);
    }
    Core::THolder<CDivideWineCore> core;
};

// 8 into 5, then a click on the full 5 while the wine still runs: read (as the source is still
// chosen) as a pour into it, refused; the big bottle shows chosen throughout.
TEST_F(WinePourKeepsItsChoiceRunTest, ThePouringBottleShowsChosenUntilItsWineHasRun)
{
    ClickBottle(0);
    ClickBottle(1);
    ASSERT_GT(core->PendingPours(), 0) << "no pour started";
    EXPECT_EQ(core->Selected(), 0);
    EXPECT_TRUE(core->ChosenMark()->IsShown()) << "the bottle poured from is chosen but not framed";
    ClickBottle(1);
    ASSERT_GT(core->PendingPours(), 0) << "the pour ended before the second click";
    EXPECT_EQ(core->Selected(), 0);
    EXPECT_TRUE(core->ChosenMark()->IsShown()) << "the refused pour left the chosen bottle unframed";
    ASSERT_NO_FATAL_FAILURE(PoursEnd());
    EXPECT_EQ(core->Amounts()[0], 3);
    EXPECT_EQ(core->Amounts()[1], 5);
    EXPECT_EQ(core->Selected(), -1);
    EXPECT_FALSE(core->ChosenMark()->IsShown()) << "a bottle stays framed after the pour";
}

// 8 into 3, the big bottle put down during the pour and the 5 chosen: the pour's end drops the
// choice, and the 5 must not stay lit full as if chosen.
TEST_F(WinePourKeepsItsChoiceRunTest, ABottleChosenDuringThePourIsPutDownWholly)
{
    ClickBottle(0);
    ClickBottle(2);
    ClickBottle(0);
    EXPECT_EQ(core->Selected(), -1) << "a click on the pouring bottle did not put it down";
    ClickBottle(1);
    ASSERT_GT(core->PendingPours(), 0) << "the pour ended before the third click";
    EXPECT_EQ(core->Selected(), 1);
    Pointer(0, 0, 1);
    ASSERT_NO_FATAL_FAILURE(PoursEnd());
    EXPECT_EQ(core->Selected(), -1);
    EXPECT_FALSE(core->ChosenMark()->IsShown());
    EXPECT_LT(Light(1), 0.05f) << "the 5 still shows lit as chosen, though no bottle is";
}

} // namespace
