// The purser's letter says what it reads as it opens, while it is up: not later, over the next
// close-up, after a click on it that a player who closes it at once never makes.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/RemarkRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class LetterLineWhileUpRunTest : public blindplay::RemarkRunTest {};

TEST_F(LetterLineWhileUpRunTest, ThePursersLetterSaysWhatItReadsAsItOpens)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_gmlletter");
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the letter did not open";
    const std::wstring line = Core::GetTextByKey(L"Texts.ins_gmlletter");
    bool seenWhileUp = false;
    for (int i = 0; i < 80 && inset->GetInset(); ++i) {
        RunFrames(1);
        seenWhileUp = seenWhileUp || Said(*room) == line;
        if (i == 10) SavePngIfAsked("letter-up");
    }
    EXPECT_TRUE(seenWhileUp) << "the letter's line did not show while the letter was up";
}

} // namespace
