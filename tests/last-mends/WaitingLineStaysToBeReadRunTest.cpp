// A line a puzzle opens with stays up as long as it takes to read (a second for every twelve
// letters): the coin row's three rows once went after five seconds, before they could be read. Its
// words now run past a hundred letters, so it stays as a long remark does, ten seconds. A remark
// said while the puzzle is played keeps a remark's five seconds.
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/HatFishingCore.h"
#include "core2/TextTable.h"
#include "support/EntryLineRun.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Times a line on the screen, on the developer route or in a room.
template <class Run>
class LineTimer : public Run {
protected:
    // Whether a label with these words is drawn anywhere on the screen, however faintly.
    static bool Drawn(const Core::THolder<Core::CComponent>& part, const std::wstring& words)
    {
        if (!part || !part->IsVisible()) return false;
        if (const auto label = Core::DynamicCast<Core::CLabel>(part))
            if (label->GetText() == words && label->GetWorldAlpha() > 0.0f) return true;
        const auto container = Core::DynamicCast<Core::CContainer>(part);
        if (!container) return false;
        for (const auto& child : container->GetChildren())
            if (Drawn(child, words)) return true;
        return false;
    }
    // Seconds from the line's coming until it has gone from the screen (-1: it never came).
    float SecondsOnScreen(const std::wstring& words)
    {
        const auto drawn = [&] { return Drawn(Core::THolder<Core::CComponent>(this->Top()), words); };
        for (int frame = 0; frame < 60 * 5 && !drawn(); ++frame)
            this->RunFrames(1);
        if (!drawn()) return -1;
        float seconds = 0;
        for (int frame = 0; frame < 60 * 15 && drawn(); ++frame) {
            this->RunFrames(1);
            seconds += this->engine->Timer_GetDelta();
        }
        return seconds;
    }
};

class WaitingLineStaysToBeReadRunTest : public LineTimer<blindplay::EntryLineRun> {};

TEST_F(WaitingLineStaysToBeReadRunTest, TheCoinRowsOpeningLineStaysForItsReadingTime)
{
    const auto core = Core::DynamicCast<Minigames::CCoinPuzzleCore>(OpenLevel("coinpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    const std::wstring words = Core::GetText(L"coinpuzzle_entry_0", L"TEXTS");
    ASSERT_GT(words.size(), 80u) << "the opening line is no longer the long one";
    const float seconds = SecondsOnScreen(words);
    ASSERT_GT(seconds, 0.0f) << "the opening line never showed";
    EXPECT_GE(seconds, static_cast<float>(words.size()) / 12.0f - 0.1f) << "the line went before it could be read";
    EXPECT_LE(seconds, 10.1f) << "the line stays longer than a long remark";
    RunFrames(30);
    EXPECT_NE(core->GetFrameState(), Minigames::CMiniGameCoreBase::FrameState::Out)
        << "the buttons did not come once the line had gone";
}

TEST_F(WaitingLineStaysToBeReadRunTest, ARemarkSaidInPlayKeepsARemarksTime)
{
    const auto core = Core::DynamicCast<Minigames::CHatFishingCore>(OpenLevel("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    const auto reset = core->ResetButton();
    ASSERT_TRUE(reset);
    for (int i = 0; i < 60 * 15 && reset->GetWorldAlpha() <= 0.95f; ++i)
        RunFrames(1);
    ASSERT_GT(reset->GetWorldAlpha(), 0.95f) << "the bar never came";
    const Core::Rect b = reset->GetBounds();
    const float x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    Pointer(x, y, 3);
    Click(x, y);
    const std::wstring words = Core::GetText(L"hatfishing_reset", L"TEXTS");
    ASSERT_GT(words.size(), 60u);
    const float seconds = SecondsOnScreen(words);
    EXPECT_GE(seconds, 4.8f);
    EXPECT_LE(seconds, 5.2f) << "a remark in play stays longer than a remark's time";
}

class WaitingLineInARoomRunTest : public LineTimer<gamescreentest::ScreenRunTest> {};

// The same in a room, where the game's own bubble says it.
TEST_F(WaitingLineInARoomRunTest, TheCoinRowsOpeningLineStaysForItsReadingTime)
{
    const auto room = PlayRoom("ForecastleWellDeck", 4);
    ASSERT_TRUE(room);
    const auto core = StartPuzzle<Minigames::CCoinPuzzleCore>(*room, "coinpuzzle-devdone-0");
    ASSERT_TRUE(core);
    const std::wstring words = Core::GetText(L"coinpuzzle_entry_0", L"TEXTS");
    const float seconds = SecondsOnScreen(words);
    ASSERT_GT(seconds, 0.0f) << "the opening line never showed";
    EXPECT_GE(seconds, static_cast<float>(words.size()) / 12.0f - 0.1f) << "the line went before it could be read";
    EXPECT_LE(seconds, 10.1f) << "the line stays longer than a long remark";
}

} // namespace
