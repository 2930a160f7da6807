// The counterfeit coin: Weigh pressed with no weighings left moves nothing, as before, and now a
// line under the scale says why, until a coin is picked up or Reset gives the weighings back.
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <string>

using Minigames::CFindTheCounterfeitCore;

namespace {

constexpr float kWeighX = 512 + 2, kWeighY = 384 - 257;

class SpentWeighingSaidRunTest : public testsupport::DevRouteTest {
protected:
    std::wstring Said() const { return core->Refusal() ? core->Refusal()->GetText() : std::wstring(); }
    Core::THolder<CFindTheCounterfeitCore> core;
};

TEST_F(SpentWeighingSaidRunTest, WeighWithNoneLeftSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "findthecounterfeit-devdone-0", 60));
    const std::wstring why = Core::GetTextByKey(CFindTheCounterfeitCore::kNoWeighingText);
    ASSERT_FALSE(why.empty());
    // Three weighings of the empty pans use up the three allowed.
    for (int left = 2; left >= 0; --left) {
        Click(kWeighX, kWeighY);
        ASSERT_TRUE(RunUntil([&] { return core->WeighingsLeft() == left && !core->IsBusy(); }, 120)) << left;
        EXPECT_NE(Said(), why) << "said while " << left + 1 << " weighings were left";
    }
    Click(kWeighX, kWeighY);
    RunFrames(5);
    EXPECT_FALSE(core->IsBusy()) << "the balance moved with no weighing left";
    EXPECT_EQ(core->WeighingsLeft(), 0);
    EXPECT_EQ(Said(), why);
    // Reset gives the three weighings back, and the line goes.
    core->Reset();
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
    EXPECT_EQ(core->WeighingsLeft(), CFindTheCounterfeitCore::kWeighings);
    EXPECT_NE(Said(), why);
}

} // namespace
