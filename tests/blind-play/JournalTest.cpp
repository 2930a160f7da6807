// The journal.
#include "anims/registry/TextureTable.h"
#include "blind-play/JournalScreenRun.h"
#include "core2/Label.h"
#include "game/screens/JournalPage.h"
#include "game/screens/JournalScreen.h"
#include "state/GameData.h"
#include "support/CheatMode.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

using namespace Screens;

// The journal as a new player meets it: an arrow shows only where a page can be turned (an arrow
// that is drawn but turns nothing reads as a fault), and the contents leave no task open that the
// game never offers.
namespace {

using Core::THolder;

class JournalArrowsRunTest : public blindplay::JournalScreenRun {
protected:
    // The arrows drawn in the next frame: "<" for the left page's, ">" for the right page's.
    std::string ArrowsDrawn(const THolder<CJournalScreen>& journal)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        std::string drawn;
        const Core::CTextureResource* arrow = Anims::GetTextureEntry(Anims::TextureId::JournalRecords_j_arrow).Get();
        for (const auto& [page, mark] : {std::pair{journal->GetLeftPage(), "<"}, {journal->GetRightPage(), ">"}})
            for (const auto& child : page->GetChildren())
                if (const auto sprite = Core::DynamicCast<Core::CSprite>(child);
                    sprite && sprite->GetResource().Get() == arrow && testsupport::PixelCheck::Shown(*sprite) &&
                    check.ShowsAt(*sprite, sprite->LocalToWorld({0, 0})))
                    drawn += mark;
        return drawn;
    }
};

TEST_F(JournalArrowsRunTest, AnArrowShowsOnlyWhereAPageTurns)
{
    struct Case {
        std::int32_t records;
        bool turnNext; // turn once before looking
        std::string arrows;
    };
    const Case cases[] = {
        {0, false, ""}, {1, false, ""}, {3, false, ""}, {4, false, ">"}, {4, true, "<"}, {10, true, "<>"},
    };
    StartWith(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records" + (c.turnNext ? ", turned once" : ""));
        THolder<CJournalScreen> journal = OpenWithRecords(c.records);
        ASSERT_TRUE(journal && journal->GetLeftPage() && journal->GetRightPage());
        if (c.turnNext) {
            Turn(journal, true);
            ASSERT_EQ(journal->GetLeftIndex(), 6);
        }
        EXPECT_EQ(ArrowsDrawn(journal), c.arrows);
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "journal-" + std::to_string(c.records) + (c.turnNext ? "-turned" : ""));
        journal->OnClose(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(2);
    }
}

// The demo never offers the attaché key or a powder brush: once the first note is written (the
// first chapter writes it as it opens), no task of the contents is left unstruck.
TEST_F(JournalArrowsRunTest, NoTaskIsLeftOpenOnceTheFirstNoteIsWritten)
{
    StartWith(1, 0);
    Profile().mapAvailable = 1;
    Profile().inventory.clear();
    THolder<CJournalScreen> journal = Open();
    ASSERT_TRUE(journal && journal->GetLeftPage());
    const THolder<CJournalPage> page = journal->GetLeftPage();
    int line = 0;
    for (const auto& strike : {page->GetLine1(), page->GetLine2(), page->GetLine3(), page->GetLine4()}) {
        ++line;
        ASSERT_TRUE(strike);
        EXPECT_FLOAT_EQ(strike->GetWorldAlpha(), 1.0f) << "task " << line << " is left open";
    }
}

} // namespace

// The journal as the chapters fill it: each of the first chapters writes its note as the chapter
// opens, and the book opens on the spread that shows it.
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

// The journal's corner plate lights up under the pointer only on a page that turns: over a page
// that cannot turn, no plate shows in its corner to suggest a way that does nothing.
namespace {

using Core::THolder;

class JournalCornerGlowRunTest : public blindplay::JournalScreenRun {
protected:
    // The corner plates drawn after the pointer has rested over that page a while: "<" for the left
    // page's, ">" for the right page's.
    std::string PlatesWithPointerOver(const THolder<CJournalScreen>& journal, bool rightPage)
    {
        Pointer(rightPage ? 744.0f : 280.0f, 366.0f, 20);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        std::string drawn;
        for (const auto& [name, mark] : {std::pair{L"PrevGlow", "<"}, {L"NextGlow", ">"}})
            if (const THolder<Core::CComponent> glow = journal->GetRole(name);
                glow && testsupport::PixelCheck::Shown(*glow) && glow->GetWorldAlpha() > 0.05f &&
                check.ShowsAt(*glow, glow->LocalToWorld({0, 0})))
                drawn += mark;
        Pointer(512.0f, 740.0f, 20); // off both pages: any plate fades
        return drawn;
    }
};

TEST_F(JournalCornerGlowRunTest, APlateLightsOnlyOverAPageThatTurns)
{
    struct Case {
        std::int32_t records;
        bool turnNext;
        std::string overLeft, overRight;
    };
    const Case cases[] = {
        {1, false, "", ""},
        {4, false, "", ">"},
        {4, true, "<", ""},
        {10, true, "<", ">"},
    };
    StartWith(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records" + (c.turnNext ? ", turned once" : ""));
        THolder<CJournalScreen> journal = OpenWithRecords(c.records);
        ASSERT_TRUE(journal && journal->GetLeftPage() && journal->GetRightPage());
        if (c.turnNext) Turn(journal, true);
        EXPECT_EQ(PlatesWithPointerOver(journal, false), c.overLeft) << "pointer over the left page";
        EXPECT_EQ(PlatesWithPointerOver(journal, true), c.overRight) << "pointer over the right page";
        journal->OnClose(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(2);
    }
}

} // namespace
