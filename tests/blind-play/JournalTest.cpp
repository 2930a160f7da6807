// The journal as a new player meets it: an arrow shows only where a page can be turned (an arrow
// that is drawn but turns nothing reads as a fault), and the contents leave no task open that the
// game never offers.
#include "blind-play/JournalScreenRun.h"
#include "anims/registry/TextureTable.h"
#include <gtest/gtest.h>

using namespace Screens;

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
