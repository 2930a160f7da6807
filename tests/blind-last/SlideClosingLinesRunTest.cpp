// The sliding tiles' end, read by sight on the developer route: the lines over the open box (click
// the note, then what the note says) stand on a dark ground, not white on the box's pale green;
// "Solved!" shows whole, uncovered and apart from them; and while the tiles are played a small
// picture beside the board shows what the whole picture looks like.
#include "support/ScreenPixels.h"
#include "support/SlideTilesRoute.h"
#include "support/SolvedWords.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using namespace Minigames;

namespace {

class SlideClosingLinesRunTest : public blindplay::SlideTilesDevRouteTest {
protected:
    // The last tile slid home, the box open with its note, `frames` frames on.
    void SolveToTheNote(int frames)
    {
        blindplay::GameScreenSize(*engine);
        core = Open();
        ASSERT_TRUE(core);
        PlayReadmeClicks(*core, 12);
        ASSERT_TRUE(RunUntil([&] { return bool(core->Note()); }, 100)) << "the picture is not whole";
        RunFrames(frames);
        Pointer(20, 740, 2); // the pointer off the box
    }
    // The shown label with these words, or a fatal failure.
    Core::THolder<Core::CLabel> Shown(const wchar_t* key)
    {
        const std::wstring words = Core::GetTextByKey(key);
        return testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                   [&](const std::wstring& text) { return text == words; });
    }
    // The words' brightest point and the mean of the ground a few pixels round their box.
    struct Contrast {
        float words = 0, ground = 0;
    };
    Contrast Measure(Core::CLabel& label, const std::string& look)
    {
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        const Core::Rect box = label.GetTextBlock()->GetBounds();
        Contrast c;
        for (float x = box.left; x <= box.right; x += 1)
            for (float y = box.top; y <= box.bottom; y += 1)
                c.words = std::max(c.words, pixels.At(static_cast<int>(x), static_cast<int>(y)).Brightness());
        int points = 0;
        for (float x = box.left - 4; x <= box.right + 4; x += 2) {
            c.ground += pixels.At(static_cast<int>(x), static_cast<int>(box.top - 4)).Brightness();
            c.ground += pixels.At(static_cast<int>(x), static_cast<int>(box.bottom + 4)).Brightness();
            points += 2;
        }
        c.ground /= static_cast<float>(points);
        return c;
    }
    // Dark round the words, and dark of the line's own: the box beneath is pale green, and in a room
    // the scene shows round it, so the ground is the line's plate, not what happens to lie behind.
    void ExpectReadable(const wchar_t* key, const std::string& look)
    {
        const auto label = Shown(key);
        ASSERT_TRUE(label) << "not shown: " << Core::WideToUtf8(key);
        const Contrast c = Measure(*label, look);
        EXPECT_LT(c.ground, 90.0f) << Core::WideToUtf8(key) << ": words on a ground of " << c.ground;
        EXPECT_GT(c.words - c.ground, 120.0f) << Core::WideToUtf8(key) << ": words " << c.words << " on " << c.ground;
        const auto& line = core->NoteBackedLine();
        ASSERT_TRUE(line && line->Plate());
        testsupport::PixelCheck check(*engine, testsupport::DrawnFrame(*engine, [&] { RunFrames(1); }));
        const Core::Rect box = label->GetTextBlock()->GetBounds();
        for (const Core::Vector2 p :
             {Core::Vector2{box.left - 4, box.top - 4}, Core::Vector2{box.right + 4, box.bottom + 4},
              Core::Vector2{(box.left + box.right) / 2, box.bottom + 4}})
            EXPECT_TRUE(check.ShowsAt(*line->Plate(), p))
                << Core::WideToUtf8(key) << ": the words' ground at " << p.x << "," << p.y << " is not the line's own";
    }
    Core::THolder<CSlidePuzzleCore> core;
};

TEST_F(SlideClosingLinesRunTest, TheClosingLinesStandOnADarkGround)
{
    ASSERT_NO_FATAL_FAILURE(SolveToTheNote(40));
    ExpectReadable(L"Texts.slidepuzzle_note", "slide-note-line");
    const Core::Vector2 note = core->Note()->LocalToWorld({0, 0});
    Click(note.x, note.y);
    RunFrames(20);
    Pointer(20, 740, 2);
    ExpectReadable(L"Texts.slidepuzzle_note_words", "slide-note-words");
}

TEST_F(SlideClosingLinesRunTest, SolvedShowsWholeAndApartFromTheClosingLines)
{
    // "Solved!" grows over half a second, stands, and fades out three seconds after the win, as in
    // every puzzle: a second in, it stands whole.
    ASSERT_NO_FATAL_FAILURE(SolveToTheNote(16));
    const auto frame = [&] { RunFrames(1); };
    Core::THolder<Core::CLabel> solved;
    ASSERT_NO_FATAL_FAILURE(
        blindplay::ExpectSolvedShown(*engine, frame, *core, blindplay::SolvedSeen::InsideAndUncovered, solved));
    EXPECT_GT(solved->GetWorldAlpha(), 0.9f) << "\"Solved!\" does not show";
    blindplay::SaveForLook(*engine, frame, "slide-solved");
    testsupport::PixelCheck check(*engine, testsupport::DrawnFrame(*engine, frame));
    const auto line = Shown(L"Texts.slidepuzzle_note");
    ASSERT_TRUE(line);
    EXPECT_THAT(check.CheckApart("Solved!", Core::THolder<Core::CComponent>(solved), "note line",
                                 Core::THolder<Core::CComponent>(line)),
                testing::IsEmpty());
    // Its words shown, "Solved!" still stands, and the words keep clear of it.
    const Core::Vector2 note = core->Note()->LocalToWorld({0, 0});
    Click(note.x, note.y);
    RunFrames(6);
    Pointer(20, 740, 2);
    ASSERT_NO_FATAL_FAILURE(
        blindplay::ExpectSolvedShown(*engine, frame, *core, blindplay::SolvedSeen::InsideAndUncovered, solved));
    const auto words = Shown(L"Texts.slidepuzzle_note_words");
    ASSERT_TRUE(words);
    testsupport::PixelCheck after(*engine, testsupport::DrawnFrame(*engine, frame));
    EXPECT_THAT(after.CheckApart("Solved!", Core::THolder<Core::CComponent>(solved), "note's words",
                                 Core::THolder<Core::CComponent>(words)),
                testing::IsEmpty());
}

TEST_F(SlideClosingLinesRunTest, TheWholePictureShowsBesideTheBoard)
{
    blindplay::GameScreenSize(*engine);
    core = Open();
    ASSERT_TRUE(core);
    RunFrames(20);
    Pointer(20, 740, 2);
    const auto& goal = core->GoalPicture();
    ASSERT_TRUE(goal) << "nothing shows the whole picture";
    const auto frame = [&] { RunFrames(1); };
    blindplay::SaveForLook(*engine, frame, "slide-goal");
    testsupport::PixelCheck check(*engine, testsupport::DrawnFrame(*engine, frame));
    const Core::THolder<Core::CComponent> part(goal);
    EXPECT_TRUE(testsupport::PixelCheck::Shown(*goal));
    EXPECT_THAT(check.CheckInside("whole picture", part), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("whole picture", part), testing::IsEmpty());
    // Beside the tiles, over none of them.
    const Core::Rect g = goal->GetBounds();
    for (const auto& column : core->Pieces())
        for (const auto& piece : column)
            if (piece) EXPECT_FALSE(g.Overlaps(piece->GetBounds())) << "the whole picture lies over a tile";
    // Its small pictures are the eight tiles' own, the gap at the bottom right as in the whole picture.
    EXPECT_EQ(core->GoalTiles().size(), 8u);
    // Pointed at, it shows full size over the board, over every tile; the pointer away, it goes.
    ASSERT_TRUE(core->GoalPeek());
    EXPECT_FALSE(testsupport::PixelCheck::Shown(*core->GoalPeek()));
    Pointer((g.left + g.right) / 2, g.bottom - 10, 3);
    EXPECT_TRUE(testsupport::PixelCheck::Shown(*core->GoalPeek())) << "pointed at, the picture shows no larger";
    blindplay::SaveForLook(*engine, frame, "slide-goal-large");
    testsupport::PixelCheck large(*engine, testsupport::DrawnFrame(*engine, frame));
    EXPECT_THAT(large.CheckUncovered("whole picture, large", Core::THolder<Core::CComponent>(core->GoalPeek())),
                testing::IsEmpty());
    Pointer(20, 740, 3);
    EXPECT_FALSE(testsupport::PixelCheck::Shown(*core->GoalPeek()));
}

} // namespace
