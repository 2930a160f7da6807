// The piano lock turns a ring pressed on one of its pearls; a press on the ring's track between two
// pearls turns nothing. The opening line says so: press a pearl of a ring.
#include "core2/StringUtils.h"
#include "game/minigames/PianoLockCore.h"
#include "support/AtGameScreenSize.h"
#include "support/EntryLineRun.h"

#include <gtest/gtest.h>

#include <string>

using namespace Minigames;
using Core::Vector2;

namespace {

class PianoPressAPearlRunTest : public blindplay::AtGameScreenSize<blindplay::EntryLineRun> {
protected:
    static Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    // Pointed at, pressed, let go: one turn's worth of frames.
    void PressAt(Vector2 at)
    {
        Pointer(at.x, at.y, 6);
        Pointer(at.x, at.y, 1, true);
        Pointer(at.x, at.y, 1, false, true);
        RunFrames(20);
    }
};

TEST_F(PianoPressAPearlRunTest, TheOpeningLineSaysPressAPearl)
{
    ASSERT_TRUE(Core::DynamicCast<CPianoLockCore>(OpenLevel("pianolockpuzzle-devdone-0")));
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"pianolockpuzzle_entry", "piano-0-entry", line));
    const std::string words = Core::WideToUtf8(line.label->GetText());
    EXPECT_NE(words.find("Press a pearl to turn its ring"), std::string::npos) << words;
    EXPECT_GE(line.label->GetTextBlock()->GetScale().x, 1.0f) << "the line is shrunk to fit";
    ExpectUncovered(line);
}

// As the line says: between two pearls of the left ring, at its outer edge, nothing turns; on a
// pearl, the ring turns.
TEST_F(PianoPressAPearlRunTest, APearlTurnsItsRingTheTrackBetweenDoesNot)
{
    Core::THolder<CPianoLockCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pianolockpuzzle-devdone-0", 60));
    const auto& left = core->LeftPoints();
    // Positions 6 and 7 lie at the ring's far left, away from the big ring.
    const Vector2 a = Middle(*left[6]->look), b = Middle(*left[7]->look);
    // Level 0 opens after one turn of the left ring: a turn would solve it.
    PressAt((a + b) * 0.5f);
    EXPECT_FALSE(core->IsSolved()) << "a press between two pearls turned the ring";
    PressAt(a);
    RunFrames(20);
    EXPECT_TRUE(core->IsSolved())
        << "a press on a pearl of the left ring did not turn it (level 0 opens after one turn)";
}

} // namespace
