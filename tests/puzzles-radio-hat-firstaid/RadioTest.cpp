// The radio signal: its layout and wheel, grabbing and turning the wheels, the waves they set, the
// solution, Reset and the checklist.
#include "families/minigames/PuzzleLayouts.h"
#include "anims/pieces/RadioHatAidPieces.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Turns the wheels by simulated drags and follows each value into the wave it shapes. The fixture
// stores one level, hosts the core, calls Init and waits; TurnTo then presses on a wheel and moves
// around its centre until the core reports the wanted value. Wheel indices run left, right, middle
// throughout, in the core's lists as in the table of centres here, though the layout builds the
// right wheel first. TurnTo leaves the button down, so the caller has to release before it can
// take another wheel.
constexpr float kPi = 3.1415927f;
constexpr char kSos[] = "minigames\\SOS signal when the puzzle is solved";
// The wheels' centres in the layout, by the core's index: left, right, middle.
const Vector2 kWheelAt[] = {{-138, 139}, {149, 140}, {7, 139}};

Vector2 WheelCentre(int wheel) { return kOrigin + kWheelAt[wheel]; }

// A point on a circle about a wheel; growing degrees go clockwise on the screen (y downwards).
Vector2 Around(int wheel, float degrees, float radius = 40)
{
    const float a = degrees * kPi / 180;
    return WheelCentre(wheel) + Vector2{std::cos(a) * radius, std::sin(a) * radius};
}

class RadioTest : public MinigameChecklist {
public:
    CCryptographicSequencerCore& Radio() { return dynamic_cast<CCryptographicSequencerCore&>(*Core()); }

    CCryptographicSequencerCore& Enter(std::int32_t solved = 0)
    {
        // The level and its record have to be in place before Host, because the core reads them as
        // it starts.
        Levels(&GameStateRecord::cryptographicsequenserLevels, {CryptographicSequencerLevelState{.solved = solved}});
        Record("cryptographicsequenser").level = 0;
        Host("cryptographicsequenser");
        Radio().Init(); // as the host does when it adds the core as a control
        Wait(0.9f);
        // The frame shows once the entry remark is closed.
        Core()->FrameAnim()->SetAlpha(1);
        return Radio();
    }

    // Drags a wheel around its centre in 5 degree steps (one frame each) until its value is reached
    // or the steps run out; clockwise for a positive step. Returns the degrees where it stopped.
    float TurnTo(int wheel, std::int32_t value, float step = 5, int maxSteps = 400, float from = 2.5f)
    {
        // Starting at 2.5 with steps of 5 keeps the points off the exact axes. The default radius
        // of 40 lies inside the 59 pixels in which a press grabs. When the steps run out nothing
        // is reported, so a caller that depends on the value has to check it.
        float at = from;
        Press(Around(wheel, at));
        for (int i = 0; i < maxSteps && Radio().PlayerValues()[static_cast<std::size_t>(wheel)] != value; ++i) {
            at += step;
            Move(Around(wheel, at));
        }
        return at;
    }
};

TEST(RadioBoard, TheLayoutHoldsTenChildrenAndMapsExactlyTheThreeWheels)
{
    auto layout = Anims::Ccryptographicsequenser::Create();
    // The ten built children, then the core's two waves, then a rim and a lamp for each wheel, then
    // the line that tells a wheel turned past its end.
    const auto& children = layout->GetChildren();
    // Ten built children, two waves at 10 and 11, three pairs of rim and lamp from 12 to 17, and
    // the stop line at 18 make 19. The lamps therefore sit at the odd places 13, 15 and 17.
    ASSERT_EQ(children.size(), 19u);
    EXPECT_EQ(children[18], layout->StopLine());
    EXPECT_EQ(children[10], layout->TargetWave());
    EXPECT_EQ(children[11], layout->PlayerWave());
    ASSERT_EQ(layout->Lamps().size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(children[13 + 2 * k], layout->Lamps()[k]) << k;
    const wchar_t* names[] = {L"MinigamesAnim",  L"tempComponent1", L"rightWheel",     L"leftWheel",
                              L"middleWheel",    L"tempComponent5", L"tempComponent6", L"tempComponent7",
                              L"tempComponent8", L"tempComponent9"};
    const std::int32_t layers[] = {800, 801, 805, 805, 805, 799, 807, 806, 806, 807};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(children[i]->GetName(), names[i]) << i;
        EXPECT_EQ(children[i]->GetLayer(), layers[i]) << i;
    }
    std::vector<std::string> mapped;
    for (const auto& [name, part] : layout->GetChildMap())
        mapped.push_back(name);
    EXPECT_EQ(mapped, (std::vector<std::string>{"rightWheel", "leftWheel", "middleWheel"}));
    EXPECT_EQ(layout->GetChildMap().at("leftWheel")->GetPosition(), (Vector2{-138, 139}));
    layout->Remove(false);
}

TEST(RadioBoard, TheWheelTurnsAboutAPointBelowItsPicture)
{
    auto wheel = Anims::CRadioWheel::Create();
    ASSERT_EQ(wheel->GetChildren().size(), 1u);
    auto& picture = *wheel->GetChildren()[0];
    EXPECT_EQ(picture.GetPosition(), (Vector2{0, -4}));
    wheel->SetAngle(kPi / 2);
    // The child's world matrix includes the parent's angle, so its translation shows where the
    // picture's centre has gone: from (0, -4) to 4 pixels beside the pivot at the same height.
    const auto& m = picture.GetWorldMatrix();
    // A quarter turn carries the picture's centre from above the pivot to beside it.
    EXPECT_NEAR(std::fabs(m.m20), 4.0f, 1e-4f);
    EXPECT_NEAR(m.m21, 0.0f, 1e-4f);
    wheel->Remove(false);
}

TEST_F(RadioTest, EntryStartsTheNoiseSetsTheWheelsAndBuildsBothWaves)
{
    auto& radio = Enter();
    EXPECT_FALSE(radio.IsBusy());
    EXPECT_EQ(PlayCount(CCryptographicSequencerCore::kNoiseSound), 1);
    EXPECT_EQ(radio.PlayerValues(), (std::vector<std::int32_t>{11, 9, 9}));
    ASSERT_EQ(radio.Wheels().size(), 3u);
    EXPECT_EQ(radio.Wheels()[0]->GetName(), L"leftWheel");
    EXPECT_EQ(radio.Wheels()[1]->GetName(), L"rightWheel");
    EXPECT_EQ(radio.Wheels()[2]->GetName(), L"middleWheel");
    // One value step is pi / 15, or 12 degrees, so 11 stands at 132 degrees and 9 at 108. A full
    // turn is 30 steps.
    EXPECT_NEAR(radio.Wheels()[0]->GetAngle(), 11 * kPi / 15, 1e-5f);
    EXPECT_NEAR(radio.Wheels()[1]->GetAngle(), 9 * kPi / 15, 1e-5f);
    ASSERT_TRUE(radio.TargetWave() && radio.PlayerWave());
    EXPECT_EQ(radio.TargetWave()->points.size(), 300u);
    EXPECT_EQ(radio.TargetWave()->points[0].x, 375.0f);
    EXPECT_EQ(radio.TargetWave()->GetLayer(), 800);
    // The left wheel's angle times 20 is the amplitude. The target value 22 gives about 92.2 and
    // the start value 11 gives half of that, about 46.1.
    EXPECT_NEAR(radio.TargetWave()->amplitude, 22 * kPi / 15 * 20, 1e-3f);
    EXPECT_NEAR(radio.PlayerWave()->amplitude, 11 * kPi / 15 * 20, 1e-3f);
    EXPECT_NEAR(radio.PlayerWave()->phaseStep, 9 * kPi / 15 * 0.005f, 1e-6f);
    // The mask leaves the alpha byte out of the comparison, as the wave's colour is the matter
    // here.
    EXPECT_EQ(radio.TargetWave()->lineColor & 0xFFFFFFu, 0x000FFFu);
    EXPECT_EQ(radio.PlayerWave()->lineColor & 0xFFFFFFu, 0xFFFF00u);
    EXPECT_EQ(radio.TargetWave()->phaseSpeed, 50);
}

TEST_F(RadioTest, APressGrabsAWheelWithin59PixelsNotAt60)
{
    const struct {
        float distance;
        bool grabs;
    } cases[] = {{0, true}, {59, true}, {60, false}, {80, false}};
    for (const auto& c : cases) {
        auto& radio = Enter();
        // The offset is straight up, so the distance is the tested number itself, free of rounding
        // from a sine or cosine.
        Press(WheelCentre(0) + Vector2{0, -c.distance});
        EXPECT_EQ(radio.Dragging(), c.grabs) << c.distance;
        EXPECT_EQ(radio.GrabbedIndex(), c.grabs ? 0 : -1) << c.distance;
        Release(WheelCentre(0) + Vector2{0, -c.distance});
        EXPECT_FALSE(radio.Dragging());
        // The next row enters again, so the hosted game is taken down first and a grab cannot
        // carry over.
        Unhost();
    }
}

TEST_F(RadioTest, ClockwiseRaisesTheLeftWheelTo30AndNoFurtherCounterClockwiseTo0)
{
    auto& radio = Enter();
    // The solution would end the turning at 22: another target keeps it going.
    radio.SetTargetValues({-1, -1, -1});
    // Values run from 0 to 30, so no wheel can meet a target of -1. From 11 to 30 the wheel has to
    // turn 19 steps, or 228 degrees.
    float at = TurnTo(0, 30);
    EXPECT_EQ(radio.PlayerValues()[0], 30);
    EXPECT_TRUE(radio.Dragging());
    // Another 300 degrees of dragging past the end must leave the value at 30 and the picture at
    // one full turn. The wheel is still held from TurnTo, so plain moves are enough.
    for (int i = 0; i < 60; ++i)
        Move(Around(0, at += 5));
    EXPECT_EQ(radio.PlayerValues()[0], 30);
    EXPECT_NEAR(radio.Wheels()[0]->GetAngle(), 2 * kPi, 1e-5f);
    EXPECT_NEAR(radio.PlayerWave()->amplitude, 2 * kPi * 20, 1e-3f);
    for (int i = 0; i < 400 && radio.PlayerValues()[0] > 0; ++i)
        Move(Around(0, at -= 5));
    EXPECT_EQ(radio.PlayerValues()[0], 0);
    for (int i = 0; i < 60; ++i)
        Move(Around(0, at -= 5));
    EXPECT_EQ(radio.PlayerValues()[0], 0);
    EXPECT_EQ(radio.PlayerWave()->amplitude, 0.0f);
}

TEST_F(RadioTest, TurningLessThanOneStepChangesNothingVisible)
{
    auto& radio = Enter();
    const float amplitude = radio.PlayerWave()->amplitude;
    Press(Around(0, 2.5f));
    Move(Around(0, 5)); // about 1.7 px around: 0.035 rad, well under 12 degrees
    // The core keeps two angles for a wheel: this one follows the drag smoothly, while the
    // picture, the value and the wave change in whole steps of 12 degrees (0.209 rad).
    EXPECT_GT(radio.WheelAngles()[0], 11 * kPi / 15);
    EXPECT_EQ(radio.PlayerValues()[0], 11);
    EXPECT_NEAR(radio.Wheels()[0]->GetAngle(), 11 * kPi / 15, 1e-6f);
    EXPECT_EQ(radio.PlayerWave()->amplitude, amplitude);
}

TEST_F(RadioTest, TheRightWheelSetsTheStepAndTheMiddleThePhase)
{
    auto& radio = Enter();
    TurnTo(1, 10);
    // Without this release the right wheel would stay grabbed and follow the pointer to the middle
    // one.
    Release(Around(1, 0));
    EXPECT_NEAR(radio.PlayerWave()->phaseStep, 10 * kPi / 15 * 0.005f, 1e-6f);
    TurnTo(2, 10);
    Release(Around(2, 0));
    // The middle wheel's angle is multiplied by 30 to give the offset in degrees: value 10 is
    // 2.094 rad and gives about 62.8.
    EXPECT_NEAR(radio.PlayerWave()->phaseOffset, 10 * kPi / 15 * 30, 1e-3f);
}

TEST_F(RadioTest, OnlyAClickReleasesTheWheel)
{
    auto& radio = Enter();
    Press(Around(0, 2.5f));
    // Far from every wheel, the grabbed one still follows the pointer.
    Move(Around(0, 90, 200));
    EXPECT_TRUE(radio.Dragging());
    EXPECT_EQ(radio.GrabbedIndex(), 0);
    Release(Around(0, 90, 200));
    EXPECT_FALSE(radio.Dragging());
    EXPECT_EQ(radio.GrabbedIndex(), -1);
}

TEST_F(RadioTest, TheSolutionIsFoundWhileTurningAndWins)
{
    auto& radio = Enter();
    TurnTo(0, 22);
    Release(Around(0, 0));
    TurnTo(1, 18);
    Release(Around(1, 0));
    // Two matching wheels are not enough; the signal has to wait for the third.
    EXPECT_EQ(PlayCount(kSos), 0);
    TurnTo(2, 18);
    // Still held: the frame in which the values match solves it.
    EXPECT_EQ(PlayCount(kSos), 1);
    EXPECT_TRUE(radio.IsBusy());
    EXPECT_TRUE(radio.IsSolved());
    EXPECT_EQ(radio.PlayerWave()->GetAlpha(), 0.0f);
    EXPECT_TRUE(radio.HasWinBanner());
    // The solved mark is in the profile already, before the wheel is released or the game is left.
    EXPECT_EQ(ProfileState().cryptographicsequenserLevels[0].solved, 1);
    // The button is still down, so this move would turn the wheel if solving had not ended the
    // drag.
    Move(Around(2, 90));
    EXPECT_EQ(radio.PlayerValues()[2], 18);
}

TEST_F(RadioTest, ASolvedLevelShowsOnlyTheTargetWave)
{
    auto& radio = Enter(1);
    // Unlike a fresh level, a solved one is still busy after the entry wait, and that keeps the
    // press below from grabbing.
    EXPECT_TRUE(radio.IsBusy());
    EXPECT_EQ(radio.PlayerWave()->GetAlpha(), 0.0f);
    Press(Around(0, 2.5f));
    EXPECT_FALSE(radio.Dragging());
}

TEST_F(RadioTest, ResetBringsBackTheStartValues)
{
    auto& radio = Enter();
    TurnTo(0, 15);
    Release(Around(0, 0));
    radio.Reset();
    EXPECT_EQ(radio.PlayerValues(), (std::vector<std::int32_t>{11, 9, 9}));
    EXPECT_NEAR(radio.Wheels()[0]->GetAngle(), 11 * kPi / 15, 1e-6f);
    // Both angles have to go back. If the smooth one stayed at its dragged place, the next small
    // move would make the wheel jump.
    EXPECT_NEAR(radio.WheelAngles()[0], 11 * kPi / 15, 1e-6f);
    EXPECT_NEAR(radio.PlayerWave()->amplitude, 11 * kPi / 15 * 20, 1e-3f);
}

TEST_F(RadioTest, ExitSavesTheWavesAndWheelsButNotASolution)
{
    auto& radio = Enter();
    TurnTo(0, 15);
    Release(Around(0, 0));
    const float angle = radio.WheelAngles()[0];
    Click(ExitButtonAt());
    const auto& saved = ProfileState().cryptographicsequenserLevels[0];
    EXPECT_EQ(saved.solved, 0);
    // The smooth angle is saved, not the stepped one, and the exact comparison shows that it is
    // stored unrounded. The amplitude comes from the step: value 15 is pi, times 20 gives about
    // 62.8.
    EXPECT_EQ(saved.leftWheelAngle, angle);
    EXPECT_NEAR(saved.playerAmplitude, 15 * kPi / 15 * 20, 1e-3f);
    EXPECT_EQ(saved.playerSpeed, 50);
    EXPECT_EQ(saved.targetSpeed, 50);
}

void SolveRadio(MinigameChecklist& test)
{
    auto& radio = static_cast<RadioTest&>(test);
    for (int wheel = 0; wheel < 3; ++wheel) {
        // The target comes from the core, so the solver holds for whichever level the checklist
        // has stored. A wheel that already has its value gets a press and no move.
        radio.TurnTo(wheel, radio.Radio().TargetValues()[static_cast<std::size_t>(wheel)]);
        radio.Release(Around(wheel, 0));
    }
}

class RadioChecklistRow : public RadioTest, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(RadioChecklistRow, Passes) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Radio, RadioChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "cryptographicsequenser",
                                                        .solve = SolveRadio,
                                                        .arrangement = {},
                                                        .entryRemark = "cryptographicsequenser_entry",
                                                        .levels = {}}));

} // namespace
