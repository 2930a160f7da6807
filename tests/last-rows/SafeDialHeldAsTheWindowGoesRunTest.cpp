// The safe's dial still held on its last number as the window goes is let go there, as a release a
// frame read would let it go: the turn that opens the safe counts, and the save holds it opened.
#include "app/Application.h"
#include "support/RemarkRunTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class SafeDialHeldAsTheWindowGoesRunTest : public blindplay::RemarkRunTest {
protected:
    // The safe dialled to its first two numbers, then turned onto its third and held there.
    void HoldOnTheLastNumber()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSafeDial(m_safe));
        const std::vector<float> numbers = m_safe.special->GetCombination();
        ASSERT_EQ(numbers.size(), 3u);
        DragRing(m_safe, numbers[0], kFrom, 12, 40);
        RunFrames(5);
        DragRing(m_safe, numbers[1], kFrom, 12, 40);
        RunFrames(5);
        ASSERT_EQ(m_safe.special->GetStep(), 2);
        const auto at = [&](float a, bool press) {
            Pointer(m_safe.centre.x + 60 * std::cos(a), m_safe.centre.y + 60 * std::sin(a), 1, press, false);
        };
        at(kFrom, true);
        for (int i = 1; i <= 12; ++i)
            at(kFrom + numbers[2] * static_cast<float>(i) / 12.0f, false);
        for (int i = 0; i < 40; ++i)
            at(kFrom + numbers[2], false);
        ASSERT_TRUE(m_safe.special->IsDragging());
        ASSERT_EQ(m_safe.special->GetStep(), 2);
    }

    static constexpr float kFrom = 4.71f;
    SafeDial m_safe;
};

TEST_F(SafeDialHeldAsTheWindowGoesRunTest, TheTurnThatOpensTheSafeCounts)
{
    ASSERT_NO_FATAL_FAILURE(HoldOnTheLastNumber());
    // The button never comes up; what the game keeps when the window goes as it draws.
    engine->AdvanceFrame();
    Application::Instance().KeepAtGoneWindow();
    EXPECT_FALSE(m_safe.special->IsDragging()) << "the dial is still held";
    EXPECT_EQ(m_safe.special->GetStep(), 3) << "the safe's last number was not taken";
    EXPECT_TRUE(m_safe.special->IsOpened()) << "the safe did not open";
}

// A dial let go by a focus loss: once the focus is back, the next drag on the ring turns the dial.
TEST_F(SafeDialHeldAsTheWindowGoesRunTest, TheNextDragAfterAFocusLossTurnsTheDial)
{
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(m_safe));
    const auto at = [&](float a, bool press, bool release) {
        Pointer(m_safe.centre.x + 60 * std::cos(a), m_safe.centre.y + 60 * std::sin(a), 1, press, release);
    };
    at(kFrom, true, false);
    for (int i = 1; i <= 6; ++i)
        at(kFrom + 0.2f * static_cast<float>(i), false, false);
    engine->SimulateFocusLost();
    RunFrames(10);
    engine->SimulateFocusGained();
    RunFrames(30);
    EXPECT_FALSE(m_safe.special->IsDragging()) << "the dial is still held after the focus loss";
    const float before = m_safe.special->GetTurn();
    at(kFrom, true, false);
    for (int i = 1; i <= 12; ++i)
        at(kFrom - 0.25f * static_cast<float>(i), false, false);
    EXPECT_NE(m_safe.special->GetTurn(), before) << "the fresh drag did not turn the dial";
    at(kFrom - 3.0f, false, true);
}

} // namespace
