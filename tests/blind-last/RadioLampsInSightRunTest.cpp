// The radio shows what its wheels do while they turn and once they are solved: each wheel's lamp
// stands outside the circle a drag goes round, so that the pointer never hides it (a wheel brought
// to its mark with the pointer at the circle's top shows its lamp green); and opened again once
// solved, the wheels stand where they solved it.
#include "support/RadioWheelCircle.h"
#include "support/ScreenPixels.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "state/ProfileManager.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;

class RadioLampsInSightRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // Pressed on the circle round wheel w so far back that, dragged clockwise, the wheel comes to
    // its mark with the pointer near the circle's top; carried there and held, not released.
    void TurnToMarkEndingAtTheTop(std::size_t w)
    {
        const Vector2 centre = blindplay::WheelPivot(*core, w);
        const int steps = core->TargetValues()[w] - core->PlayerValues()[w];
        float degrees = 270.0f - 12.0f * static_cast<float>(steps) - 6.0f;
        Vector2 at = blindplay::OnWheelCircle(centre, degrees);
        Pointer(at.x, at.y, 1, true);
        while (degrees < 400 && core->PlayerValues()[w] != core->TargetValues()[w]) {
            degrees += 3;
            at = blindplay::OnWheelCircle(centre, degrees);
            Pointer(at.x, at.y, 1);
        }
        ASSERT_EQ(core->PlayerValues()[w], core->TargetValues()[w]);
        lastPointer = at;
    }
    void Release() { Pointer(lastPointer.x, lastPointer.y, 1, false, true); }
    Vector2 LampMiddle(std::size_t w)
    {
        const Core::Rect b = core->Lamps()[w]->GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }

    Core::THolder<CCryptographicSequencerCore> core;
    Vector2 lastPointer{0, 0};
};

TEST_F(RadioLampsInSightRunTest, ALampStaysInSightWhileItsWheelIsDragged)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
    ASSERT_EQ(core->Lamps().size(), 3u);
    for (std::size_t w = 0; w < 3; ++w) {
        ASSERT_NO_FATAL_FAILURE(TurnToMarkEndingAtTheTop(w));
        const Vector2 pivot = blindplay::WheelPivot(*core, w);
        EXPECT_LT(lastPointer.y, pivot.y - 40) << "wheel " << w << ": the drag did not end near the circle's top";
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "radio-lamp-while-dragged-" + std::to_string(w));
        const Vector2 lamp = LampMiddle(w);
        const blindplay::Colour c = shot.At(static_cast<int>(lamp.x), static_cast<int>(lamp.y));
        EXPECT_GT(c.Greenness(), 30) << "wheel " << w << ": at its mark, its lamp is hidden (" << c.r << ", " << c.g
                                     << ", " << c.b << " where it stands)";
        // Outside the circle a player drags round, and clear of the 60 pixels a press takes the wheel in.
        EXPECT_GT(std::hypot(lamp.x - pivot.x, lamp.y - pivot.y), 66.0f) << "wheel " << w;
        Release();
        RunFrames(2);
    }
}

TEST_F(RadioLampsInSightRunTest, OpenedAgainSolvedTheWheelsStandWhereTheySolvedIt)
{
    core = Core::DynamicCast<CCryptographicSequencerCore>(StartPuzzle("cryptographicsequenser-devdone-0", [] {
        auto& levels = State::CProfileManager::Instance().GetCurrentProfile().gameState.cryptographicsequenserLevels;
        if (levels.empty()) levels.resize(1);
        levels[0].solved = 1;
    }));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_TRUE(core->IsSolved());
    ASSERT_EQ(core->Wheels().size(), 3u);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "radio-reopened-solved");
    for (std::size_t w = 0; w < 3; ++w)
        EXPECT_NEAR(core->Wheels()[w]->GetAngle(), CCryptographicSequencerCore::AngleOf(core->TargetValues()[w]), 0.01f)
            << "wheel " << w << " stands at its start, not where it solved the signal";
}

// Dragged on past its end, a wheel's line says it has passed its mark, whole on the set's pale face
// and at its full size.
TEST_F(RadioLampsInSightRunTest, TheStopLineSaysTheMarkIsPassedAndReadsWhole)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "cryptographicsequenser-devdone-0"));
    const Vector2 centre = blindplay::WheelPivot(*core, 0);
    float degrees = -90;
    Vector2 at = blindplay::OnWheelCircle(centre, degrees);
    Pointer(at.x, at.y, 1, true);
    for (; degrees < 450; degrees += 6) {
        at = blindplay::OnWheelCircle(centre, degrees);
        Pointer(at.x, at.y, 1);
    }
    ASSERT_TRUE(core->StopLine());
    const std::wstring words = core->StopLine()->GetText();
    EXPECT_EQ(words, Core::GetTextByKey(CCryptographicSequencerCore::kStopClockwise));
    EXPECT_NE(words.find(L"mark"), std::wstring::npos) << "the line does not say the wheel has passed its mark";
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "radio-stop-line");
    const Core::Rect block = core->StopLine()->GetTextBlock()->GetBounds();
    EXPECT_GE(core->StopLine()->GetTextBlock()->GetScale().x, 0.99f) << "the line is shrunk to fit";
    // One line, between the wheels' name plates and the foot of the set's pale face (at 620 of the
    // 768-pixel screen).
    EXPECT_LT(block.bottom - block.top, 30.0f) << "the line runs over two lines, into the name plates";
    EXPECT_LE(block.bottom, 618.0f) << "the line runs off the set's face";
    EXPECT_GE(block.left, 190.0f);
    EXPECT_LE(block.right, 834.0f);
    Pointer(at.x, at.y, 1, false, true);
}

} // namespace
