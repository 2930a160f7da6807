// The exit question over the title: once it has come in, the title under it stands still, so that
// frame after frame draws the same quads (the window engine then shows nothing new and rests); the
// answer No lets the title move on again.
#include "support/GameRunKit.h"

#include "app/ProgramEntry.h"
#include "game/screens/ConfirmScreen.h"

#include <tuple>
#include <vector>

using namespace Screens;

namespace {

using gamescreentest::GameRunTest;

using QuadKey = std::tuple<HTEXTURE, float, float, float, float, std::uint32_t, float, float>;

class ExitQuestionRestTest : public GameRunTest {
protected:
    // The quads drawn on the screen by the next frame.
    std::vector<QuadKey> NextFrame()
    {
        engine->ClearRecord();
        RunFrames(1);
        std::vector<QuadKey> quads;
        for (const platform::RecordedQuad& q : engine->Quads()) {
            if (q.target != 0) continue;
            for (const EngineVertex& v : q.quad.v)
                quads.emplace_back(q.quad.tex, v.x, v.y, v.tx, v.ty, v.col, q.clip.x, q.clip.y);
        }
        return quads;
    }

    // Frames, some apart, that drew alike.
    int SameOfPairs(int pairs)
    {
        int same = 0;
        for (int i = 0; i < pairs; ++i) {
            const std::vector<QuadKey> first = NextFrame();
            RunFrames(5);
            same += NextFrame() == first;
        }
        return same;
    }
};

TEST_F(ExitQuestionRestTest, TheTitleStandsStillUnderTheExitQuestionAndMovesOnAfterNo)
{
    StartProgram();
    engine->System_SetStateFunc(ExitFunc, OnEngineExit);
    ASSERT_LT(SameOfPairs(4), 4) << "the title does not move at all: nothing to compare";

    EXPECT_FALSE(engine->SimulateExitRequest());
    const Core::THolder<CConfirmScreen> question = RunUntilTop<CConfirmScreen>(20);
    ASSERT_TRUE(question);
    Settle();
    RunFrames(120); // its entrance
    EXPECT_EQ(SameOfPairs(4), 4) << "the picture under the question moves";

    ASSERT_TRUE(ClickNamed(L"NoButton"));
    RunFrames(2);
    EXPECT_LT(SameOfPairs(4), 4) << "the title stays still after the answer";
}

} // namespace
