// The radio.
#include "ScreenPixels.h"
#include "anims/controls/Anchors.h"
#include "blind-play/RadioWheelCircle.h"
#include "blind-play/SolvedWords.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PlayerGuide.h"
#include "support/PixelCheck.h"
#include "support/ShownWords.h"

#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace Minigames;

// The radio played as the README says: each wheel dragged round clockwise until the lamp above it
// turns green, read from what the frame draws; the lamps tell which wheel is right, so the third one
// lit brings the signal. A drag a third of the way round at 50 pixels from a wheel's middle turns it
// about a third of a turn.
namespace {

using Core::Vector2;

constexpr float kRadioStepDegrees = 6.0f;

class RadioLampsRunTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
        ASSERT_EQ(core->Wheels().size(), 3u);
    }
    Vector2 Pivot(std::size_t w) const { return blindplay::WheelPivot(*core, w); }
    static Vector2 OnCircle(Vector2 centre, float degrees) { return blindplay::OnWheelCircle(centre, degrees); }
    // The lamp drawn above wheel w in that colour in the frame just drawn.
    bool LampDrawn(std::size_t w, std::uint32_t colour)
    {
        // Where the lamp stands over its wheel, as the puzzle lays it.
        const Core::Rect b = core->Lamps()[w]->GetBounds();
        const Vector2 lamp{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        for (const testsupport::Seen& seen : testsupport::DrawnInColour(NextFrameQuads(), colour))
            if (std::hypot(seen.at.x - lamp.x, seen.at.y - lamp.y) < 8) return true;
        return false;
    }
    // Pressed at the top of wheel w, carried clockwise round it until `done` says so (or a turn
    // and a half), released there. The degrees the pointer went round.
    float DragRound(std::size_t w, const std::function<bool()>& done)
    {
        const Vector2 centre = Pivot(w);
        float degrees = -90;
        Vector2 at = OnCircle(centre, degrees);
        Pointer(at.x, at.y, 1, true);
        while (degrees < 450 && !done()) {
            degrees += kRadioStepDegrees;
            at = OnCircle(centre, degrees);
            Pointer(at.x, at.y, 1);
        }
        Pointer(at.x, at.y, 1, false, true);
        return degrees + 90;
    }
    Core::THolder<CCryptographicSequencerCore> core;
};

TEST_F(RadioLampsRunTest, EachWheelIsTurnedUntilItsLampLightsAndTheThirdBringsTheSignal)
{
    Open();
    for (std::size_t w = 0; w < 3; ++w)
        EXPECT_TRUE(LampDrawn(w, CCryptographicSequencerCore::kLampOff)) << "wheel " << w << " shows no dark lamp";
    for (std::size_t w = 0; w < 3; ++w) {
        DragRound(w, [&] { return core->IsSolved() || LampDrawn(w, CCryptographicSequencerCore::kLampOn); });
        EXPECT_EQ(core->PlayerValues()[w], core->TargetValues()[w]) << "the lamp of wheel " << w << " lit off target";
        if (w < 2) {
            EXPECT_FALSE(core->IsSolved());
            EXPECT_TRUE(LampDrawn(w, CCryptographicSequencerCore::kLampOn)) << "wheel " << w << " went out on release";
        }
    }
    EXPECT_TRUE(core->IsSolved());
}

// The wheel's right place is a narrow stretch of its turn: the lamp glows as the wheel nears it,
// brighter one step away, so that the place is found by following the glow.
TEST_F(RadioLampsRunTest, TheLampGlowsAsTheWheelNearsItsPlace)
{
    Open();
    constexpr std::size_t kMiddle = 2;
    const std::int32_t target = core->TargetValues()[kMiddle];
    bool warm = false, close = false;
    DragRound(kMiddle, [&] {
        const std::int32_t value = core->PlayerValues()[kMiddle];
        if (value == target - 2) warm = warm || LampDrawn(kMiddle, CCryptographicSequencerCore::kLampWarm);
        if (value == target - 1) close = close || LampDrawn(kMiddle, CCryptographicSequencerCore::kLampClose);
        return value == target;
    });
    EXPECT_TRUE(warm) << "no glow two steps from the right place";
    EXPECT_TRUE(close) << "no brighter glow one step from it";
}

TEST_F(RadioLampsRunTest, AThirdOfATurnAtFiftyPixelsTurnsTheWheelAThirdOfATurn)
{
    Open();
    const float before = core->Wheels()[0]->GetAngle();
    const float pointer = DragRound(0, [&, steps = 0]() mutable { return ++steps > 20; });
    ASSERT_NEAR(pointer, 120.0f, 6.0f);
    const float turned = (core->Wheels()[0]->GetAngle() - before) * 180.0f / 3.1415927f;
    EXPECT_GT(turned, 100.0f) << "the wheel turned only " << turned << " degrees";
    EXPECT_LT(turned, 132.0f) << "the wheel turned " << turned << " degrees";
}

} // namespace

// A radio wheel turned slowly, as a careful player turns it: the pointer kept down 50 pixels from the
// wheel's middle and carried round in 2-degree steps on whole pixels, a few frames a step. The lamp
// above the wheel shows the closeness as the wheel turns, read from the drawn frames while the button
// is still down: it glows, brightens, turns green on the right setting and dims again past it.
namespace {

using Core::Vector2;

constexpr float kSlowStepDegrees = 2.0f;
constexpr int kSlowFramesPerStep = 3;

struct SlowCase {
    const char* name;
    std::size_t wheel;
    float turn; // degrees the pointer goes round from the wheel's right, negative anticlockwise
};

class RadioSlowDragLampRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<SlowCase> {
protected:
    Vector2 Pivot(std::size_t w) const { return blindplay::WheelPivot(*core, w); }
    // The pointer on whole pixels, as a real pointer stands.
    static Vector2 OnCircle(Vector2 centre, float degrees)
    {
        const Vector2 at = blindplay::OnWheelCircle(centre, degrees);
        return {std::round(at.x), std::round(at.y)};
    }
    // The lamp's colour drawn above wheel w in the next frame, among the four it may show.
    std::uint32_t LampShown(std::size_t w)
    {
        // Where the lamp stands over its wheel, as the puzzle lays it.
        const Core::Rect b = core->Lamps()[w]->GetBounds();
        const Vector2 lamp{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        const auto quads = NextFrameQuads();
        for (std::uint32_t colour : {CCryptographicSequencerCore::kLampOn, CCryptographicSequencerCore::kLampClose,
                                     CCryptographicSequencerCore::kLampWarm, CCryptographicSequencerCore::kLampOff})
            for (const testsupport::Seen& seen : testsupport::DrawnInColour(quads, colour))
                if (std::hypot(seen.at.x - lamp.x, seen.at.y - lamp.y) < 8) return colour;
        return 0;
    }
    // Pressed, carried round step by step with the button down, the lamp read after each step; the
    // colours in the order they came, each once per stretch.
    std::vector<std::uint32_t> SlowDrag(std::size_t w, float turn)
    {
        const Vector2 centre = Pivot(w);
        Vector2 at = OnCircle(centre, 0);
        Pointer(at.x, at.y, 1, true);
        std::vector<std::uint32_t> seen;
        const int steps = static_cast<int>(std::abs(turn) / kSlowStepDegrees);
        for (int i = 1; i <= steps; ++i) {
            at = OnCircle(centre, std::copysign(kSlowStepDegrees * static_cast<float>(i), turn));
            Pointer(at.x, at.y, kSlowFramesPerStep);
            const std::uint32_t colour = LampShown(w);
            if (seen.empty() || seen.back() != colour) seen.push_back(colour);
        }
        EXPECT_TRUE(core->Dragging()) << "the drag ended before the button came up";
        Pointer(at.x, at.y, 1, false, true);
        return seen;
    }
    Core::THolder<CCryptographicSequencerCore> core;
};

TEST_P(RadioSlowDragLampRunTest, TheLampFollowsTheWheelWhileTheButtonIsDown)
{
    const SlowCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
    ASSERT_EQ(core->Wheels().size(), 3u);
    // Only this wheel's target is met, so that the drag goes on past it without solving the puzzle.
    std::vector<std::int32_t> targets = core->TargetValues();
    targets[(c.wheel + 1) % 3] = core->PlayerValues()[(c.wheel + 1) % 3] + 5;
    core->SetTargetValues(targets);
    if (c.turn < 0) SlowDrag(c.wheel, 360); // from the clockwise end
    const std::vector<std::uint32_t> seen = SlowDrag(c.wheel, c.turn);
    const std::vector<std::uint32_t> expected{
        CCryptographicSequencerCore::kLampOff,   CCryptographicSequencerCore::kLampWarm,
        CCryptographicSequencerCore::kLampClose, CCryptographicSequencerCore::kLampOn,
        CCryptographicSequencerCore::kLampClose, CCryptographicSequencerCore::kLampWarm,
        CCryptographicSequencerCore::kLampOff};
    EXPECT_EQ(seen, expected) << c.name << ": the lamp did not follow the slow drag";
}

INSTANTIATE_TEST_SUITE_P(Wheels, RadioSlowDragLampRunTest,
                         testing::Values(SlowCase{"HeightClockwise", 0, 300}, SlowCase{"ShiftClockwise", 2, 300},
                                         SlowCase{"WavelengthClockwise", 1, 300},
                                         SlowCase{"HeightAnticlockwise", 0, -360}),
                         [](const testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

} // namespace

// A radio wheel turns one full turn at most, from its handle pointing up round to up again. A
// player who drags on past either end, in small pointer steps at 50 pixels from the wheel's middle,
// is told under the wheels that it turns no further that way, and the words go once it turns back.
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

// The radio's end reads as every puzzle's does: once the signal comes, "Solved!" is shown over the
// set, with Continue.
namespace {

using Core::Vector2;

class RadioSolvedBannerRunTest : public testsupport::DevRouteTest {
protected:
    // Pressed at the top of wheel w, carried clockwise round it 50 pixels out until its value is
    // right, released there.
    void TurnRight(std::size_t w)
    {
        const Vector2 centre = blindplay::WheelPivot(*core, w);
        const auto on = [&](float degrees) { return blindplay::OnWheelCircle(centre, degrees); };
        float degrees = -90;
        Vector2 at = on(degrees);
        Pointer(at.x, at.y, 1, true);
        while (degrees < 450 && core->PlayerValues()[w] != core->TargetValues()[w]) {
            degrees += 6;
            at = on(degrees);
            Pointer(at.x, at.y, 1);
        }
        Pointer(at.x, at.y, 1, false, true);
    }
    Core::THolder<CCryptographicSequencerCore> core;
};

TEST_F(RadioSolvedBannerRunTest, TheSignalShowsSolvedAndContinue)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
    ASSERT_EQ(core->Wheels().size(), 3u);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    for (std::size_t w = 0; w < 3; ++w)
        TurnRight(w);
    ASSERT_TRUE(core->IsSolved());
    RunFrames(40);
    blindplay::GameScreenSize(*engine);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "radio-solved");
    const std::wstring solved = Core::GetText(L"WinAnim", L"UI");
    EXPECT_TRUE(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                    [&](const std::wstring& text) { return text == solved; }))
        << "no \"Solved!\" once the signal comes";
    // Not hidden under the set's own parts either.
    Core::THolder<Core::CLabel> label;
    ASSERT_NO_FATAL_FAILURE(blindplay::ExpectSolvedShown(
        *engine, [&] { RunFrames(1); }, *core, blindplay::SolvedSeen::Inside, label));
    // In the room the inventory row covers the screen's foot: the words stand within the set.
    // The set's frame ends 646 pixels down the 1024x768 screen; the row lies below it.
    constexpr float kSetBottom = 646;
    const Core::Rect words = label->GetTextBlock()->GetBounds();
    EXPECT_LE(words.bottom, kSetBottom) << "\"Solved!\" below the set, where the inventory row lies in the room";
    ASSERT_TRUE(core->WinExitButton());
    EXPECT_GE(core->WinExitButton()->GetWorldAlpha(), 1.0f) << "no Continue once the signal comes";
}

} // namespace

// The radio's words agree: what the plates under its wheels name (tools/content/demo/ArtMarks.csv)
// is what its entry and hint lines and the README call the wheels.
namespace {

std::vector<std::string> RadioPlates()
{
    std::ifstream marks(QUENLITH_SOURCE_DIR "/tools/content/demo/ArtMarks.csv");
    std::vector<std::string> words;
    for (std::string line; std::getline(marks, line);)
        if (line.rfind("plate,images/Minigames/CryptographicSequenser/", 0) == 0)
            words.push_back(line.substr(line.rfind(',') + 1));
    return words;
}

std::string Slurp(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream all;
    all << file.rdbuf();
    return all.str();
}

TEST(RadioWordsTest, TheLinesAndTheReadmeNameTheWheelsAsThePlatesDo)
{
    const std::vector<std::string> plates = RadioPlates();
    ASSERT_EQ(plates.size(), 3u);
    const std::string texts = Slurp(QUENLITH_SOURCE_DIR "/content/data/puzzletexts.xml");
    for (const char* id : {"cryptographicsequenser_entry", "cryptographicsequenser_hint_0"}) {
        const auto at = texts.find(std::string("\"Texts.") + id + "\"");
        ASSERT_NE(at, std::string::npos) << id;
        const std::string line = texts.substr(at, texts.find('\n', at) - at);
        for (const std::string& word : plates)
            EXPECT_NE(line.find(word), std::string::npos) << id << " does not name the wheel \"" << word << "\"";
        EXPECT_EQ(line.find("phase"), std::string::npos) << id << " names a wheel the radio does not show";
    }
    const std::string item = testsupport::GuideSection("Radio");
    ASSERT_FALSE(item.empty()) << "the guide has no section on the radio";
    for (const std::string& word : plates)
        EXPECT_NE(item.find(word), std::string::npos) << "the guide does not name the wheel \"" << word << "\"";
}

} // namespace
