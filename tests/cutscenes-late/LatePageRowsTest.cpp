// The 28 pages of comics 6 to 12: the values their tracks reach at the times that matter, their
// rows, their captions (red in the bubbles, white in the closing roll) and their texts. Their glue
// is checked in LatePageGlueTest.cpp.
#include "families/comics/ComicPages.h"
#include "anims/registry/Catalogue.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "support/CutSceneKit.h"
#include "support/GeneratedConformance.h"
#include <functional>

using namespace Core;

namespace cutscenetest {
namespace {

using namespace Anims;

// Checks the late pages from two sides: the built page, moved to a moment or read as first made,
// and the look rows it is built from. The timing test makes a page by name, sets its position and
// compares one child with the expected values. The caption tests walk the whole catalogue, keep
// the pages that IsLatePage accepts and look at their label rows. Totals at the end of those walks
// show that the expected number of captions was really visited.
class LatePageRowsTest : public CutSceneTest {};

// Looks the page up by its name without the leading C that className carries, as in Comix8_page2
// for CComix8_page2. A name that is not in the catalogue gives null, which the caller must test
// before use.
THolder<CAnimation> MakePage(const std::wstring& page)
{
    const CatalogueEntry* entry = FindInCatalogue(page);
    return entry ? DynamicCastToAnimation(entry->create()) : nullptr;
}

// Leaves both scales and the alpha without a value, so a row using it states only a place and an
// angle.
Values AngleAt(float x, float y, float angle) { return {x, y, std::nullopt, std::nullopt, angle, std::nullopt}; }
// States all six values for a line of the roll: only the height varies, while x stays 0, both
// scales 1, the angle 0 and the alpha 1.
Values Y(float y) { return {0.0f, y, 1.0f, 1.0f, 0.0f, 1.0f}; }

// Where a page's tracks put a child `seconds` into the page (length L).
TEST_F(LatePageRowsTest, TracksReachTheirValuesOnTime)
{
    // The moment is written in seconds and the page's length beside it, since the timeline itself
    // runs from 0 to 1.
    struct Case {
        const wchar_t* page;
        float length;
        float seconds;
        const wchar_t* child;
        Values want;
    };
    // Many rows sit on or between key frames to pin the shape of a change. The shot on
    // Comix10_page3 is at 0.5 at 0.39 s, full at 0.6 s and at 0.5 again at 0.9 s, halfway to its
    // end at 1.2 s. The line lb4 travels from 300 to -1700, so after 75 of 150 s it must stand at
    // their middle, -700.
    const Case cases[] = {
        // Comic 8, page 2: bubble and caption hidden until 1.68 s, opaque from 2.24 s.
        {L"Comix8_page2", 7, 1.68f, L"bubble", Alpha(0.0f)},
        {L"Comix8_page2", 7, 1.68f, L"tempComponent9", Alpha(0.0f)},
        {L"Comix8_page2", 7, 2.24f, L"bubble", Alpha(1.0f)},
        {L"Comix8_page2", 7, 2.24f, L"tempComponent9", Alpha(1.0f)},
        {L"Comix8_page2", 7, 0.56f, L"msvenstry", At(-164.0f, 60.0f)},
        {L"Comix8_page2", 7, 0.56f, L"gun", At(-130.0f, 216.0f)},
        {L"Comix8_page2", 7, 1.26f, L"gun", At(-127.0f, 172.0f)},
        {L"Comix8_page1", 3, 2.94f, L"people", At(-130.0f, 113.0f)},
        // Comic 9: page 4 ends on its third caption alone; page 2 without its flash.
        {L"Comix9_page4", 26, 26.0f, L"tempComponent3", Alpha(0.0f)},
        {L"Comix9_page4", 26, 26.0f, L"tempComponent4", Alpha(0.0f)},
        {L"Comix9_page4", 26, 26.0f, L"tempComponent5", Alpha(1.0f)},
        {L"Comix9_page4", 26, 26.0f, L"bubble", Alpha(1.0f)},
        {L"Comix9_page4", 26, 9.36f, L"tempComponent4", Alpha(0.5f)},
        {L"Comix9_page4", 26, 9.36f, L"tempComponent3", Alpha(0.0f)},
        {L"Comix9_page2", 4, 2.08f, L"shot", Alpha(1.0f)},
        {L"Comix9_page2", 4, 4.0f, L"shot", Alpha(0.0f)},
        {L"Comix9_page3", 2, 1.0f, L"tempComponent1", {0.0f, 0.0f, 463.0f, 431.0f, 0.0f, 1.0f}},
        // Comic 9, page 1: listed frames, and sizes and angles on straight lines between them.
        {L"Comix9_page1", 2, 0.44f, L"korvane", {-105.66f, -2.220001f, 158.24f, 376.4515f, -0.002450016f, 1.0f}},
        {L"Comix9_page1", 2, 1.0f, L"korvane", {-107.141f, -1.625877f, 156.0f, 377.0262f, 0.0f, 1.0f}},
        {L"Comix9_page1", 2, 1.52f, L"back", {-2.0f, 3.0f, 386.9141f, 393.1422f, 0.01461906f, 1.0f}},
        {L"Comix9_page1", 2, 2.0f, L"back", {0.0f, 0.0f, 384.0449f, 392.2397f, 0.01923561f, 1.0f}},
        {L"Comix9_page1", 2, 1.0f, L"necklace", AngleAt(19.0f, 63.0f, 0.1067887f)},
        {L"Comix9_page1", 2, 2.0f, L"msvenstry", AngleAt(-43.0f, -35.0f, 0.03490658f)},
        // Comic 6, page 3: the hands swing together, the second time a little further.
        {L"Comix6_page3", 5, 0.8f, L"hand1", AngleAt(131.0f, 60.0f, 0.0418879f)},
        {L"Comix6_page3", 5, 0.8f, L"hand2", AngleAt(-130.0f, 91.0f, -0.07504916f)},
        {L"Comix6_page3", 5, 1.6f, L"hand1", AngleAt(105.0f, 61.0f, 0.0f)},
        {L"Comix6_page3", 5, 2.8f, L"hand1", AngleAt(131.0f, 60.0f, 0.04213744f)},
        {L"Comix6_page3", 5, 2.8f, L"hand2", AngleAt(-130.0f, 91.0f, -0.07504916f)},
        {L"Comix6_page3", 5, 5.0f, L"hand2", AngleAt(-120.0f, 90.0f, 0.0f)},
        {L"Comix6_page3", 5, 0.5f, L"bubble", Alpha(1.0f)},
        {L"Comix6_page3", 5, 0.5f, L"tempComponent5", Alpha(1.0f)},
        // Comic 6, page 5: the texture flickers from 0.1 to nothing.
        {L"Comix6_page5", 6, 0.0f, L"tempComponent4", Alpha(0.1f)},
        {L"Comix6_page5", 6, 1.08f, L"tempComponent4", Alpha(0.2f)},
        {L"Comix6_page5", 6, 6.0f, L"tempComponent4", Alpha(0.0f)},
        {L"Comix6_page1", 6, 0.0f, L"bubble", Alpha(0.0f)},
        {L"Comix7_page3", 3, 1.5f, L"men", {13.0f, 63.0f, 179.0f, 232.0f, 0.0f, 1.0f}},
        // Comic 10: the shot flares once; the push-in halfway.
        {L"Comix10_page3", 3, 0.1f, L"shot", Alpha(0.0f)},
        {L"Comix10_page3", 3, 0.39f, L"shot", Alpha(0.5f)},
        {L"Comix10_page3", 3, 0.6f, L"shot", Alpha(1.0f)},
        {L"Comix10_page3", 3, 0.9f, L"shot", Alpha(0.5f)},
        {L"Comix10_page3", 3, 1.2f, L"shot", Alpha(0.0f)},
        {L"Comix10_page5", 3, 1.5f, L"img", {2.0f, 2.0f, 693.0f, 424.0f, 0.0f, 1.0f}},
        {L"Comix10_page1", 7, 0.21f, L"bubble", Alpha(0.5f)},
        {L"Comix10_page2", 7, 0.21f, L"tempComponent3", Alpha(0.5f)},
        // Comic 11.
        {L"Comix11_page1", 7, 0.21f, L"tempComponent2", Alpha(0.5f)},
        {L"Comix11_page1", 7, 0.21f, L"tempComponent3", Alpha(0.5f)},
        {L"Comix11_page2", 10, 0.3f, L"tempComponent3", Alpha(0.5f)},
        // Comic 12.
        {L"Comix12_page1", 4, 4.0f, L"korvane", At(-41.0f, -134.0f)},
        {L"Comix12_page1", 4, 2.0f, L"wave", At(4.5f, 4.0f)},
        {L"Comix12_page3", 8, 2.0f, L"bubble1", Alpha(1.0f)},
        {L"Comix12_page3", 8, 2.0f, L"tempComponent6", Alpha(1.0f)},
        {L"Comix12_page3", 8, 2.0f, L"bubble2", Alpha(0.0f)},
        {L"Comix12_page3", 8, 2.0f, L"tempComponent5", Alpha(0.0f)},
        {L"Comix12_page3", 8, 4.08f, L"bubble2", Alpha(0.5f)},
        {L"Comix12_page3", 8, 4.32f, L"bubble2", Alpha(1.0f)},
        {L"Comix12_page3", 8, 4.32f, L"tempComponent5", Alpha(1.0f)},
        {L"Comix12_page3", 8, 6.0f, L"bubble1", Alpha(1.0f)},
        {L"Comix12_page4", 8, 0.32f, L"tempComponent2", Alpha(0.5f)},
        {L"Comix12_page4", 8, 0.32f, L"tempComponent3", Alpha(0.5f)},
        // The closing roll: "lb4" halfway after 75 s, every line at its end at the end.
        {L"Comix12_page5", 150, 0.0f, L"lb4", Y(300.0f)},
        {L"Comix12_page5", 150, 75.0f, L"lb4", Y(-700.0f)},
        {L"Comix12_page5", 150, 150.0f, L"lb4", Y(-1700.0f)},
        {L"Comix12_page5", 150, 150.0f, L"lb7", Y(-1350.0f)},
        {L"Comix12_page5", 150, 150.0f, L"lb11", Y(-870.0f)},
        {L"Comix12_page5", 150, 150.0f, L"lb14", Y(-305.0f)},
        {L"Comix12_page5", 150, 150.0f, L"tempComponent1", {4.0f, 1.0f, 600.0f, 412.0f, 0.0f, 1.0f}},
        {L"Comix12_page5", 150, 150.0f, L"tempComponent14", {0.0f, 0.0f, 612.0f, 408.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        // Each case builds its own page, so a position set for one row cannot affect the next.
        THolder<CAnimation> page = MakePage(c.page);
        ASSERT_TRUE(page) << testsupport::detail::Narrow(c.page);
        // Turns seconds into the fraction the timeline takes: 1.68 s of a 7 s page is 0.24, and
        // 2.24 s is 0.32.
        page->SetPosition(c.seconds / c.length);
        THolder<CComponent> child = page->FindChild(c.child);
        ASSERT_TRUE(child) << testsupport::detail::Narrow(c.page) << " " << testsupport::detail::Narrow(c.child);
        // One failure for each differing value, with page, moment and child, so a wrong row can be
        // found from the message alone.
        for (const std::string& m : Mismatches(*child, c.want))
            ADD_FAILURE() << testsupport::detail::Narrow(c.page) << " at " << c.seconds
                          << " s: " << testsupport::detail::Narrow(c.child) << " " << m;
        page->Remove(false);
    }
}

// The roll's lines are keyed at 0, a hair before 1 and at 1; the hands' listed frames stay as listed.
TEST_F(LatePageRowsTest, TheRollArrivesAHairBeforeTheTimelineEnds)
{
    const Look& roll = kComix12_page5Look;
    // Fatal, because the code below reads rows up to index 14.
    ASSERT_EQ(roll.count, 15);
    // Steps 3 to 13 are the eleven lines of text; the last row, 14, is checked on its own after
    // the loop.
    for (std::int32_t step = 3; step < 14; ++step) {
        const std::vector<BuiltFrame> frames = TrackFrames(roll.rows[step]);
        // Fatal as well, since three frames are indexed next.
        ASSERT_EQ(frames.size(), 3u) << step;
        EXPECT_EQ(frames[0].time, 0.0f);
        // Compared exactly, as the key must be this very float. On a page of 150 s it lies only
        // about 0.00002 s before the end.
        EXPECT_EQ(frames[1].time, 0.9999999f);
        EXPECT_EQ(frames[2].time, 1.0f);
        // The line has already arrived at the second key and holds its place through the last one.
        EXPECT_EQ(frames[1].value[1], frames[2].value[1]) << step;
        // The track starts from the value in the row's own transform, so the line does not jump
        // when the track first applies.
        EXPECT_EQ(frames[0].value[1], roll.rows[step].transform.value[1]) << step;
    }
    EXPECT_EQ(roll.rows[14].kind, ChildKind::Clip) << "the clip window comes last";
    EXPECT_EQ(roll.rows[14].layer, 4);
    // The frame counts show that building a track from listed frames neither drops nor adds any.
    EXPECT_EQ(TrackFrames(kComix6_page3Look.rows[2]).size(), 7u);
    EXPECT_EQ(TrackFrames(kComix9_page1Look.rows[4]).size(), 12u);
    EXPECT_EQ(TrackFrames(kComix9_page1Look.rows[2]).size(), 6u);
}

// The underscore after each number keeps longer numbers out: CComix8_page2 matches, while CComix81
// does not. The second condition also requires a page suffix, so another class that shares the
// prefix is left out.
bool IsLatePage(const std::wstring& className)
{
    for (const wchar_t* comic :
         {L"CComix6_", L"CComix7_", L"CComix8_", L"CComix9_", L"CComix10_", L"CComix11_", L"CComix12_"})
        if (className.starts_with(comic) && className.find(L"_page") != std::wstring::npos) return true;
    return false;
}

// Every caption: the comic font and the additive pair, centred, wrapped at its box, markup
// honoured; bubble captions red and hidden at first, the lines of the closing roll white and shown.
TEST_F(LatePageRowsTest, CaptionsAreRedInTheBubblesAndWhiteInTheRoll)
{
    // Counted apart, because the expectations at the end would otherwise also hold for a walk that
    // met no captions.
    int red = 0;
    int white = 0;
    // Goes through the catalogue and not a list of names, so a page added to these comics is
    // checked too and shows up in the totals.
    for (const CatalogueEntry& entry : Catalogue()) {
        const std::wstring name(entry.className);
        if (!IsLatePage(name)) continue;
        const Look& look = *entry.look;
        THolder<CContainer> page = entry.create();
        for (std::int32_t step = 0; step < look.count; ++step) {
            const LookRow& row = look.rows[step];
            if (row.kind != ChildKind::Label) continue;
            // Only the last page of comic 12 holds the roll; its labels take the white and visible
            // branch of the checks below.
            const bool roll = name == L"CComix12_page5";
            (roll ? white : red) += 1;
            const std::string where = testsupport::detail::Narrow(name) + " step " + std::to_string(step);
            // The child's name is worked out from the row and its step, so that a label without a
            // role name can be found as well.
            auto label = DynamicCast<CLabel>(page->FindChild(RowChildName(row, step)));
            // Fatal, because the label is read through in the checks that follow.
            ASSERT_TRUE(label) << where;
            EXPECT_EQ(label->GetText(), GetTextRecord(row.label.text).text) << where;
            EXPECT_EQ(label->GetFont(), GetFont("fonts/PSLetter.bin")) << where;
            EXPECT_EQ(label->GetBlendSource(), 1) << where;
            EXPECT_EQ(label->GetBlendDest(), 1) << where;
            // The colour is written as alpha, red, green and blue: 0xFFE60000 is opaque with red
            // at 230 and no green or blue.
            EXPECT_EQ(label->GetColor(), roll ? 0xFFFFFFFFu : 0xFFE60000u) << where;
            EXPECT_EQ(label->GetHAlign(), 2) << where;
            EXPECT_EQ(label->GetVAlign(), 2) << where;
            EXPECT_TRUE(label->GetWrap()) << where;
            EXPECT_FALSE(label->GetNoMarkup()) << where;
            // The box must come straight from the row, as it sets the width at which the caption
            // wraps.
            EXPECT_EQ(label->GetBoxSize().x, row.label.boxWidth) << where;
            EXPECT_EQ(label->GetBoxSize().y, row.label.boxHeight) << where;
            EXPECT_EQ(label->GetScale().x, 1.0f) << where;
            // Bubble captions start at 0 because their tracks fade them in later; the roll is
            // visible from the start and only moves.
            EXPECT_EQ(label->GetAlpha(), roll ? 1.0f : 0.0f) << where;
        }
        page->Remove(false);
    }
    // Together with the 11 white lines this makes 33, the number of captions the next test counts.
    EXPECT_EQ(red, 22);
    EXPECT_EQ(white, 11);
}

// The demo content words every caption; the gunman's warning names the player twice and the roll
// names the player once.
TEST_F(LatePageRowsTest, TheDemoTextsWordEveryCaption)
{
    // Loaded first, since the checks below read the wording from this table.
    LoadTextTable("");
    int captions = 0;
    for (const CatalogueEntry& entry : Catalogue()) {
        if (!IsLatePage(std::wstring(entry.className))) continue;
        // Reads the look rows directly and builds no page, because only the text keys matter here.
        for (std::int32_t step = 0; step < entry.look->count; ++step) {
            const LookRow& row = entry.look->rows[step];
            if (row.kind != ChildKind::Label) continue;
            ++captions;
            const std::wstring text = GetTextRecord(row.label.text).text;
            // A text equal to its own key counts as not worded, and so does an empty one.
            EXPECT_NE(text, row.label.text) << testsupport::detail::Narrow(row.label.text);
            EXPECT_FALSE(text.empty()) << testsupport::detail::Narrow(row.label.text);
        }
    }
    EXPECT_EQ(captions, 33);
    // This is the raw text, with the mark {0} still in it; PlayerNameTest checks the same mark
    // replaced by the name in a playing page.
    const std::wstring warning = GetTextRecord(L"Texts.c0606_1").text;
    const std::size_t first = warning.find(L"{0}");
    ASSERT_NE(first, std::wstring::npos);
    // Starts after the three characters of the first mark, so a second, separate one is needed.
    EXPECT_NE(warning.find(L"{0}", first + 3), std::wstring::npos);
    int rollNames = 0;
    // Each of the eleven lines adds 1 if it holds the mark and 0 if not, so the total is the
    // number of lines that name the player.
    for (int line = 4; line <= 14; ++line)
        rollNames += GetTextRecord(L"Texts.c0607_" + std::to_wstring(line)).text.find(L"{0}") != std::wstring::npos;
    EXPECT_EQ(rollNames, 1);
}

} // namespace
} // namespace cutscenetest
