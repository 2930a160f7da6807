// A click on the safe dial's plain middle says where the dial is taken, however quick the click:
// a mouse's press and release may both come within one frame, so the button is never seen held.
#include "core2/KeyedMap.h"
#include "core2/TextTable.h"
#include "game/scene/SafeLock.h"
#include "blind-play/RemarkRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct DialClick {
    const char* name;
    float below;    // pixels below the dial's middle
    int heldFrames; // frames between press and release; 0: both in one frame
};

class SafeDialQuickClickRunTest : public blindplay::RemarkRunTest, public testing::WithParamInterface<DialClick> {};

TEST_P(SafeDialQuickClickRunTest, TheRemarkComesAtOnce)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    const DialClick& c = GetParam();
    const float x = safe.centre.x;
    const float y = safe.centre.y + c.below;
    Pointer(x, y, 2);
    if (c.heldFrames == 0) {
        Pointer(x, y, 1, true, true);
    } else {
        Pointer(x, y, c.heldFrames, true);
        Pointer(x, y, 1, false, true);
    }
    RunFrames(10); // well within the second and a half a player waits
    EXPECT_FALSE(safe.special->IsDragging());
    EXPECT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_grip"));
    SavePngIfAsked(std::string("safe-dial-click-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Clicks, SafeDialQuickClickRunTest,
                         testing::Values(DialClick{"QuickOnTheMiddle", 0.0f, 0},
                                         DialClick{"QuickBelowTheMiddle", 20.0f, 0},
                                         DialClick{"HeldBelowTheMiddle", 20.0f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
