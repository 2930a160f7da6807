// The 22 pages of comics 1 to 5: their glue and rows, the values their tracks reach at the times
// that matter, and their captions.
#include "support/CutSceneKit.h"
#include "families/comics/ComicPages.h"
#include "anims/registry/Catalogue.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "support/GeneratedConformance.h"
#include "support/PageChecks.h"
#include <set>

using namespace Core;

namespace cutscenetest {
namespace {

using Anims::CComix1_page1, Anims::CComix1_page2, Anims::CComix1_page3, Anims::CComix2_page1, Anims::CComix2_page2,
    Anims::CComix2_page3, Anims::CComix2_page4, Anims::CComix2_page5, Anims::CComix2_page6, Anims::CComix2_page7,
    Anims::CComix3_page1, Anims::CComix3_page2, Anims::CComix3_page3, Anims::CComix3_page4, Anims::CComix4_page1,
    Anims::CComix4_page2, Anims::CComix4_page3, Anims::CComix4_page4, Anims::CComix4_page5, Anims::CComix4_page6,
    Anims::CComix5_page1, Anims::CComix5_page2;

// Adds no state or set-up of its own; every test below starts from what CutSceneTest provides.
class PageRowsTest : public CutSceneTest {};

// Table-driven: the rows are handed over together and PageRowProblems answers with a list of
// messages, so a page that breaks is described in words rather than by a bare failed comparison.
TEST_F(PageRowsTest, EveryPageKeepsTheGluesPromisesItsRolesAndItsTimeline)
{
// A short name for this table alone; it is undefined right after it so that PAGE cannot clash with
// anything further down.
#define PAGE QUENLITH_PAGE_ROW
    // The float agrees with the page length in seconds that the timeline cases below rely on:
    // Comix2_page1 has 5.0, so 0.8 s is t 0.16, and Comix1_page2 has 8.0, so 4 s is t 0.5. Change
    // a length here and those fractions stand for other moments. The names are the children known
    // by role; Comix4_page1 lists none, and its picture is looked up below as "tempComponent2".
    const PageRow rows[] = {
        PAGE(CComix1_page1, 2, 1.5f, L"back", L"img"),
        PAGE(CComix1_page2, 5, 8.0f, L"back", L"img"),
        PAGE(CComix1_page3, 4, 1.5f, L"back", L"img"),
        PAGE(CComix2_page1, 6, 5.0f, L"back", L"bubble", L"img", L"men", L"shadow"),
        PAGE(CComix2_page2, 4, 3.0f, L"back", L"bubble", L"img"),
        PAGE(CComix2_page3, 6, 14.0f, L"back", L"bubble1", L"bubble2", L"img"),
        PAGE(CComix2_page4, 5, 12.0f, L"back", L"img", L"bubble"),
        PAGE(CComix2_page5, 4, 5.0f, L"back", L"bubble", L"img"),
        PAGE(CComix2_page6, 4, 10.0f, L"img", L"bubble"),
        PAGE(CComix2_page7, 4, 4.0f, L"img", L"bubble", L"back"),
        PAGE(CComix3_page1, 8, 5.0f, L"back", L"img", L"bubble", L"officer", L"professor"),
        PAGE(CComix3_page2, 5, 7.0f, L"back", L"bubble", L"professor", L"texture"),
        PAGE(CComix3_page3, 4, 7.0f, L"back", L"bubble", L"img"),
        PAGE(CComix3_page4, 7, 5.0f, L"back", L"bubble", L"img", L"people"),
        PAGE(CComix4_page1, 3, 3.0f),
        PAGE(CComix4_page2, 6, 10.0f, L"back", L"bubble1", L"img", L"bubble2"),
        PAGE(CComix4_page3, 10, 12.0f, L"back", L"bubble1", L"bubble2", L"img", L"people", L"shadow"),
        PAGE(CComix4_page4, 4, 5.0f, L"img", L"bubble", L"back"),
        PAGE(CComix4_page5, 4, 5.0f, L"back", L"img", L"bubble"),
        PAGE(CComix4_page6, 4, 10.0f, L"back", L"img", L"bubble"),
        PAGE(CComix5_page1, 7, 8.0f, L"back", L"bubble", L"img", L"alert"),
        PAGE(CComix5_page2, 5, 6.0f, L"back", L"iceberg", L"img"),
    };
#undef PAGE
    // Non-fatal, so one run reports the problems of all rows instead of stopping at the first.
    for (const std::string& problem : PageRowProblems(rows))
        ADD_FAILURE() << problem;
}

// Builds a page from its catalogue name, written without the class's leading C: "Comix2_page1" for
// CComix2_page1. The caller must check the result before use and remove the page when done.
THolder<CAnimation> MakePage(const std::wstring& page)
{
    const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(page);
    // An unknown name gives null. The catalogue creates plain containers, so the cast is needed to
    // reach the timeline through SetPosition.
    return entry ? DynamicCastToAnimation(entry->create()) : nullptr;
}

// Where a page's tracks put a child at timeline position t (0..1).
TEST_F(PageRowsTest, TracksReachTheirValuesOnTime)
{
    // One expectation: page, moment, child and wanted values. Braced values spell out all six
    // numbers, starting with x and y and ending with alpha; At and Alpha state just a position or
    // an opacity.
    struct Case {
        const wchar_t* page;
        float t;
        const wchar_t* child;
        Values want;
    };
    // To add a case, divide the moment in seconds by the page's length: 1.7 s of Comix2_page1's 5
    // s is 0.34. The tempComponent names carry the child's build step, so reordering a page's rows
    // means renaming them here. Cases at t 1.0 describe the end state, which is also what a
    // skipped page shows.
    const Case cases[] = {
        // Comic 2, page 1 at 0.8 s: the figures on their way; the bubble a third in at 1.7 s.
        {L"Comix2_page1", 0.16f, L"men", {-152.7728f, -22.90909f, 71.45454f, 133.7273f, 0.0f, 1.0f}},
        {L"Comix2_page1", 0.34f, L"bubble", Alpha(1.0f / 3.0f)},
        {L"Comix2_page1", 0.34f, L"tempComponent5", Alpha(1.0f / 3.0f)},
        // Comic 1: the liner at x 20 after 4 s of 8; the push-in after 0.75 s of 1.5.
        {L"Comix1_page2", 0.5f, L"tempComponent2", {20.0f, 2.0f, 852.0f, 336.0f, 0.0f, 1.0f}},
        {L"Comix1_page3", 0.5f, L"img", {0.0f, 0.0f, 537.0f, 388.0f, 0.0f, 1.0f}},
        {L"Comix2_page3", 0.57f, L"bubble2", Alpha(0.5f)},
        // Comic 5, page 1: the alert blinks three times and ends dark.
        {L"Comix5_page1", 0.3f, L"alert", Alpha(1.0f)},
        {L"Comix5_page1", 0.44f, L"alert", Alpha(0.0f)},
        {L"Comix5_page1", 0.58f, L"alert", Alpha(1.0f)},
        {L"Comix5_page1", 0.72f, L"alert", Alpha(0.0f)},
        {L"Comix5_page1", 0.86f, L"alert", Alpha(1.0f)},
        {L"Comix5_page1", 1.0f, L"alert", Alpha(0.0f)},
        {L"Comix5_page1", 1.0f, L"tempComponent6", Alpha(1.0f)},
        // Comic 5, page 2: the iceberg arrives as the shake begins.
        {L"Comix5_page2", 0.56f, L"iceberg", At(315.32f, 124.4f)},
        {L"Comix5_page2", 0.56f, L"img", At(0.0f, 0.0f)},
        {L"Comix5_page2", 0.56f, L"back", At(0.0f, -2.0f)},
        {L"Comix5_page2", 0.57f, L"img", At(2.0f, -0.1666665f)},
        {L"Comix5_page2", 1.0f, L"iceberg", At(262.0f, 126.0f)},
        // Comic 4, page 2: nothing said over 0.5–0.56; skipped, only bubble1 and its caption.
        {L"Comix4_page2", 0.5f, L"bubble1", Alpha(0.0f)},
        {L"Comix4_page2", 0.5f, L"bubble2", Alpha(0.0f)},
        {L"Comix4_page2", 0.53f, L"tempComponent3", Alpha(0.0f)},
        {L"Comix4_page2", 0.56f, L"tempComponent4", Alpha(0.0f)},
        {L"Comix4_page2", 1.0f, L"bubble1", Alpha(1.0f)},
        {L"Comix4_page2", 1.0f, L"tempComponent4", Alpha(1.0f)},
        {L"Comix4_page2", 1.0f, L"bubble2", Alpha(0.0f)},
        {L"Comix4_page2", 1.0f, L"tempComponent3", Alpha(0.0f)},
        // Comic 4, page 3: the people stand from t 0.1.
        {L"Comix4_page3", 0.1f, L"people", At(-5.0f, 61.0f)},
        {L"Comix4_page3", 0.7f, L"people", At(-5.0f, 61.0f)},
        {L"Comix4_page3", 0.6f, L"bubble2", Alpha(0.0f)},
        {L"Comix4_page3", 0.6f, L"bubble1", Alpha(1.0f)},
        // Comic 3.
        {L"Comix3_page1", 0.42f, L"officer", At(167.0f, 0.0f)},
        {L"Comix3_page1", 0.46f, L"bubble", Alpha(0.0f)},
        {L"Comix3_page1", 0.5f, L"bubble", Alpha(1.0f)},
        {L"Comix3_page1", 0.5f, L"tempComponent7", Alpha(1.0f)},
        {L"Comix3_page2", 0.0f, L"texture", Alpha(0.1f)},
        {L"Comix3_page2", 0.44f, L"texture", Alpha(0.25f)},
        {L"Comix3_page2", 1.0f, L"texture", Alpha(0.1f)},
        {L"Comix3_page4", 0.06f, L"bubble", {70.9f, 101.06f, 282.0f, 104.0f, 0.0f, 1.0f}},
        {L"Comix3_page4", 0.06f, L"tempComponent6", {79.84f, 104.94f, 1.0f, 1.0f, 0.0f, 1.0f}},
        {L"Comix3_page4", 1.0f, L"people", {0.0f, 0.0f, 466.0f, 322.0f, 0.0f, 1.0f}},
        // Comic 2, pages 4 and 6: two captions in one bubble, never together.
        {L"Comix2_page4", 0.5f, L"tempComponent3", Alpha(0.5f)},
        {L"Comix2_page4", 0.5f, L"tempComponent4", Alpha(0.0f)},
        {L"Comix2_page4", 0.54f, L"tempComponent3", Alpha(0.0f)},
        {L"Comix2_page4", 0.54f, L"tempComponent4", Alpha(0.0f)},
        {L"Comix2_page4", 0.58f, L"tempComponent4", Alpha(0.5f)},
        {L"Comix2_page6", 0.5f, L"tempComponent2", Alpha(0.0f)},
        {L"Comix2_page6", 0.5f, L"tempComponent3", Alpha(0.0f)},
        {L"Comix2_page6", 0.5f, L"bubble", Alpha(1.0f)},
        {L"Comix4_page1", 1.0f, L"tempComponent2", {-42.0f, 146.0f, 274.0f, 166.0f, 0.0f, 1.0f}},
    };
    // A fresh page per case, so no result depends on the position an earlier case left behind.
    for (const Case& c : cases) {
        THolder<CAnimation> page = MakePage(c.page);
        // Fatal because the next lines use the page; it ends the whole test, and the cases after
        // it do not run.
        ASSERT_TRUE(page) << testsupport::detail::Narrow(c.page);
        // Jumps straight to t without running frames, so the values read below come from the
        // tracks at that point and not from elapsed time.
        page->SetPosition(c.t);
        THolder<CComponent> child = page->FindChild(c.child);
        ASSERT_TRUE(child) << testsupport::detail::Narrow(c.page) << " " << testsupport::detail::Narrow(c.child);
        // One message per differing value, so a child that is wrong in both place and alpha shows
        // both.
        for (const std::string& m : Mismatches(*child, c.want))
            ADD_FAILURE() << testsupport::detail::Narrow(c.page) << " at " << c.t << ": "
                          << testsupport::detail::Narrow(c.child) << " " << m;
        page->Remove(false);
    }
}

// The blink is one frame per bound: a single frame where one ramp ends and the next begins.
TEST_F(PageRowsTest, TheAlertsBlinkHasOneFramePerBound)
{
    // The alert is picked by its index in the look table; a row inserted before it would make this
    // test read another child's track.
    const Anims::LookRow& alert = Anims::kComix5_page1Look.rows[3];
    const std::vector<Anims::BuiltFrame> frames = Anims::TrackFrames(alert);
    // Dark until 0.16, then six ramps of 0.14 each, alternately up and down. Seven spans with two
    // frames apiece would make 14; sharing the inner bounds leaves these 8.
    const float times[] = {0.0f, 0.16f, 0.3f, 0.44f, 0.58f, 0.72f, 0.86f, 1.0f};
    const float alphas[] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
    // Fatal, because the loop indexes both arrays by frame number and a longer track would read
    // past their ends.
    ASSERT_EQ(frames.size(), std::size(times));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_FLOAT_EQ(frames[i].time, times[i]);
        // Index 5 is alpha, the last of a frame's six values.
        EXPECT_FLOAT_EQ(frames[i].value[5], alphas[i]);
    }
}

// The pages of comics 1 to 5 (the later comics have their own tests).
bool IsEarlyPage(const std::wstring& className)
{
    // The underscore closes the number: without it "CComix1" would also accept CComix10_page1,
    // CComix11_page1 and CComix12_page1.
    for (const wchar_t* comic : {L"CComix1_", L"CComix2_", L"CComix3_", L"CComix4_", L"CComix5_"})
        if (className.starts_with(comic)) return true;
    return false;
}

// Every caption: the comic font, red glyphs with the additive pair, wrapped at its box, markup
// honoured, centred unless it is one of the left-aligned ones; hidden until its track shows it.
TEST_F(PageRowsTest, CaptionsAreRedWrappedAndLeftAlignedWhereTheStoryNeedsIt)
{
    // Text keys, not wording, so the set holds whatever texts are loaded.
    const std::set<std::wstring> leftAligned = {L"Texts.c0001_0", L"Texts.c0504_1", L"Texts.c0403_2_2",
                                                L"Texts.c0302_1", L"Texts.c0302_2", L"Texts.c0302_3",
                                                L"Texts.c0302_4"};
    // Counts the captions visited, so that a filter which skips everything cannot let the test
    // pass unnoticed.
    int captions = 0;
    for (const Anims::CatalogueEntry& entry : Anims::Catalogue()) {
        const std::wstring name(entry.className);
        if (name.find(L"_page") == std::wstring::npos || !IsEarlyPage(name)) continue;
        const Anims::Look& look = *entry.look;
        // The page is built but never positioned, so the labels are checked in the state they are
        // created in.
        THolder<CContainer> page = entry.create();
        for (std::int32_t step = 0; step < look.count; ++step) {
            const Anims::LookRow& row = look.rows[step];
            if (row.kind != Anims::ChildKind::Label) continue;
            ++captions;
            const std::string where = testsupport::detail::Narrow(name) + " step " + std::to_string(step);
            // The child's name depends on the row's step among all rows, pictures included, so
            // step must not be replaced by a count of labels.
            auto label = DynamicCast<CLabel>(page->FindChild(Anims::RowChildName(row, step)));
            ASSERT_TRUE(label) << where;
            EXPECT_EQ(label->GetText(), GetTextRecord(row.label.text).text) << where;
            EXPECT_EQ(label->GetFont(), GetFont("fonts/PSLetter.bin")) << where;
            EXPECT_EQ(label->GetBlendSource(), 1) << where;
            EXPECT_EQ(label->GetBlendDest(), 1) << where;
            // The colour word itself is opaque (top byte FF, red E6, no green or blue); the hiding
            // comes from the separate alpha checked below.
            EXPECT_EQ(label->GetColor(), 0xFFE60000u) << where;
            // count gives 1 for a listed key, hence 0 for left; any other key expects 2, centred.
            EXPECT_EQ(label->GetHAlign(), leftAligned.count(row.label.text) ? 0 : 2) << where;
            EXPECT_EQ(label->GetVAlign(), 2) << where;
            EXPECT_TRUE(label->GetWrap()) << where;
            EXPECT_FALSE(label->GetNoMarkup()) << where;
            EXPECT_EQ(label->GetBoxSize().x, row.label.boxWidth) << where;
            EXPECT_EQ(label->GetBoxSize().y, row.label.boxHeight) << where;
            // Size lives in the box, not the scale. Pictures differ: in the Comix3_page4 case the
            // bubble is 282 by 104 while its caption stays 1 by 1.
            EXPECT_EQ(label->GetScale().x, 1.0f) << where;
            EXPECT_EQ(label->GetAlpha(), 0.0f) << where;
        }
        page->Remove(false);
    }
    // Adding or removing a caption in comics 1 to 5 means changing this total.
    EXPECT_EQ(captions, 23);
}

// The demo content words every caption of these pages; the first one greets the player by name.
TEST_F(PageRowsTest, TheDemoTextsWordEveryCaption)
{
    // Must come before the lookups below, which read the loaded table.
    LoadTextTable("");
    for (const Anims::CatalogueEntry& entry : Anims::Catalogue()) {
        // IsEarlyPage is not applied here, so captions of any catalogued page are checked, later
        // comics included. The rows are read directly and no page is built.
        if (std::wstring(entry.className).find(L"_page") == std::wstring::npos) continue;
        for (std::int32_t step = 0; step < entry.look->count; ++step) {
            const Anims::LookRow& row = entry.look->rows[step];
            if (row.kind != Anims::ChildKind::Label) continue;
            const std::wstring text = GetTextRecord(row.label.text).text;
            // A text equal to its own key counts as having no wording.
            EXPECT_NE(text, row.label.text) << testsupport::detail::Narrow(row.label.text);
            EXPECT_FALSE(text.empty()) << testsupport::detail::Narrow(row.label.text);
        }
    }
    // {0} is the slot the player's name goes into, so rewording this greeting must keep it.
    EXPECT_NE(GetTextRecord(L"Texts.c0001_0").text.find(L"{0}"), std::wstring::npos);
}

} // namespace
} // namespace cutscenetest
