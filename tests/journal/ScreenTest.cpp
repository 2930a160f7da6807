// The journal screen over the demo content: the spread it opens on, the contents page, pouring the
// records, turning and closing.
#include "support/JournalKit.h"
#include "anims/registry/Folders.h"
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Screens;
using namespace State;

namespace journaltest {
namespace {

using Core::THolder;

// Checks the journal as a book of spreads whose left index moves in sixes, through the screen's
// own handlers and the pages they leave on view. The first two tests call its pure number rules;
// the rest run the screen itself. There StartWith sets the record count and the saved page, then
// Open builds the screen from them, so changes to the profile or the records must come before
// Open. A turn takes frames to finish, so the indexes and pages are read after frames have run.
TEST(JournalRules, ASavedPageIndexLandsOnTheSpreadThatHoldsIt)
{
    // Scene play saves 0, 4, 10 ...; the book 0, 6, 12 ...
    for (auto [saved, left] : std::vector<std::pair<int, int>>{
             {-5, 0}, {0, 0}, {3, 0}, {4, 6}, {6, 6}, {10, 12}, {12, 12}, {16, 18}, {18, 18}})
        EXPECT_EQ(CJournalScreen::NormalisePage(saved), left) << saved;
}

// The whole text must be a number that fits: a leading space, a trailing unit or a fraction gives
// 0, not the part that could be read.
TEST(JournalRules, AnOffsetThatIsNoDecimalIntegerCountsZero)
{
    // The twenty-digit row is past the range of int, so it must come out as 0 and not as a clipped
    // or wrapped value.
    for (auto [text, value] : std::vector<std::pair<std::wstring, int>>{{L"10", 10},
                                                                        {L"-5", -5},
                                                                        {L"+3", 3},
                                                                        {L"0", 0},
                                                                        {L"x", 0},
                                                                        {L"", 0},
                                                                        {L"-", 0},
                                                                        {L"1.5", 0},
                                                                        {L"7px", 0},
                                                                        {L" 4", 0},
                                                                        {L"99999999999999999999", 0}})
        EXPECT_EQ(CJournalScreen::ParseRecordOffset(text), value) << std::string(text.begin(), text.end());
}

// Record zero is on the left page even at a count of 0, while the right page, which starts at
// record 1, stays blank.
TEST_F(JournalRunTest, WithNoRecordTheBookShowsTheContentsAndRecordZeroAndDoesNotTurn)
{
    StartWith(0, 0);
    THolder<CJournalScreen> journal = Open();
    ASSERT_TRUE(journal && journal->GetLeftPage() && journal->GetRightPage());
    EXPECT_FALSE(journal->IsBusy());
    const THolder<CJournalPage> left = journal->GetLeftPage();
    EXPECT_FLOAT_EQ(left->GetAlpha(), 1.0f);
    EXPECT_EQ(left->GetPosition().x, -228.0f);
    EXPECT_EQ(journal->GetRightPage()->GetPosition().x, 224.0f);
    EXPECT_EQ(TextOf(left->GetJournalText()), L"Keep a journal");
    EXPECT_EQ(TextOf(left->GetMapText()), L"Find the ship's map");
    EXPECT_EQ(TextOf(left->GetText1()), Record(0));
    EXPECT_EQ(TextOf(left->GetText2()), L"");
    for (const auto& label : {journal->GetRightPage()->GetText1(), journal->GetRightPage()->GetText2(),
                              journal->GetRightPage()->GetText3()})
        EXPECT_EQ(TextOf(label), L"");
    // The forward turn is refused, since no record lies beyond this spread. Comparing the page
    // object as well as the index shows that the spread was not rebuilt in place.
    Turn(journal, true);
    EXPECT_EQ(journal->GetLeftIndex(), 0);
    EXPECT_EQ(journal->GetLeftPage(), left);
    // Counted after the refused forward turn, so the comparison measures the backward click alone.
    const std::size_t sounds = SoundsRunning();
    journal->OnPrevPage(nullptr, Core::Vector2{}, Core::Input::Key{});
    EXPECT_EQ(SoundsRunning(), sounds); // nothing plays
    EXPECT_FALSE(journal->IsBusy());
    EXPECT_EQ(journal->GetLeftPage(), left);
}

// The first spread holds records 0 to 3: one beside the contents, three on the right. Record 4
// therefore opens the spread at left index 6, so a spread's index is not the number of its first
// record.
TEST_F(JournalRunTest, FourRecordsTurnOnceToRecordFourAloneAndBack)
{
    StartWith(4, 0);
    THolder<CJournalScreen> journal = Open();
    ASSERT_TRUE(journal);
    EXPECT_EQ(TextOf(journal->GetRightPage()->GetText1()), Record(1));
    EXPECT_EQ(TextOf(journal->GetRightPage()->GetText3()), Record(3));
    Turn(journal, true);
    ASSERT_EQ(journal->GetLeftIndex(), 6);
    EXPECT_EQ(journal->GetRightIndex(), 9);
    const THolder<CJournalPage> left = journal->GetLeftPage();
    EXPECT_EQ(TextOf(left->GetText1()), Record(4));
    EXPECT_EQ(TextOf(left->GetText2()), L"");
    EXPECT_EQ(TextOf(left->GetText3()), L"");
    // Passes when the contents label is missing as well as when it is there but fully transparent.
    EXPECT_FALSE(left->GetJournalText() && left->GetJournalText()->GetAlpha() > 0);
    EXPECT_FLOAT_EQ(left->GetAlpha(), 1.0f);
    // Record 4 was the last, so this second forward turn must leave the index and the very same
    // page object.
    Turn(journal, true);
    EXPECT_EQ(journal->GetLeftIndex(), 6);
    EXPECT_EQ(journal->GetLeftPage(), left);
    Turn(journal, false);
    EXPECT_EQ(journal->GetLeftIndex(), 0);
    EXPECT_EQ(TextOf(journal->GetLeftPage()->GetText1()), Record(0));
}

TEST_F(JournalRunTest, TwoQuickClicksTurnOnceAndTheBookReopensWhereItWasClosed)
{
    // Twelve records are enough for two forward turns: the spread at 6 starts with record 4 and
    // the one at 12 with record 10. With fewer than ten, the second turn would be refused for want
    // of records.
    StartWith(12, 0);
    THolder<CJournalScreen> journal = Open();
    ASSERT_TRUE(journal);
    journal->OnNextPage(nullptr, Core::Vector2{}, Core::Input::Key{});
    RunFrames(1);
    // This click comes one frame into the first turn and must be dropped, not queued: after twenty
    // frames the book is at 6, not 12.
    journal->OnNextPage(nullptr, Core::Vector2{}, Core::Input::Key{});
    RunFrames(20);
    EXPECT_EQ(journal->GetLeftIndex(), 6);
    Turn(journal, true);
    EXPECT_EQ(journal->GetLeftIndex(), 12);
    journal->OnClose(nullptr, Core::Vector2{}, Core::Input::Key{});
    // Closing stores the left index at once, before another frame runs, and the second Open starts
    // from it.
    EXPECT_EQ(Profile().journalPage, 12);
    EXPECT_FALSE(TopAs<CJournalScreen>());
    RunFrames(2);
    journal = Open();
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->GetLeftIndex(), 12);
    EXPECT_EQ(journal->GetRecordCount(), 12);
}

TEST_F(JournalRunTest, APictureRecordShowsItsPictureByTheOffsetsOneLayerAboveItsBlock)
{
    StartWith(3, 0);
    // Pins the demo record to a picture name and two offsets, because the checks below rely on 10
    // across and -5 down.
    ASSERT_EQ(Record(2), L"j_note1;10;-5");
    THolder<CJournalScreen> journal = Open();
    ASSERT_TRUE(journal);
    const THolder<CJournalPage> right = journal->GetRightPage();
    const THolder<Core::CLabel> block = right->GetText2();
    EXPECT_EQ(TextOf(block), L"");
    THolder<Core::CContainer> picture;
    // The picture is added among the page's own children, not inside the text block, so it is
    // looked for there by its asset name.
    for (const auto& child : right->GetChildren())
        if (auto c = Core::DynamicCast<Core::CContainer>(child); c && c->GetAssetName() == L"j_note1") picture = c;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPosition().x, block->GetPosition().x + 10);
    EXPECT_EQ(picture->GetPosition().y, block->GetPosition().y - 5);
    EXPECT_EQ(picture->GetLayer(), block->GetLayer() + 1);
}

TEST_F(JournalRunTest, AnUnknownPictureLeavesItsBlockEmptyAndAWildOffsetCountsZero)
{
    StartWith(3, 0);
    // Changed before Open, which pours these texts into the page. Records 1, 2 and 3 fill the
    // right page's three blocks in that order.
    auto& records = CGameData::Instance().journalEntries;
    records.at(1).text = L"moved;x;7";
    records.at(2).text = L"j_nothing;10;-5";
    records.at(3).text = L"also moved;-4;y";
    THolder<CJournalScreen> journal = Open();
    ASSERT_TRUE(journal);
    const THolder<CJournalPage> right = journal->GetRightPage();
    // An unfilled page of the same kind gives the baseline: an equal child count proves no picture
    // was added, and its blocks stand at their unshifted places.
    const THolder<CJournalPage> plain = Anims::JournalRecords::TryCreate<CJournalPage>("jpage_right");
    EXPECT_EQ(right->GetChildCount(), plain->GetChildCount());
    EXPECT_EQ(TextOf(right->GetText2()), L"");
    EXPECT_EQ(TextOf(right->GetText1()), L"moved");
    // Each offset is read by itself: in "moved;x;7" the bad x counts 0 while y still moves the
    // block by 7.
    EXPECT_EQ(right->GetText1()->GetPosition().x, plain->GetText1()->GetPosition().x);
    EXPECT_EQ(right->GetText1()->GetPosition().y, plain->GetText1()->GetPosition().y + 7);
    EXPECT_EQ(right->GetText3()->GetPosition().x, plain->GetText3()->GetPosition().x - 4);
    EXPECT_EQ(right->GetText3()->GetPosition().y, plain->GetText3()->GetPosition().y);
    plain->Remove(false);
}

TEST_F(JournalRunTest, TheContentsStrikeThroughWhatIsDone)
{
    struct Case {
        std::int32_t records;
        bool map;
        bool brush;
        bool key;
        // 1 is struck and 0 is not. The map alone gives {1, 1, 0, 1} and the brush alone {1, 1, 1,
        // 0}; the key changes no row, as Line2 is struck already.
        std::vector<float> alphas; // Line1 .. Line4
    };
    // The first two tasks are always struck; a written note strikes the other two, which the walk
    // may never offer.
    const std::vector<Case> cases = {
        {0, false, false, false, {1, 1, 0, 0}}, {0, true, false, false, {1, 1, 0, 1}},
        {0, false, true, false, {1, 1, 1, 0}},  {0, true, true, true, {1, 1, 1, 1}},
        {1, false, false, false, {1, 1, 1, 1}}, {1, false, false, true, {1, 1, 1, 1}},
    };
    StartWith(0, 0);
    for (const Case& c : cases) {
        Profile().journalEntry = c.records;
        Profile().mapAvailable = c.map ? 1 : 0;
        // Cleared so that a brush or key from the case before cannot strike a line in this one.
        Profile().inventory.clear();
        if (c.brush) Core::InsertKeyed(Profile().inventory, std::string("powderbrush")).count = 1;
        if (c.key) Core::InsertKeyed(Profile().inventory, std::string("attachekey")).count = 1;
        THolder<CJournalScreen> journal = Open();
        ASSERT_TRUE(journal);
        const THolder<CJournalPage> page = journal->GetLeftPage();
        // In the order of the alphas, Line1 to Line4, so one index serves both lists.
        const std::vector<std::pair<THolder<Core::CSprite>, THolder<Core::CLabel>>> entries = {
            {page->GetLine1(), page->GetJournalText()},
            {page->GetLine2(), page->GetAttacheKeyText()},
            {page->GetLine3(), page->GetPowderBrushText()},
            {page->GetLine4(), page->GetMapText()}};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [line, label] = entries[i];
            ASSERT_TRUE(line && label);
            EXPECT_FLOAT_EQ(line->GetAlpha(), c.alphas[i])
                << c.records << c.map << c.brush << c.key << " line " << i + 1;
            EXPECT_FLOAT_EQ(label->GetAlpha(), 1.0f);
            const Core::Rect text = label->GetLocalBounds();
            EXPECT_GT(text.Width(), 0.0f);
            // The line gets its size from its scale: the text's width plus 22, and 2 high.
            EXPECT_FLOAT_EQ(line->GetScale().x, text.Width() + 22);
            EXPECT_FLOAT_EQ(line->GetScale().y, 2.0f);
            EXPECT_GT(line->GetLayer(), label->GetLayer());
            EXPECT_EQ(line->GetPosition().y, label->GetPosition().y + 1);
        }
        journal->OnClose(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(2);
    }
}

TEST_F(JournalRunTest, AFailedTurnBringsTheOldSpreadBackAndFreesTheArrows)
{
    StartWith(4, 0);
    THolder<CTestJournal> journal = Open<CTestJournal>();
    ASSERT_TRUE(journal);
    const THolder<CJournalPage> left = journal->GetLeftPage();
    journal->OnNextPage(nullptr, Core::Vector2{}, Core::Input::Key{});
    // The turn was accepted while four records stood; dropping the count before a frame runs makes
    // it fail midway, not at the click.
    journal->SetRecordCount(0); // the spread being turned to no longer has a record
    RunFrames(30);
    EXPECT_EQ(journal->GetLeftIndex(), 0);
    EXPECT_EQ(journal->GetRightIndex(), 3);
    // The old page object itself must return at full alpha, not a fresh copy of it.
    EXPECT_EQ(journal->GetLeftPage(), left);
    EXPECT_FLOAT_EQ(left->GetAlpha(), 1.0f);
    EXPECT_FALSE(journal->IsBusy());
}

// On a spread that turns both ways (a glow lights only where a page turns).
TEST_F(JournalRunTest, TheArrowsLightTheirGlows)
{
    // Twenty records opened at 6 leave a spread on either side, 0 behind and 12 ahead.
    StartWith(20, 6);
    THolder<CJournalScreen> journal = Open();
    ASSERT_TRUE(journal);
    const auto prevGlow = journal->GetRole(L"PrevGlow");
    const auto nextGlow = journal->GetRole(L"NextGlow");
    EXPECT_FLOAT_EQ(prevGlow->GetAlpha(), 0.0f);
    // The handler tells the two arrows apart by the control passed in, so the button matters here
    // while the point and key can be empty.
    journal->OnArrowEnter(journal->GetRole<Core::UI::CControlBase>(L"NextButton"), {}, {});
    RunFrames(6);
    EXPECT_FLOAT_EQ(nextGlow->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(prevGlow->GetAlpha(), 0.0f);
    journal->OnArrowLeave(journal->GetRole<Core::UI::CControlBase>(L"NextButton"), {}, {});
    // Leaving one arrow and entering the other in the same frame makes both fades share the next
    // six frames, so neither may stop the other.
    journal->OnArrowEnter(journal->GetRole<Core::UI::CControlBase>(L"PrevButton"), {}, {});
    RunFrames(6);
    EXPECT_FLOAT_EQ(nextGlow->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(prevGlow->GetAlpha(), 1.0f);
}

} // namespace
} // namespace journaltest
