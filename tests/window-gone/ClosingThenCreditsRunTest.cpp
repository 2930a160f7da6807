// The closing comic played to its end, with or without a press where the page button stood once its
// lines have rolled: the credits follow it and their lines rise into their band before the menu.
#include "support/ComicRun.h"
#include "core2/ClipRect.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/MainMenuScreen.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

class ClosingThenCreditsRunTest : public blindlast::ComicRun {
protected:
    // A credits line lies inside the band the credits show in.
    static bool CreditLineInBand(const Screens::CCreditsScreen& credits)
    {
        THolder<Core::CLabel> text;
        THolder<Core::CComponent> band;
        for (const auto& child : credits.GetChildren()) {
            if (!text) text = Core::DynamicCast<Core::CLabel>(child);
            if (!band && Core::DynamicCast<Core::CClipRect>(child)) band = child;
        }
        const auto block = text ? text->GetTextBlock() : nullptr;
        if (!band || !block || !text->IsVisible()) return false;
        const Core::Rect words = block->GetBounds(), seen = band->GetBounds();
        return words.top < seen.bottom && words.bottom > seen.top;
    }

    // The closing played to the end of its last page, pressed there or not, then the credits.
    void PlayClosingToTheCredits(bool press)
    {
        OpenedComic closing;
        ASSERT_NO_FATAL_FAILURE(OpenClosingLastPage(closing));
        ASSERT_TRUE(RunUntil([&] { return !closing.comic->GetCurrentPage(); }, 4000)) << "the last page never ended";
        if (press) ClickAt(911.0f, 23.0f);
        ASSERT_TRUE(
            RunUntil([] { return TopAs<Screens::CCreditsScreen>() || TopAs<Screens::CMainMenuScreen>(); }, 600));
        const THolder<Screens::CCreditsScreen> credits = TopAs<Screens::CCreditsScreen>();
        ASSERT_TRUE(credits) << "the closing went to the main menu with no credits";
        EXPECT_TRUE(RunUntil([&] { return !TopAs<Screens::CCreditsScreen>() || CreditLineInBand(*credits); }, 200));
        EXPECT_TRUE(TopAs<Screens::CCreditsScreen>()) << "the credits ended before a line showed";
    }
};

TEST_F(ClosingThenCreditsRunTest, TheCreditsRollAfterTheClosing) { PlayClosingToTheCredits(false); }

TEST_F(ClosingThenCreditsRunTest, APressWhereThePageButtonStoodLeavesTheCreditsToRoll)
{
    PlayClosingToTheCredits(true);
}

} // namespace
