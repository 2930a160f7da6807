// A radio wheel turns one full turn at most, from its handle pointing up round to up again. A
// player who drags on past either end, in small pointer steps at 50 pixels from the wheel's middle,
// is told under the wheels that it turns no further that way, and the words go once it turns back.
#include "blind-play/RadioWheelCircle.h"
#include "core2/TextTable.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/DevRouteTest.h"
#include "support/ShownWords.h"

#include <cmath>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;

constexpr float kStepDegrees = 3.0f;

struct StopCase {
    const char* name;
    float turn;            // degrees the pointer goes round, negative anticlockwise
    std::int32_t value;    // where the wheel stands at the end
    const wchar_t* words;  // the line then shown
    const wchar_t* others; // the line for the other end, not shown
};

class RadioWheelStopRunTest : public testsupport::DevRouteTest, public ::testing::WithParamInterface<StopCase> {
protected:
    // Pressed at `from` degrees on the circle round wheel w (0 is to the right, growing clockwise
    // on screen), carried `turn` degrees round (negative: anticlockwise), released there.
    void DragRound(std::size_t w, float from, float turn)
    {
        const Vector2 centre = blindplay::WheelPivot(*core, w);
        const auto at = [&](float degrees) { return blindplay::OnWheelCircle(centre, degrees); };
        Vector2 p = at(from);
        Pointer(p.x, p.y, 1, true);
        const int steps = static_cast<int>(std::abs(turn) / kStepDegrees);
        for (int i = 1; i <= steps; ++i) {
            p = at(from + std::copysign(kStepDegrees * static_cast<float>(i), turn));
            Pointer(p.x, p.y, 1);
        }
        Pointer(p.x, p.y, 1, false, true);
        RunFrames(2);
    }
    float Shown(const wchar_t* key) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(key));
    }
    Core::THolder<CCryptographicSequencerCore> core;
};

const StopCase kStopCases[] = {
    {"a turn and a half clockwise", 540.0f, 30, L"Texts.cryptographicsequenser_stop_cw",
     L"Texts.cryptographicsequenser_stop_ccw"},
    {"half a turn anticlockwise", -180.0f, 0, L"Texts.cryptographicsequenser_stop_ccw",
     L"Texts.cryptographicsequenser_stop_cw"},
};

TEST_P(RadioWheelStopRunTest, ADragPastAWheelsEndIsToldUnderTheWheels)
{
    const StopCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
    DragRound(0, -90.0f, c.turn);
    EXPECT_EQ(core->PlayerValues()[0], c.value);
    EXPECT_NE(Core::GetTextByKey(c.words), std::wstring(c.words)) << "the line has no words";
    EXPECT_GT(Shown(c.words), 0.9f) << "the stop is not told";
    EXPECT_EQ(Shown(c.others), 0.0f);
    // Turned back a little, the wheel moves again and the line goes.
    DragRound(0, -90.0f, c.turn > 0 ? -36.0f : 36.0f);
    EXPECT_NE(core->PlayerValues()[0], c.value);
    EXPECT_EQ(Shown(c.words), 0.0f) << "the line stays once the wheel turns again";
}

INSTANTIATE_TEST_SUITE_P(BothEnds, RadioWheelStopRunTest, ::testing::ValuesIn(kStopCases));

} // namespace
