// The letter anagram: choosing, unchoosing and swapping tiles, the overlap rule, the win on entry
// of a board that spells the word, the reset's deal, the skip, the tile looks and the record check.
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "game/minigames/RALettersCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

const char kMoveSound[] = "minigames\\puzzle_move";
const char kCorrectSound[] = "minigames\\puzzle_correct";

// One tile per letter pair (correct, shown) at the given x positions.
RALettersLevelState Word(const std::wstring& correct, const std::wstring& shown, std::vector<int> xs = {})
{
    // The number of tiles follows the shown text. The correct text must not be shorter, because
    // substr throws once its start lies past the end. Without given positions four tiles stand at
    // x = -150, -50, 50 and 150, all at y = 0.
    RALettersLevelState level;
    level.word = shown;
    for (std::size_t i = 0; i < shown.size(); ++i)
        level.tiles.push_back(
            {correct.substr(i, 1), shown.substr(i, 1), xs.empty() ? -150 + 100 * static_cast<int>(i) : xs[i], 0});
    return level;
}

std::uint32_t Tint(const CRALettersCore::Tile& tile)
{
    // The look is a colour on the picture's first child, not on the picture itself, so that child
    // has to be a sprite.
    return Core::DynamicCast<Core::CSprite>(tile->picture->GetChildren().front())->GetColor();
}

class LettersTest : public MinigameChecklist {
public:
    // The cast to a reference throws if another puzzle is hosted, which fails the test at once
    // instead of reading a wrong object.
    CRALettersCore& Letters() { return dynamic_cast<CRALettersCore&>(*Core()); }
    RALettersLevelState& Saved() { return ProfileState().ralettersLevels.at(0); }

    CRALettersCore& Enter(const RALettersLevelState& level, std::vector<RALettersLevelState> fresh = {})
    {
        // Leaving a puzzle writes its board into the profile. The old one must therefore go before
        // the new levels are put in, or its save would land on top of them.
        Unhost();
        Levels(&GameStateRecord::ralettersLevels, {level});
        // Given levels replace those of the new game, which the core falls back on when the
        // profile's record cannot be laid out.
        if (!fresh.empty()) NewGameState().ralettersLevels = std::move(fresh);
        Record("raletters").level = 0;
        Record("raletters").skipSeconds = 0;
        Host("raletters");
        // The letters are busy at entry and ignore presses then. This wait outlasts that time, so
        // callers can click straight away.
        Wait(0.9f);
        return Letters();
    }
    // The position is read at the time of the call, so after a swap the slot number leads to the
    // tile that has come to lie there.
    Vector2 TileAt(std::size_t slot) { return kOrigin + Letters().Tiles().at(slot)->picture->GetPosition(); }
    std::wstring Shown()
    {
        // Joins the letters in slot order, so the result is the word as the player reads it,
        // whichever tile object carries which letter.
        std::wstring text;
        for (const auto& tile : Letters().Tiles())
            text += tile->text;
        return text;
    }
};

TEST_F(LettersTest, TheSameTileTwiceUnchoosesItWithoutASwap)
{
    CRALettersCore& core = Enter(Word(L"SHIP", L"SHPI"));
    Click(TileAt(0));
    EXPECT_EQ(core.FirstChoice(), 0);
    EXPECT_EQ(Tint(core.Tiles()[0]), CLetter::kChosenTint);
    Click(TileAt(0));
    EXPECT_EQ(core.FirstChoice(), -1);
    EXPECT_EQ(Tint(core.Tiles()[0]), CLetter::kRightTint);
    Click(TileAt(2));
    Click(TileAt(2));
    EXPECT_EQ(Tint(core.Tiles()[2]), CLetter::kWrongTint);
    EXPECT_EQ(Shown(), L"SHPI");
    EXPECT_EQ(PlayCount(kMoveSound), 0);
}

TEST_F(LettersTest, ASwapFliesAndTheRightLetterRingsThenTheWordWins)
{
    CRALettersCore& core = Enter(Word(L"SHIP", L"SHPI"));
    const Vector2 two = core.Tiles()[2]->picture->GetPosition();
    Click(TileAt(2));
    // The second click is split into move and press, so the checks below see the board just after
    // the press, with the flight barely begun.
    Move(TileAt(3));
    Press(TileAt(3));
    EXPECT_TRUE(core.IsBusy());
    EXPECT_EQ(PlayCount(kMoveSound), 1);
    // The slots exchange their tiles at the press, not at the landing. The word therefore already
    // reads SHIP while the board is busy, and the win has to wait for the flight.
    EXPECT_EQ(Shown(), L"SHIP");
    // A flying tile is lifted above the resting ones and goes back to one layer over the base when
    // it lands.
    EXPECT_EQ(core.Tiles()[2]->picture->GetLayer(), core.BaseLayer() + 30);
    // The flight is still under way after 0.35 s and over by 0.45 s. These two waits enclose the
    // landing.
    Wait(0.35f);
    EXPECT_FALSE(core.IsSolved());
    Wait(0.1f);
    EXPECT_EQ(PlayCount(kCorrectSound), 1);
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    // The new tile must end exactly at the place noted before the swap, with no remainder left
    // over from the flight.
    EXPECT_EQ(core.Tiles()[2]->picture->GetPosition().x, two.x);
    EXPECT_EQ(core.Tiles()[2]->picture->GetLayer(), core.BaseLayer() + 1);
    EXPECT_EQ(Tint(core.Tiles()[3]), CLetter::kRightTint);
}

TEST_F(LettersTest, OverlappingTilesHitTheLaterSlot)
{
    // Both tiles stand at (0, 0), so the point of slot 0 is also that of slot 1, and the choice
    // must fall on slot 1.
    CRALettersCore& core = Enter(Word(L"AB", L"BA", {0, 0}));
    Click(TileAt(0));
    EXPECT_EQ(core.FirstChoice(), 1);
}

TEST_F(LettersTest, ASavedBoardSpellingTheWordWinsOnTheNextUpdate)
{
    // Enter is not used here, because its wait would run past the moment between hosting and the
    // first update, when the word is complete but not yet won.
    Unhost();
    Levels(&GameStateRecord::ralettersLevels, {Word(L"SHIP", L"SHIP")});
    Record("raletters").level = 0;
    CMiniGameCoreBase& core = Host("raletters");
    EXPECT_FALSE(core.IsSolved());
    Wait(kFrame);
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
}

TEST_F(LettersTest, AfterAResetTheTilesFlyAndClicksWaitForTheDeal)
{
    CRALettersCore& core = Enter(Word(L"SHIP", L"SHPI"));
    // Held, so that a tile dealt anew cannot take the old one's address and pass for it.
    const CRALettersCore::Tile before = core.Tiles()[0];
    core.Reset();
    EXPECT_TRUE(core.IsBusy());
    // The tiles sweep out towards (600, 500) for at most 1.05 s, then the word is dealt again.
    Wait(0.3f);
    // Tile 0 started at x = -150, so any larger x shows that it is on its way to the right.
    EXPECT_GT(core.Tiles()[0]->picture->GetPosition().x, -150);
    int frames = 0;
    // The deal is recognised by slot 0 holding another tile object. An empty board counts as not
    // dealt yet, and the limit of two seconds ends the loop if no deal comes.
    for (; (core.Tiles().empty() || core.Tiles()[0] == before) && frames * kFrame <= 2.0f; ++frames)
        Wait(kFrame);
    // With the 0.3 s already waited this allows 1.1 s in all, just above the longest sweep of 1.05
    // s.
    EXPECT_LE(frames * kFrame, 0.8f);
    ASSERT_EQ(core.Tiles().size(), 4u);
    Wait(1.4f);
    EXPECT_TRUE(core.IsBusy());
    Move(TileAt(0));
    Press(TileAt(0));
    // A press during the deal is dropped and not kept for later. Had it chosen tile 0, the click
    // at the end would unchoose it and give -1 instead of 0.
    EXPECT_EQ(core.FirstChoice(), -1);
    Release(TileAt(0));
    Wait(0.1f);
    EXPECT_FALSE(core.IsBusy());
    Click(TileAt(0));
    EXPECT_EQ(core.FirstChoice(), 0);
}

TEST_F(LettersTest, TheSkipShowsTheWordAndTheNextEntryWins)
{
    CRALettersCore& core = Enter(Word(L"SHIP", L"PISH"));
    Click(SkipButtonAt());
    // The skip puts the letters in order at once, but the finish is reported later, so the list of
    // finishes is still empty here.
    EXPECT_EQ(Shown(), L"SHIP");
    for (const auto& tile : core.Tiles())
        EXPECT_EQ(Tint(tile), CLetter::kRightTint);
    EXPECT_TRUE(Finishes().empty());
    Wait(3.0f);
    EXPECT_EQ(Finishes(), std::vector<int>{1});
    // Skipping does not mark the level solved, although the board now spells the word.
    EXPECT_EQ(Saved().solved, 0);
    // Leaving saves the ordered letters. The next entry finds the finished word and wins on its
    // first update, like any saved board that spells it.
    Unhost();
    Host("raletters");
    Wait(kFrame);
    EXPECT_TRUE(Core()->IsSolved());
}

TEST_F(LettersTest, OtherLooksChangeNothing)
{
    CLetter tile(L"Q", {0, 0});
    ASSERT_TRUE(tile.picture);
    EXPECT_EQ(tile.label->GetScale().x, 2);
    // The tile gets a look other than its starting one first, so that a fall back to a default
    // would show as a change of tint.
    tile.SetLook(CLetter::Chosen);
    // Numbers outside the known looks are ignored and leave the last tint in place.
    for (std::int32_t state : {3, -1}) {
        tile.SetLook(state);
        EXPECT_EQ(Core::DynamicCast<Core::CSprite>(tile.picture->GetChildren().front())->GetColor(),
                  CLetter::kChosenTint);
    }
}

TEST_F(LettersTest, AWordThatCannotBeLaidOutIsTakenFromTheNewGame)
{
    RALettersLevelState tooLong = Word(L"SHIP", L"SHPI");
    // The word keeps its four letters while three entries remain, so one letter has no place to
    // go.
    tooLong.tiles.pop_back();
    RALettersLevelState unset; // no word yet, and the missing text's key is longer than the one entry
    unset.tiles.resize(1);
    for (const auto& bad : {tooLong, unset}) {
        // BA can only come from the new game's level, since neither bad record contains it. The
        // replaced board must also be playable.
        CRALettersCore& core = Enter(bad, {Word(L"AB", L"BA")});
        EXPECT_EQ(Shown(), L"BA");
        EXPECT_FALSE(core.IsBusy());
    }
    // The new game's level is just as unusable, so there is nothing to fall back on. The board
    // stays empty and busy, which keeps it from taking clicks.
    Enter(unset, {unset});
    EXPECT_TRUE(Letters().IsBusy());
    EXPECT_TRUE(Letters().Tiles().empty());
}

// The words of level 0 written into the text table for one test, taken out again after it.
class LettersTextTest : public LettersTest {
protected:
    void TearDown() override
    {
        // Cuts the group back to its length before the test, so that the added words do not reach
        // later tests through the shared table.
        Core::GetTextTable().Group(L"TEXTS").resize(m_kept);
        LettersTest::TearDown();
    }
    void Words(const std::wstring& scrambled, const std::wstring& answer)
    {
        auto& texts = Core::GetTextTable().Group(L"TEXTS");
        // Dropping the earlier pair first lets one test call this several times without two
        // records of the same id in the group.
        texts.resize(m_kept);
        for (const auto& [id, text] : {std::pair{L"RALETTERS0", scrambled}, std::pair{L"RALETTERS0REAL", answer}}) {
            Core::TextRecord record;
            record.id = id;
            record.text = text;
            texts.push_back(record);
        }
    }

private:
    // Taken when the fixture is built, before the test body can add records. Google Test builds a
    // new fixture for each test, so the length is current.
    std::size_t m_kept = Core::GetTextTable().Group(L"TEXTS").size();
};

TEST_F(LettersTextTest, AnEmptyWordOrOneLongerThanItsEntriesOrItsAnswerIsNotLaidOut)
{
    RALettersLevelState unset;
    unset.tiles.resize(4);
    // With four entries to fill, the first pair has no letters, the second has five, and the third
    // has four letters to show but an answer of three.
    const std::pair<std::wstring, std::wstring> bad[] = {{L"", L""}, {L"SHPIS", L"SHIPS"}, {L"SHPI", L"SHI"}};
    for (const auto& [scrambled, answer] : bad) {
        Words(scrambled, answer);
        CRALettersCore& core = Enter(unset, {Word(L"AB", L"BA")});
        EXPECT_EQ(Shown(), L"BA");
        EXPECT_FALSE(core.IsBusy());
    }
    // Now the lengths agree: four entries, four letters shown and four in the answer. The word is
    // laid out and also written into the saved record.
    Words(L"SHPI", L"SHIP");
    CRALettersCore& core = Enter(unset);
    EXPECT_EQ(Shown(), L"SHPI");
    EXPECT_EQ(Saved().word, L"SHPI");
    EXPECT_EQ(Saved().tiles[2].correct, L"I");
    // The width of the core's bounds is shared out: the tiles stand evenly about the middle.
    EXPECT_EQ(Saved().tiles[0].x + Saved().tiles[3].x, Saved().tiles[1].x + Saved().tiles[2].x);
    // Comparing distances instead of positions makes the check independent of any common shift
    // between the record and the pictures.
    EXPECT_EQ(core.Tiles()[1]->picture->GetPosition().x - core.Tiles()[0]->picture->GetPosition().x,
              Saved().tiles[1].x - Saved().tiles[0].x);
}

TEST_F(LettersTest, SavingWritesEachSlotsTile)
{
    CRALettersCore& core = Enter(Word(L"SHIP", L"SHPI"));
    Click(TileAt(0));
    Click(TileAt(1));
    Wait(0.5f);
    Unhost();
    // Swapping slots 0 and 1 turns SHPI into HSPI. The letters travel, while the expected letter
    // and the x position belong to the slot and stay: slot 0 still wants an S, and slot 1 still
    // lies at -50.
    EXPECT_EQ(Saved().tiles[0].letter, L"H");
    EXPECT_EQ(Saved().tiles[0].correct, L"S");
    EXPECT_EQ(Saved().tiles[1].letter, L"S");
    EXPECT_EQ(Saved().tiles[1].x, -50);
    (void)core;
}

class LettersChecklistRow : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(LettersChecklistRow, Passes) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Letters, LettersChecklistRow,
    ::testing::Values(ChecklistRow{
        .key = "raletters",
        .solve =
            [](MinigameChecklist& test) {
                auto& core = dynamic_cast<CRALettersCore&>(*test.Core());
                // Both points are taken before the first click. Exchanging the first two letters
                // of HSIP gives SHIP, and the wait afterwards outlasts the flight.
                const Vector2 first = kOrigin + core.Tiles()[0]->picture->GetPosition();
                const Vector2 second = kOrigin + core.Tiles()[1]->picture->GetPosition();
                test.Click(first);
                test.Click(second);
                test.Wait(0.5f);
            },
        .arrangement =
            [](MinigameChecklist& test) {
                std::string text;
                // Narrowing letter by letter is enough here, because the test words use plain
                // ASCII letters.
                for (const auto& tile : dynamic_cast<CRALettersCore&>(*test.Core()).Tiles())
                    text += std::string(tile->text.begin(), tile->text.end());
                return text;
            },
        .levels =
            [](MinigameChecklist& test) { test.Levels(&GameStateRecord::ralettersLevels, {Word(L"SHIP", L"HSIP")}); },
        .busyAtEntry = true,
        .skipFinishDelay = 3.1f,
        .markSolved = [](MinigameChecklist& test) { test.ProfileState().ralettersLevels.at(0).solved = 1; }}),
    [](const auto&) { return std::string("raletters"); });

} // namespace
