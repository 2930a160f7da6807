// The journal as a new player meets it: an arrow shows only where a page can be turned (an arrow
// that is drawn but turns nothing reads as a fault), and the contents list only tasks the game has
// given, each struck once done.
#include "blind-play/ScreenPixels.h"
#include "anims/registry/TextureTable.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "journal/JournalKit.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace Screens;

namespace {

using Core::THolder;

class JournalArrowsRunTest : public journaltest::JournalRunTest {
protected:
    void SetUp() override
    {
        JournalRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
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
        Profile().journalEntry = c.records;
        Profile().journalPage = 0;
        THolder<CJournalScreen> journal = Open();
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

// Once the first note is written (the first chapter writes it as it opens), every task the contents
// list is struck; the powder brush, which the walk gives only late, is not listed before it was
// given, and the map's task stands in its place (no gap in the list).
class JournalContentsRunTest : public JournalArrowsRunTest, public testing::WithParamInterface<bool> {};

TEST_P(JournalContentsRunTest, EachListedTaskIsStruckAndNoneIsListedBeforeItWasGiven)
{
    const bool brushGiven = GetParam();
    {
        StartWith(1, 0);
        Profile().mapAvailable = 1;
        Profile().inventory.clear();
        if (brushGiven) Profile().inventory["powderbrush"].name = "powderbrush";
        THolder<CJournalScreen> journal = Open();
        ASSERT_TRUE(journal && journal->GetLeftPage());
        const THolder<CJournalPage> page = journal->GetLeftPage();
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, brushGiven ? "journal-contents-brush" : "journal-contents");
        // How bright the brightest pixel of the brush task's row is: its words are light on the page.
        const THolder<Core::CLabel> brush = page->GetPowderBrushText();
        ASSERT_TRUE(brush);
        const Core::Rect row = brush->GetBounds();
        float brightest = 0;
        for (int y = static_cast<int>(row.top); y < static_cast<int>(row.bottom); ++y)
            for (int x = static_cast<int>(row.left); x < static_cast<int>(row.right); ++x)
                brightest = std::max(brightest, frame.At(x, y).Brightness());
        const bool listed =
            brush->GetWorldAlpha() > 0.01f && brush->GetText() == Core::GetTextByKey(L"Texts.powderbrush");
        if (brushGiven) {
            EXPECT_TRUE(listed) << "the given brush's task is not listed";
            EXPECT_GT(brightest, 150.0f) << "no words show in the brush task's row";
        } else {
            EXPECT_FALSE(listed) << "a task the walk never gave is listed";
            EXPECT_GT(brightest, 150.0f) << "the list has a gap where the brush's task would stand";
            ASSERT_TRUE(page->GetMapText());
            EXPECT_EQ(page->GetMapText()->GetPosition().y, brush->GetPosition().y)
                << "the map's task did not move up into the empty place";
        }
        const std::pair<THolder<Core::CLabel>, THolder<Core::CSprite>> tasks[] = {
            {page->GetJournalText(), page->GetLine1()},
            {page->GetAttacheKeyText(), page->GetLine2()},
            {page->GetPowderBrushText(), page->GetLine3()},
            {page->GetMapText(), page->GetLine4()}};
        for (const auto& [label, strike] : tasks) {
            ASSERT_TRUE(label && strike);
            const bool shown = label->GetWorldAlpha() > 0.01f;
            EXPECT_FLOAT_EQ(strike->GetWorldAlpha(), shown ? 1.0f : 0.0f)
                << Core::WideToUtf8(label->GetText()) << (shown ? " is left open" : " is struck but not listed");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Brush, JournalContentsRunTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Given" : "NotYetGiven"; });

} // namespace
