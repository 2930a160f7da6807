// A letter of the sorting rack is taken by a click anywhere on its drawn picture, its edges too: a
// narrow letter clicked just inside its left or right edge is selected, as one clicked at its middle.
#include "blind-play/MailRackLetters.h"
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"

#include <string>
#include <vector>

using namespace Minigames;

namespace {

class MailLetterEdgeClickRunTest : public testsupport::DevRouteTest {
protected:
    Core::THolder<CMailSortingCore> core;
};

TEST_F(MailLetterEdgeClickRunTest, EveryLetterIsTakenAtItsEdges)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-0", 80));
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    int missed = 0;
    for (const Core::Rect& b : letters) {
        const float y = (b.top + b.bottom) / 2;
        for (const float x : {b.left + 2, b.right - 2, (b.left + b.right) / 2}) {
            ASSERT_LT(core->FirstPick().x, 0) << "a letter left selected";
            Click(x, y);
            RunFrames(2);
            if (core->FirstPick().x < 0) {
                ++missed;
                ADD_FAILURE() << "a click at " << x << ", " << y << " inside a letter's picture took nothing";
                continue;
            }
            Click(x, y); // the same letter again: let go
            RunFrames(2);
        }
    }
    EXPECT_EQ(missed, 0);
}

} // namespace
