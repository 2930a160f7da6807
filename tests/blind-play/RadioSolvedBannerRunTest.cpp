// The radio's end reads as every puzzle's does: once the signal comes, "Solved!" is shown over the
// set, with Continue.
#include "ScreenPixels.h"
#include "blind-play/RadioWheelCircle.h"
#include "blind-play/SolvedWords.h"
#include "core2/TextTable.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "support/PixelCheck.h"

#include <cmath>

#include <gmock/gmock.h>

using namespace Minigames;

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
