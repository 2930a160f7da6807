// The sliding tiles' note, read by sight on the developer route: once the picture is whole the line
// that says to click the note stays in sight, the puzzle's bar above is no empty frame, and the
// note's click shows what the note says until a further click ends the puzzle.
#include "core2/TextTable.h"
#include "blind-play/SlideTilesRoute.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

using namespace Minigames;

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
