// The mail rack's key holder ("breloki") hangs beside the letters, not over the first column: no
// letter's picture shares a pixel with it.
#include "core2/Container.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "blind-play/MailRackLetters.h"
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"

using namespace Minigames;

namespace {

class MailRackRunTest : public testsupport::DevRouteTest {};

TEST_F(MailRackRunTest, TheKeyHolderLiesOverNoLetter)
{
    auto core = Core::DynamicCast<CMailSortingCore>(StartPuzzle("mailsorting-devdone-0"));
    ASSERT_TRUE(core && core->Background());
    ASSERT_EQ(core->Background()->GetChildren().size(), 2u);
    const auto holder = core->Background()->GetChildren()[1];
    const Core::Rect bar = holder->GetBounds();
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    for (const Core::Rect& b : letters) {
        const bool apart = b.right <= bar.left || b.left >= bar.right || b.bottom <= bar.top || b.top >= bar.bottom;
        EXPECT_TRUE(apart) << "a letter at " << b.left << ", " << b.top << " lies under the key holder";
    }
}

} // namespace
