// The sorting rack takes a letter only where it is drawn: a click in the rack beside a narrow letter
// takes none. That miss is told by a line, so the player sees the click went unanswered; a click on a
// letter, or off the rack, says nothing of the kind.
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Minigames;

namespace {

constexpr char kMissedLine[] = "minigame remark: mailsorting_missed";

class MailRackMissedClickRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-1"));
    }
    bool OnALetter(const Core::Vector2& p) const
    {
        const float reach = CMailSortingCore::kPickReach + 1;
        for (const auto& row : core->Items())
            for (const auto& item : row) {
                const Core::Rect b = item->picture->GetBounds();
                if (p.x >= b.left - reach && p.x <= b.right + reach && p.y >= b.top - reach && p.y <= b.bottom + reach)
                    return true;
            }
        return false;
    }
    // A point within the rack's letters (between its outermost) that no letter covers.
    std::optional<Core::Vector2> Between() const
    {
        Core::Rect rack{1e6f, -1e6f, 1e6f, -1e6f};
        for (const auto& row : core->Items())
            for (const auto& item : row) {
                const Core::Rect b = item->picture->GetBounds();
                rack = {std::min(rack.left, b.left), std::max(rack.right, b.right), std::min(rack.top, b.top),
                        std::max(rack.bottom, b.bottom)};
            }
        for (float y = rack.top + 40; y < rack.bottom - 40; y += 3)
            for (float x = rack.left + 40; x < rack.right - 40; x += 3)
                if (!OnALetter({x, y})) return Core::Vector2{x, y};
        return std::nullopt;
    }
    Core::THolder<CMailSortingCore> core;
};

TEST_F(MailRackMissedClickRunTest, AClickBesideTheLettersIsTold)
{
    const std::optional<Core::Vector2> gap = Between();
    ASSERT_TRUE(gap) << "the rack has no gap between its letters";
    Click(gap->x, gap->y);
    RunFrames(4);
    EXPECT_LT(core->FirstPick().x, 0) << "the click between the letters took one";
    EXPECT_EQ(Count(kMissedLine), 1) << "the click that took nothing was not told";
}

TEST_F(MailRackMissedClickRunTest, AClickOnALetterOrOffTheRackIsNotToldMissed)
{
    const Core::Rect letter = core->Items().front().front()->picture->GetBounds();
    Click((letter.left + letter.right) / 2, (letter.top + letter.bottom) / 2);
    RunFrames(4);
    EXPECT_GE(core->FirstPick().x, 0) << "a click on a letter took none";
    Click(4, 760);
    RunFrames(4);
    EXPECT_EQ(Count(kMissedLine), 0);
}

} // namespace
