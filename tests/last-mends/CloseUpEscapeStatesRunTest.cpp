// Escape and clicks on a close-up through each of its states, frame by frame (frames of 0.05 s, the
// close-up fading in and out over six): the boiler room's barrels, opened by a press on them.
// Escape closes it whenever it is on, even when the press that opened it was held until it was all
// in; Escape while it fades out lets the fade go on; a click on the barrels once it has gone opens it
// again.
#include "game/scene/InsetStrategy.h"
#include "platform/EngineKeys.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace closeupescape {

using Core::THolder;
using testing::IsEmpty;

class CloseUpEscapeStatesRunTest : public gamescreentest::ScreenRunTest {
protected:
    void EnterBoilerRoom()
    {
        room = PlayRoom("BoilerRoom", 1);
        ASSERT_TRUE(room);
        Settle();
        RunFrames(60);
        insets = Strategy<ISpy::CInsetStrategy>(*room);
        ASSERT_TRUE(insets);
        ASSERT_FALSE(insets->GetInset());
        const auto barrels = room->GetPlayer()->FindGameObject("it_barrels");
        ASSERT_TRUE(barrels);
        const Core::Rect b = barrels->GetBounds();
        onBarrels = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    // The press on the barrels, which opens their close-up at once, held for that many frames.
    void PressBarrels(int heldFrames)
    {
        Pointer(onBarrels.x, onBarrels.y, 2);
        Pointer(onBarrels.x, onBarrels.y, heldFrames, true);
        ASSERT_EQ(insets->GetInsetName(), "insetBarrels") << "the barrels' close-up did not open";
        Pointer(onBarrels.x, onBarrels.y, 1, false, true);
    }
    bool Closed() { return !insets->GetInset() && !room->GetPlayer()->TestFlags(16); }
    // The close-up all in and its close button there to take a click.
    void ExpectOpenAndSeen()
    {
        ASSERT_TRUE(insets->GetInset());
        EXPECT_FLOAT_EQ(insets->GetInset()->GetWorldAlpha(), 1.0f);
        testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        EXPECT_THAT(check.CheckVisible("the close button", THolder<Core::CComponent>(insets->GetCloseButton())),
                    IsEmpty());
    }

    THolder<Screens::CGameScreen> room;
    THolder<ISpy::CInsetStrategy> insets;
    Core::Vector2 onBarrels;
};

// The opening press held short of the fade's end, through it and long after it.
class HeldOpeningEscapeRunTest : public CloseUpEscapeStatesRunTest, public testing::WithParamInterface<int> {};

TEST_P(HeldOpeningEscapeRunTest, EscapeTwoSecondsAfterTheOpeningClosesTheCloseUp)
{
    ASSERT_NO_FATAL_FAILURE(EnterBoilerRoom());
    ASSERT_NO_FATAL_FAILURE(PressBarrels(GetParam()));
    Pointer(onBarrels.x, onBarrels.y, 40);
    ASSERT_NO_FATAL_FAILURE(ExpectOpenAndSeen());
    PressKey(KeyEscape);
    EXPECT_TRUE(RunUntil([&] { return Closed(); }, 30))
        << "Escape left the close-up open (its opening press held " << GetParam() << " frames)";
}

INSTANTIATE_TEST_SUITE_P(HeldFrames, HeldOpeningEscapeRunTest, testing::Values(1, 5, 6, 7, 10, 20));

// Escape in a frame of the opening fade, the frame it ends in, or later; then a click on the barrels
// a frame, or a second, after the close-up has gone.
struct EscapeCase {
    int escapeFrame; // after the press that opened it
    int clickFrames; // after it has gone
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << "Escape at frame " << c.escapeFrame << ", click " << c.clickFrames << " frames after";
}

class EscapeFrameRunTest : public CloseUpEscapeStatesRunTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeFrameRunTest, EscapeClosesItAndTheBarrelsOpenAgainAtAClick)
{
    const EscapeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterBoilerRoom());
    ASSERT_NO_FATAL_FAILURE(PressBarrels(1));
    Pointer(onBarrels.x, onBarrels.y, c.escapeFrame - 2);
    PressKey(KeyEscape);
    ASSERT_TRUE(RunUntil([&] { return Closed(); }, 30)) << "Escape left the close-up open";
    Pointer(onBarrels.x, onBarrels.y, c.clickFrames);
    ClickAt(onBarrels);
    EXPECT_EQ(insets->GetInsetName(), "insetBarrels") << "the click on the barrels did nothing";
    RunFrames(20);
    EXPECT_NO_FATAL_FAILURE(ExpectOpenAndSeen());
}

INSTANTIATE_TEST_SUITE_P(Frames, EscapeFrameRunTest,
                         testing::Values(EscapeCase{2, 1}, EscapeCase{3, 1}, EscapeCase{5, 1}, EscapeCase{6, 1},
                                         EscapeCase{7, 1}, EscapeCase{8, 0}, EscapeCase{8, 1}, EscapeCase{12, 20},
                                         EscapeCase{40, 0}, EscapeCase{40, 20}));

// Escape while the close-up fades out after a click beside it: the fade goes on down to its end.
class EscapeWhileClosingRunTest : public CloseUpEscapeStatesRunTest, public testing::WithParamInterface<int> {};

TEST_P(EscapeWhileClosingRunTest, TheFadeOutGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(EnterBoilerRoom());
    ASSERT_NO_FATAL_FAILURE(PressBarrels(1));
    Pointer(onBarrels.x, onBarrels.y, 40);
    const THolder<ISpy::CInsetAnim> closeUp = insets->GetInset();
    ASSERT_TRUE(closeUp);
    const Core::Rect frame = closeUp->GetBounds();
    ClickAt(frame.left / 2, 384); // on the room beside it
    Pointer(frame.left / 2, 384, GetParam());
    float alpha = closeUp->GetWorldAlpha();
    ASSERT_LT(alpha, 1.0f) << "the click beside it did not close it";
    PressKey(KeyEscape);
    for (int i = 0; i < 20 && insets->GetInset(); ++i) {
        EXPECT_LE(closeUp->GetWorldAlpha(), alpha) << "the close-up came back at frame " << i << " after Escape";
        alpha = closeUp->GetWorldAlpha();
        RunFrames(1);
    }
    EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(ClosingFrames, EscapeWhileClosingRunTest, testing::Values(0, 1, 2));

} // namespace closeupescape
