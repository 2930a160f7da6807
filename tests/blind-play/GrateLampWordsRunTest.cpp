// The floor grate's close-up in the turbine room shows a lamp: its word stands on the card a player
// sees, dark on it, while the lamp's details glow and dim over it. Written on the lamp's own card
// under the details, it showed through them as a faint grey smudge that could hardly be read.
#include "blind-play/AtGameScreenSize.h"
#include "game/scene/InsetStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Container.h"
#include "support/MapKit.h"

#include <gtest/gtest.h>

namespace {

class GrateLampWordsRunTest : public blindplay::AtGameScreenSize<shipmaptest::MapRunTest> {};

// Within the part's bounds: how far the darkest pixel falls below the brightest, in brightness.
float DarkOnCard(const blindplay::ScreenPixels& pixels, const Core::Rect& card)
{
    float darkest = 255, brightest = 0;
    // A margin keeps the card's dark outline out of the count.
    for (int y = static_cast<int>(card.top) + 12; y < static_cast<int>(card.bottom) - 12; ++y)
        for (int x = static_cast<int>(card.left) + 12; x < static_cast<int>(card.right) - 12; ++x) {
            const float b = pixels.At(x, y).Brightness();
            darkest = std::min(darkest, b);
            brightest = std::max(brightest, b);
        }
    return brightest - darkest;
}

TEST_F(GrateLampWordsRunTest, TheLampsWordReadsDarkOnItsCard)
{
    StartWith(1, "TurbineEngineRoom");
    Profile().showTutorials = 0;
    const auto room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    PressThroughRoomDialogs(*room);
    RunFrames(20);
    ClickObject(*room, "it_grate");
    RunFrames(30);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the grate did not open";
    const auto lamp = Core::DynamicCast<Core::CContainer>(inset->GetInset()->FindChild(L"REC_GrateLamp"));
    ASSERT_TRUE(lamp);
    const auto details = lamp->FindChild(L"lamp_details");
    ASSERT_TRUE(details);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "grate-lamp");
    // Through the details' glow: bright, dimmed, and bright again.
    for (int step = 0; step < 4; ++step) {
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        EXPECT_GT(DarkOnCard(pixels, details->GetBounds()), 70.0f) << "the lamp's word is faint, step " << step;
        RunFrames(50);
    }
}

} // namespace
