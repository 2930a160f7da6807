// The sliding tiles.
#include "EntryLineRun.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/SlideTilesRoute.h"
#include "core2/TextTable.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "support/PixelCheck.h"
#include "support/PlayerGuide.h"
#include "support/ShownWords.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <queue>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;

// The sliding tiles as the README plays them: the number of clicks it gives is the fewest that make
// the demo's picture whole, and the clicks it lists, played on the real program, bring the note.
namespace {

using Board = std::vector<std::vector<std::int32_t>>;

// The guide's count of the sliding tiles' clicks: "<word> clicks at the fewest", wrapped or not, 0
// when it gives none.
int ReadmeClicks()
{
    const std::string text = testsupport::Unwrapped(testsupport::GuideSection("Sliding tiles"));
    const std::map<std::string, int> words = {{"four", 4},  {"five", 5}, {"six", 6},    {"seven", 7},
                                              {"eight", 8}, {"ten", 10}, {"twelve", 12}};
    const auto clicks = text.find(" clicks at the fewest");
    if (clicks == std::string::npos) return 0;
    const auto start = text.rfind(' ', clicks - 1);
    const std::string count = text.substr(start + 1, clicks - start - 1);
    const auto word = words.find(count);
    return word == words.end() ? 0 : word->second;
}

// The fewest slides from the board to the whole picture (each tile's code says its own cell).
int FewestSlides(const Board& start)
{
    const auto whole = [](const Board& b) {
        for (std::size_t c = 0; c < b.size(); ++c)
            for (std::size_t r = 0; r < b[c].size(); ++r)
                if (b[c][r] != CSlidePuzzleCore::kHole && b[c][r] != static_cast<std::int32_t>(c * 1000 + r))
                    return false;
        return true;
    };
    std::map<Board, int> seen{{start, 0}};
    std::queue<Board> open;
    open.push(start);
    while (!open.empty()) {
        const Board b = open.front();
        open.pop();
        if (whole(b)) return seen[b];
        for (std::size_t c = 0; c < b.size(); ++c)
            for (std::size_t r = 0; r < b[c].size(); ++r) {
                if (b[c][r] != CSlidePuzzleCore::kHole) continue;
                const std::pair<int, int> steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (auto [dc, dr] : steps) {
                    const int nc = static_cast<int>(c) + dc, nr = static_cast<int>(r) + dr;
                    if (nc < 0 || nr < 0 || nc >= static_cast<int>(b.size()) || nr >= static_cast<int>(b[c].size()))
                        continue;
                    Board next = b;
                    std::swap(next[c][r], next[static_cast<std::size_t>(nc)][static_cast<std::size_t>(nr)]);
                    if (seen.emplace(next, seen[b] + 1).second) open.push(next);
                }
            }
    }
    return -1;
}

class SlideTilesClicksTest : public blindplay::SlideTilesDevRouteTest {};

TEST_F(SlideTilesClicksTest, TheReadmesCountIsTheFewestClicks)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    EXPECT_EQ(ReadmeClicks(), FewestSlides(core->TileCodes()));
}

TEST_F(SlideTilesClicksTest, TheReadmesClicksBringTheNote)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    PlayReadmeClicks(*core, 12);
    EXPECT_TRUE(RunUntil([&] { return bool(core->Note()); }, 100)) << "the picture is not whole";
}

// Clicked as fast as a player clicks, each click a few frames after the one before, while the tile
// it follows still slides: every click plays, and the picture comes whole.
TEST_F(SlideTilesClicksTest, QuickClicksAreNotLost)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    clickFrames = kQuickClick;
    PlayReadmeClicks(*core, 2);
    EXPECT_TRUE(RunUntil([&] { return bool(core->Note()); }, 200)) << "clicks were lost";
}

// The note is the puzzle's end: as it comes a line says to click it, no Continue stands beside it,
// and its click, once its words are read, closes the puzzle.
TEST_F(SlideTilesClicksTest, TheNoteIsTheEnd)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    PlayReadmeClicks(*core, 2);
    ASSERT_TRUE(RunUntil([&] { return bool(core->Note()); }, 100)) << "the picture is not whole";
    RunFrames(100); // as long as Continue took to come
    // The line over the box says it (a remark at the screen's foot would cover "Solved!").
    EXPECT_GT(testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()),
                                           Core::GetTextByKey(L"Texts.slidepuzzle_note")),
              0.5f)
        << "nothing says to click the note";
    const auto& cont = core->WinExitButton();
    ASSERT_TRUE(cont);
    EXPECT_FALSE(cont->IsVisible() && cont->GetWorldAlpha() > 0.0f) << "Continue shows beside the unread note";
    testsupport::SaveFrameIfAsked(
        *engine, [&] { RunFrames(1); }, "slide-note");
    const Core::Vector2 note = core->Note()->LocalToWorld({0, 0});
    Click(note.x, note.y); // its words show
    RunFrames(5);
    Click(note.x, note.y);
    EXPECT_TRUE(RunUntil([&] { return Logged("minigame finished:"); }, 100)) << "the note's click did not end it";
}

// The gap a tile leaves shows the box's bare floor: no mark or letter lies in it.
TEST_F(SlideTilesClicksTest, TheGapShowsNoMark)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    const Core::Vector2 at = testsupport::kScreenCentre + core->CellPosition(2, 1);
    Click(at.x, at.y);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 100));
    ASSERT_EQ(core->HoleColumn(), 2);
    ASSERT_EQ(core->HoleRow(), 1);
    Pointer(20, 740, 2); // the pointer off the board
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    testsupport::SaveFrameIfAsked(
        *engine, [&] { RunFrames(1); }, "slide-gap");
    // The gap's inner part, clear of the tiles' edges round it.
    const float reach = CSlidePuzzleCore::kCellSize / 2 - 12;
    const blindplay::Colour floor = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y - reach));
    int marked = 0;
    for (float x = at.x - reach; x <= at.x + reach; x += 2)
        for (float y = at.y - reach; y <= at.y + reach; y += 2) {
            const blindplay::Colour c = pixels.At(static_cast<int>(x), static_cast<int>(y));
            if (std::abs(c.Brightness() - floor.Brightness()) > 40) ++marked;
        }
    EXPECT_EQ(marked, 0) << "points of the gap unlike its floor";
}

} // namespace

// The sliding tiles' note, read by sight on the developer route: once the picture is whole the line
// that says to click the note stays in sight, the puzzle's bar above is no empty frame, and the
// note's click shows what the note says until a further click ends the puzzle.
namespace {

class SlideNoteReadRunTest : public blindplay::SlideTilesDevRouteTest {
protected:
    void SolveToTheNote()
    {
        core = Open();
        ASSERT_TRUE(core);
        PlayReadmeClicks(*core, 12);
        ASSERT_TRUE(RunUntil([&] { return bool(core->Note()); }, 100)) << "the picture is not whole";
    }
    static float Shown(const wchar_t* key)
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(key));
    }
    static bool Seen(const Core::THolder<Core::UI::CControlBase>& button)
    {
        return button && button->IsVisible() && button->GetWorldAlpha() > 0.1f;
    }
    Core::THolder<CSlidePuzzleCore> core;
};

TEST_F(SlideNoteReadRunTest, TheNoteIsToldShownAndReadBeforeTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(SolveToTheNote());
    RunFrames(200); // ten seconds on, as a player looks the box over
    EXPECT_GT(Shown(L"Texts.slidepuzzle_note"), 0.5f) << "no line says to click the note";
    const bool bar =
        core->FramePanel() && core->FramePanel()->IsVisible() && core->FramePanel()->GetWorldAlpha() > 0.1f;
    const bool button = Seen(core->SkipButton()) || Seen(core->ResetButton()) || Seen(core->ExitButton()) ||
                        Seen(core->WinExitButton());
    EXPECT_FALSE(bar && !button) << "the bar stands empty over the note";
    const Core::Vector2 note = core->Note()->LocalToWorld({0, 0});
    Click(note.x, note.y);
    RunFrames(20);
    EXPECT_NE(Core::GetTextByKey(L"Texts.slidepuzzle_note_words"), std::wstring(L"Texts.slidepuzzle_note_words"));
    EXPECT_GT(Shown(L"Texts.slidepuzzle_note_words"), 0.9f) << "the note's words are not shown";
    EXPECT_FALSE(Logged("minigame finished:")) << "the puzzle ended with the note unread";
    Click(512, 384);
    EXPECT_TRUE(RunUntil([&] { return Logged("minigame finished:"); }, 100)) << "reading the note does not end it";
}

} // namespace

// The sliding tiles' entry line, read before the puzzle's buttons come, hides no tile: the bubble
// stands over the board's top row, not at the screen's foot over the bottom row, here and in a room.
namespace {

class SlideTilesEntryLineClearRunTest : public blindplay::EntryLineRun {};

TEST_F(SlideTilesEntryLineClearRunTest, TheEntryLineHidesNoTile)
{
    const auto core = Core::DynamicCast<CSlidePuzzleCore>(OpenLevel("slidepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"slidepuzzle_entry", "slide-entry", line));
    const Core::Rect b = line.box;
    // In a room the bubble stands low, over the board's foot, unless the puzzle names where it ends.
    const std::optional<float> bottom = core->EntryLineBottom();
    ASSERT_TRUE(bottom) << "in a room the entry line stands at the foot, over the bottom row";
    int tiles = 0;
    for (const auto& column : core->Pieces())
        for (const auto& piece : column) {
            if (!piece) continue;
            ++tiles;
            const Core::Rect p = piece->GetBounds();
            EXPECT_LE(*bottom, p.top) << "the raised entry line ends over a tile";
            EXPECT_FALSE(b.Overlaps(p)) << "a tile lies under the entry line: tile " << p.left << ".." << p.right
                                        << ", " << p.top << ".." << p.bottom << "; bubble " << b.left << ".." << b.right
                                        << ", " << b.top << ".." << b.bottom;
        }
    EXPECT_GT(tiles, 0);
    ExpectUncovered(line);
}

} // namespace
