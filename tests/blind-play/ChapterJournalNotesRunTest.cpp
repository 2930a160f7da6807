// The journal as the chapters fill it: each of the first chapters writes its note as the chapter
// opens, and the book opens on the spread that shows it.
#include "core2/Label.h"
#include "game/screens/JournalPage.h"
#include "game/screens/JournalScreen.h"
#include "state/GameData.h"
#include "support/CheatMode.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

class ChapterJournalNotesRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<int> {
protected:
    // The chapter started from the title with its cheat key, its cut scene skipped and its opening
    // dialog pressed through.
    Core::THolder<Screens::CGameScreen> StartChapter(int chapter)
    {
        StartProgram();
        testsupport::SetCheatMode(true);
        Type(std::wstring(1, static_cast<wchar_t>(L'0' + chapter)));
        testsupport::SetCheatMode(false);
        const auto room = PressPlay();
        if (room && room->GetPlayer()) PressThroughRoomDialogs(*room);
        return room;
    }
};

TEST_P(ChapterJournalNotesRunTest, TheChapterWritesItsNote)
{
    const int chapter = GetParam();
    const auto room = StartChapter(chapter);
    ASSERT_TRUE(room && room->GetPlayer());
    RunFrames(20);
    const std::int32_t note = Profile().journalEntry;
    ASSERT_GT(note, 0) << "chapter " << chapter << " wrote no note";
    const auto journal = Core::DynamicCast<Screens::CJournalScreen>(Screens::PushJournalScreen(Top()));
    ASSERT_TRUE(journal);
    RunFrames(20);
    SavePngIfAsked("journal-chapter-" + std::to_string(chapter));
    const std::wstring text = State::CGameData::Instance().journalEntries.at(static_cast<std::size_t>(note)).text;
    bool shown = false;
    for (const auto& page : {journal->GetLeftPage(), journal->GetRightPage()})
        for (const auto& label : {page->GetText1(), page->GetText2(), page->GetText3()})
            shown = shown || (label && label->GetWorldAlpha() > 0.99f && label->GetText() == text);
    EXPECT_TRUE(shown) << "the book does not open on chapter " << chapter << "'s note";
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterJournalNotesRunTest, testing::Values(1, 2, 3));

} // namespace
