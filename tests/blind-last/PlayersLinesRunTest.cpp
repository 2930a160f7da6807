// The player list says in words what its buttons cannot: with one player left, a line under the
// buttons says why Delete stands greyed (its greyed look is a pressed plate), also right after a
// deletion leaves one; a player whose voyage is over is told so when chosen. Its delete question
// reads at the size of the list's own words, and Delete goes back to rest once it has closed.
#include "support/PlayerListRun.h"
#include "core2/TextTable.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Screens::CChangePlayerScreen;

// Five tests drive the player list and judge it by what reaches the screen: Shown gives the alpha
// at which given words stand, while TallestGoldLine and Brightness measure pixels of a captured
// frame. Expected words come from the UI text table, so rewording a line there does not break the
// tests. Profiles are changed straight through the profile manager, and frames must run between a
// change and the look at its result. Tests that start with two players get them, and the first
// press on Delete, from the base class.
class PlayersLinesRunTest : public blindplay::PlayerListRunTest {
protected:
    static std::wstring Ui(const wchar_t* id) { return Core::GetText(id, L"UI"); }
    // The tests take an alpha above 0.9 as words that can be read and exactly 0 as words that are
    // gone; a line still fading fails both.
    static float Shown(const Core::THolder<CChangePlayerScreen>& players, const std::wstring& words)
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(players), words);
    }
    // Calls the menu's handler directly instead of clicking. The 30 frames run even when no list
    // came, so callers must check the result before using it.
    Core::THolder<CChangePlayerScreen> OpenList(Screens::CMainMenuScreen& menu)
    {
        menu.OnProfiles(nullptr, {}, {});
        Core::THolder<CChangePlayerScreen> players = WaitFor<CChangePlayerScreen>();
        RunFrames(30);
        return players;
    }
    // The height of the tallest run of pixel rows holding gold letters inside the rectangle.
    static int TallestGoldLine(const blindplay::ScreenPixels& shot, const Core::Rect& area)
    {
        // One gold pixel makes a row gold, and a row without any ends the run: rows gold, gold,
        // blank, gold, gold, gold give 3. Lines of text with no blank row between them would count
        // as one.
        int tallest = 0, run = 0;
        for (int y = static_cast<int>(area.top); y <= static_cast<int>(area.bottom); ++y) {
            bool gold = false;
            for (int x = static_cast<int>(area.left); x <= static_cast<int>(area.right) && !gold; ++x) {
                const blindplay::Colour c = shot.At(x, y);
                // Gold needs red well above blue, which keeps out white and grey: (200, 160, 90)
                // passes with a gap of 110, (180, 140, 120) fails with 60.
                gold = c.r > 170 && c.g > 130 && c.b < 140 && c.r - c.b > 70;
            }
            run = gold ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
        return tallest;
    }
    static float Brightness(const blindplay::ScreenPixels& shot, const Core::Rect& b)
    {
        float sum = 0;
        int n = 0;
        // Leaves out a 3-pixel rim and samples every second pixel both ways; a 10 by 10 rectangle
        // at the origin gives 2 by 2 samples.
        for (float y = b.top + 3; y < b.bottom - 3; y += 2)
            for (float x = b.left + 3; x < b.right - 3; x += 2, ++n)
                sum += shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
        // A rectangle too small to hold a sample gives 0 instead of a division by zero.
        return n ? sum / static_cast<float>(n) : 0;
    }
};

TEST_F(PlayersLinesRunTest, WithOnePlayerLeftALineSaysWhyDeleteIsGreyed)
{
    StartProgram();
    const auto menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const auto players = OpenList(*menu);
    ASSERT_TRUE(players && players->GetListBox());
    ASSERT_EQ(players->GetListBox()->GetItemCount(), 1);
    ASSERT_FALSE(players->GetDeleteButton()->IsEnabled());
    const std::wstring kept = Ui(L"LastPlayerKept");
    EXPECT_GT(Shown(players, kept), 0.9f) << "Delete is greyed and nothing says why";
    // The click has to find the button although it is disabled; it must neither remove the player
    // nor take the line away.
    ASSERT_TRUE(ClickNamed(L"DeleteButton"));
    RunFrames(10);
    EXPECT_GT(Shown(players, kept), 0.9f) << "a press on the greyed Delete says nothing";
    EXPECT_EQ(players->GetListBox()->GetItemCount(), 1);
    SavePngIfAsked("players-last-kept");
    // Once a second player is aboard, Delete works and the line goes.
    State::CProfileManager::Instance().CreateProfile(L"Anna", false);
    // The profile was created behind the open list's back, so the rows and the button's state are
    // refreshed by hand, rows first.
    players->FillList(L"Anna");
    players->UpdateDeleteButton();
    RunFrames(5);
    EXPECT_EQ(Shown(players, kept), 0.0f);
}

// Deleted down to one player, the list says at once why Delete now stands greyed.
TEST_F(PlayersLinesRunTest, DeletedDownToOnePlayerTheLineComesAtOnce)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    Core::THolder<CChangePlayerScreen> players;
    ASSERT_NO_FATAL_FAILURE(PressDelete(*menu, L"Bertram", players));
    const std::wstring kept = Ui(L"LastPlayerKept");
    const int rows = players->GetListBox()->GetItemCount();
    // Each pass begins with the question already open, the first time from PressDelete. With three
    // rows, the pass for 3 answers Yes and opens the question again, and the pass for 2 answers
    // Yes and ends the loop.
    for (int left = rows; left > 1; --left) {
        const auto question = players->GetDeleteConfirm();
        ASSERT_TRUE(question);
        EXPECT_EQ(Shown(players, kept), 0.0f) << left << " players";
        question->OnYes(nullptr, {}, {});
        RunFrames(20);
        ASSERT_EQ(players->GetListBox()->GetItemCount(), left - 1);
        // With one player left Delete is disabled and no further question can be opened, so the
        // last pass skips this.
        if (left - 1 > 1) {
            players->GetListBox()->SelectItem(players->GetListBox()->GetItemText(0));
            RunFrames(3);
            ASSERT_TRUE(ClickNamed(L"DeleteButton"));
            RunFrames(20);
        }
    }
    ASSERT_FALSE(players->GetDeleteButton()->IsEnabled());
    EXPECT_GT(Shown(players, kept), 0.9f) << "the last player left, Delete greyed, and nothing says why";
    SavePngIfAsked("players-deleted-to-one");
}

TEST_F(PlayersLinesRunTest, AFinishedPlayerChosenIsToldTheVoyageIsOver)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    // Marked before the list opens, so the list meets Anna as finished from the start.
    State::CProfileManager::Instance().GetProfiles()[L"Anna"].gameCompleted = 1;
    const auto players = OpenList(*menu);
    ASSERT_TRUE(players && players->GetListBox());
    std::wstring over = Ui(L"VoyageOver");
    // Guards the replace below, which would throw if the placeholder were not found. The 3 there
    // is the length of "{0}".
    ASSERT_NE(over.find(L"{0}"), std::wstring::npos) << "no line for a finished voyage";
    over.replace(over.find(L"{0}"), 3, L"Anna");
    struct Case {
        const wchar_t* chosen;
        bool told;
    };
    // Bertram in the middle proves that the line goes when another player is chosen, and the
    // second Anna that it comes back.
    for (const Case& c : {Case{L"Anna", true}, Case{L"Bertram", false}, Case{L"Anna", true}}) {
        players->GetListBox()->SelectItem(c.chosen);
        RunFrames(5);
        // Only the first letter of the name goes into the message, "A" or "B", which is enough to
        // tell the cases apart.
        EXPECT_EQ(Shown(players, over) > 0.9f, c.told) << "chosen: " << std::string(c.chosen, c.chosen + 1);
        if (c.told) SavePngIfAsked("players-voyage-over");
    }
}

// The only player, finished: the voyage's line once stood alone, and nothing said why Delete was greyed.
TEST_F(PlayersLinesRunTest, TheOnlyPlayerFinishedIsToldBoth)
{
    StartProgram();
    const auto menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    State::ProfileRecord& profile = State::CProfileManager::Instance().GetCurrentProfile();
    profile.gameCompleted = 1;
    const auto players = OpenList(*menu);
    ASSERT_TRUE(players && players->GetListBox());
    ASSERT_EQ(players->GetListBox()->GetItemCount(), 1);
    ASSERT_FALSE(players->GetDeleteButton()->IsEnabled());
    std::wstring over = Ui(L"VoyageOver");
    over.replace(over.find(L"{0}"), 3, profile.displayName);
    // Sought as one text, the voyage's line first and the reason on the next row, so neither line
    // alone is enough.
    EXPECT_GT(Shown(players, over + L"\n" + Ui(L"LastPlayerKept")), 0.9f) << "both lines are not said";
    SavePngIfAsked("players-only-one-finished");
}

TEST_F(PlayersLinesRunTest, TheDeleteQuestionReadsAtTheListsSizeAndDeleteRestsAfterIt)
{
    Core::THolder<Screens::CMainMenuScreen> menu;
    ASSERT_NO_FATAL_FAILURE(StartWithTwoPlayers(menu));
    menu->OnProfiles(nullptr, {}, {});
    const auto players = WaitFor<CChangePlayerScreen>();
    ASSERT_TRUE(players && players->GetListBox());
    RunFrames(30);
    // Taken once, so that both brightness readings cover the same pixels.
    const Core::Rect remove = players->GetDeleteButton()->GetBounds();
    // Parks the pointer in the corner, away from Delete, so that the reading at rest is not taken
    // with the button lit under it.
    Pointer(20, 20, 6);
    const float atRest = Brightness(blindplay::ScreenPixels(*engine, [&] { RunFrames(1); }), remove);
    Core::THolder<CChangePlayerScreen> shown;
    ASSERT_NO_FATAL_FAILURE(PressDelete(*menu, L"Bertram", shown));
    const auto question = players->GetDeleteConfirm();
    ASSERT_TRUE(question && question->GetMessageLabel());
    RunFrames(20);
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("players-delete-question");
    const Core::Rect words = question->GetMessageLabel()->GetBounds();
    // The strip from the list's top edge to 4 pixels above its rows, where the title stands; its
    // letters are the measure for the question's.
    const Core::Rect title{players->GetBounds().left, players->GetBounds().right, players->GetBounds().top,
                           players->GetListBox()->GetBounds().top - 4};
    const int titleHeight = TallestGoldLine(shot, title);
    // Without this a title that was not found would measure 0, and the comparison below would pass
    // for letters of any size.
    ASSERT_GT(titleHeight, 10) << "the list's title is not found";
    // The question may be up to a fifth lower than the title, in whole pixels: a title of 21 asks
    // for at least 16.
    EXPECT_GE(TallestGoldLine(shot, words), titleHeight * 8 / 10)
        << "the question's letters are shrunk below the list's own words";
    // Answered No with the pointer on No: Delete, which the pointer left for the question, rests.
    const Core::Rect no = question->GetNoButton()->GetBounds();
    // A real click, not a call to the handler, because the pointer has to end on No and not over
    // Delete when the second reading is taken.
    Click((no.left + no.right) / 2, (no.top + no.bottom) / 2);
    RunFrames(20);
    ASSERT_FALSE(players->GetDeleteConfirm());
    ASSERT_TRUE(players->GetDeleteButton()->IsEnabled());
    const float after = Brightness(blindplay::ScreenPixels(*engine, [&] { RunFrames(1); }), remove);
    SavePngIfAsked("players-after-question");
    // Compared with a tolerance in both directions, so small differences between the two frames do
    // not count.
    EXPECT_LT(std::abs(after - atRest), 6.0f)
        << "Delete stays lit after the question closed (" << atRest << " at rest, " << after << " after)";
}

} // namespace
