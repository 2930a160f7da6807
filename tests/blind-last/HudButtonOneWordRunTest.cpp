// The journal and map buttons of the HUD each carry one word, their caption: the picture under it
// had its own name drawn on it ("journal" under "Journal"), two words overlapping on one button.
// Round the caption the button's plate is a plain dark ground.
#include "core2/Label.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace {

class HudButtonOneWordRunTest : public gamescreentest::ScreenRunTest,
                                public testing::WithParamInterface<const wchar_t*> {};

TEST_P(HudButtonOneWordRunTest, OnlyTheCaptionIsWrittenOnTheButton)
{
    StartSeasonedPlayer();
    Profile().location = "ThirdClassCabin";
    Profile().chapter = 2;
    Profile().mapAvailable = 1;
    Profile().journalAvailable = 1;
    Profile().showTutorials = 0;
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    RunFrames(30);
    const auto button = room->HudPart(GetParam());
    ASSERT_TRUE(button && button->IsVisible());
    Core::THolder<Core::CComponent> plate;
    Core::THolder<Core::CLabel> caption;
    for (const auto& part : button->GetChildren()) {
        if (const auto label = Core::DynamicCast<Core::CLabel>(part))
            caption = label;
        else
            plate = part;
    }
    ASSERT_TRUE(plate && caption && caption->GetTextBlock());
    const Core::Rect words = caption->GetTextBlock()->GetBounds();
    const Core::Rect box = plate->GetBounds();
    // The plate's middle, clear of its rim and of the HUD's parts that lean over its left side.
    const float cx = (box.left + box.right) / 2 + box.Width() * 0.1f, cy = (box.top + box.bottom) / 2;
    const float rx = box.Width() * 0.2f, ry = box.Height() * 0.3f;
    const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "hud-button-words");
    int marks = 0, seen = 0;
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const float dx = (static_cast<float>(x) - cx) / rx, dy = (static_cast<float>(y) - cy) / ry;
            if (dx * dx + dy * dy > 1.0f) continue;
            if (x >= words.left - 2 && x <= words.right + 2 && y >= words.top - 2 && y <= words.bottom + 2) continue;
            ++seen;
            marks += frame.At(x, y).Brightness() > 90.0f;
        }
    ASSERT_GT(seen, 100) << "the caption covers the plate's whole middle";
    EXPECT_EQ(marks, 0) << "light marks on the plate beside the caption: another word under it";
}

INSTANTIATE_TEST_SUITE_P(Buttons, HudButtonOneWordRunTest, testing::Values(L"JournalButton", L"MapButton"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             return std::wstring(info.param) == L"MapButton" ? std::string("Map")
                                                                             : std::string("Journal");
                         });

} // namespace
