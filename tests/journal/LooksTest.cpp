// The journal's pages, its evidence pictures and slide note, the lock's sheet and the oil-lamp
// flickers over the build's demo content: each class against its expectation table, then the
// details that the screen and the scenes rely on.
#include "families/journal/JournalPages.h"
#include "families/journal/JournalPictures.h"
#include "anims/registry/Folders.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "support/DemoContentTest.h"
#include "support/GeneratedConformance.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace Screens;

namespace journaltest {
namespace {

using Core::THolder;
using testsupport::GeneratedExpectation;
using Values = std::array<std::optional<float>, 6>;

class JournalLooks : public testsupport::DemoContentTest {};

// No problems give an empty text, so a test compares with "" and a failure prints every problem on
// its own line.
std::string Joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& p : problems)
        text += p + "\n";
    return text;
}

// Fills the six expected values of a part: position, size, a fixed 0 and the alpha, which is 1
// unless given.
Values At(float x, float y, float w, float h, float alpha = 1) { return {x, y, w, h, 0.0f, alpha}; }

// Makes one accessor entry: the getter's name as text for messages, a call of it, and the name of
// the child it should return.
#define JOURNAL_ACCESSOR(T, Getter, Child) \
    typename GeneratedExpectation<T>::Accessor \
    { \
#Getter, [](T & page) { return THolder<Core::CComponent>(page.Getter()); }, Child \
    }

// Both pages have the same getters, but only one has the contents entries and lines. Where
// contents is false the expected name is empty, meaning that the getter must return nothing.
template <class T>
void AddAccessors(GeneratedExpectation<T>& e, bool contents)
{
    const wchar_t* none = L"";
    e.accessors = {
        JOURNAL_ACCESSOR(T, GetLine1, contents ? L"Line1" : none),
        JOURNAL_ACCESSOR(T, GetLine2, contents ? L"Line2" : none),
        JOURNAL_ACCESSOR(T, GetLine3, contents ? L"Line3" : none),
        JOURNAL_ACCESSOR(T, GetLine4, contents ? L"Line4" : none),
        JOURNAL_ACCESSOR(T, GetJournalText, contents ? L"JournalText" : none),
        JOURNAL_ACCESSOR(T, GetAttacheKeyText, contents ? L"AttacheKeyText" : none),
        JOURNAL_ACCESSOR(T, GetPowderBrushText, contents ? L"PowderBrushText" : none),
        JOURNAL_ACCESSOR(T, GetMapText, contents ? L"MapText" : none),
        JOURNAL_ACCESSOR(T, GetText1, L"Text1"),
        JOURNAL_ACCESSOR(T, GetText2, L"Text2"),
        JOURNAL_ACCESSOR(T, GetText3, L"Text3"),
    };
}

// Thirteen steps make the eleven kept parts and two unnamed ones, the page and its arrow.
TEST_F(JournalLooks, TheLeftPageKeepsItsElevenPartsInStepOrder)
{
    GeneratedExpectation<Anims::Cjpage_left> e;
    e.assetName = L"jpage_left";
    e.buildSteps = 13;
    e.kept = {L"Text1", L"AttacheKeyText", L"JournalText", L"PowderBrushText", L"MapText", L"Line1",
              L"Line2", L"Line3",          L"Line4",       L"Text2",           L"Text3"};
    AddAccessors(e, true);
    e.noTimeline = true;
    // The parts stand in the order of the build steps, unlike the kept list above. Entries and
    // lines start with alpha 0, so they are unseen until something shows them. Each line lies one
    // pixel below its entry, 125 under 124, and the pairs are 40 apart.
    e.spots = {
        {L"Text1", At(-2, -180, 1, 1), 2},
        {L"tempComponent1", At(0, 0, 454, 680), 0},
        {L"tempComponent2", At(-170, 310, -64, 18), 0}, // the arrow mirrored
        {L"JournalText", At(0, 124, 1, 1, 0), 2},
        {L"AttacheKeyText", At(0, 164, 1, 1, 0), 2},
        {L"PowderBrushText", At(0, 204, 1, 1, 0), 2},
        {L"MapText", At(0, 244, 1, 1, 0), 2},
        {L"Line1", At(2, 125, 100, 2, 0), 3},
        {L"Line2", At(2, 165, 100, 2, 0), 3},
        {L"Line3", At(2, 205, 100, 2, 0), 3},
        {L"Line4", At(2, 245, 100, 2, 0), 3},
        {L"Text2", At(-2, 0, 1, 1), 2},
        {L"Text3", At(-2, 180, 1, 1), 2},
    };
    EXPECT_EQ(Joined(testsupport::CheckGenerated(e)), "");
}

// Five steps: the three text blocks, the page and the arrow, which has a positive width here where
// the left page's is negative.
TEST_F(JournalLooks, TheRightPageAnswersOnlyItsThreeTextBlocks)
{
    GeneratedExpectation<Anims::Cjpage_right> e;
    e.assetName = L"jpage_right";
    e.buildSteps = 5;
    e.kept = {L"Text1", L"Text2", L"Text3"};
    AddAccessors(e, false);
    e.noTimeline = true;
    e.spots = {{L"Text1", At(-2, -180, 1, 1), 2},
               {L"tempComponent1", At(0, 0, 454, 680), 0},
               {L"tempComponent2", At(176, 310, 64, 18), 0},
               {L"Text2", At(-2, 0, 1, 1), 2},
               {L"Text3", At(-2, 180, 1, 1), 2}};
    EXPECT_EQ(Joined(testsupport::CheckGenerated(e)), "");
}

// The text blocks wrap at 350 and start empty. The contents entries do not wrap, whatever their
// box width, and start with a filler text that is visible as soon as an entry is shown without one
// of its own.
TEST_F(JournalLooks, LabelsBreakTextBlocksAtTheirWidthAndEntriesOnlyAtLineBreaks)
{
    THolder<CJournalPage> page = Anims::JournalRecords::TryCreate<CJournalPage>("jpage_left");
    ASSERT_TRUE(page);
    for (const THolder<Core::CLabel>& block : {page->GetText1(), page->GetText2(), page->GetText3()}) {
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->GetWrap());
        EXPECT_EQ(block->GetBoxSize().x, 350.0f);
        EXPECT_EQ(block->GetText(), L"");
    }
    for (const THolder<Core::CLabel>& entry :
         {page->GetJournalText(), page->GetAttacheKeyText(), page->GetPowderBrushText(), page->GetMapText()}) {
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->GetWrap());
        EXPECT_EQ(entry->GetBoxSize().x, 300.0f);
        EXPECT_EQ(entry->GetText(), L"Text Label");
        EXPECT_EQ(entry->GetHAlign(), 2);
        EXPECT_EQ(entry->GetVAlign(), 2);
    }
    // The page's setter must reach the same label that its getter returns.
    page->SetText2(L"second");
    EXPECT_EQ(page->GetText2()->GetText(), L"second");
    page->Remove(false);
}

// Steps 0 to 6 make Text1, the two unnamed parts and the four entries, so the eighth call runs
// step 7 and must add Line1 and nothing else.
TEST_F(JournalLooks, AStepwiseLeftPageAtStepSevenMakesOnlyLineOne)
{
    // Created for stepwise building: the parts appear only as BuildNextStep is called.
    THolder<Anims::Cjpage_left> page = Anims::Cjpage_left::CreateChild(true);
    for (int step = 0; step < 7; ++step)
        page->BuildNextStep();
    EXPECT_FALSE(page->GetLine1());
    const std::size_t before = page->GetChildCount();
    page->BuildNextStep();
    EXPECT_EQ(page->GetChildCount(), before + 1);
    ASSERT_TRUE(page->GetLine1());
    // A new part goes to the end of the children.
    EXPECT_EQ(page->GetChildren().back()->GetName(), L"Line1");
    EXPECT_FALSE(page->GetLine2());
    EXPECT_FALSE(page->GetText2());
    // Runs the five steps that remain, the other three lines and two text blocks, so the page is
    // complete before it is removed.
    while (page->GetRemainingBuildSteps() > 0)
        page->BuildNextStep();
    page->Remove(false);
}

// The expectation shared by the pictures: one build step and one part of the given size at the
// origin. Pictures with more parts add to the result.
template <class T>
GeneratedExpectation<T> Picture(float w, float h)
{
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = 1;
    e.spots = {{L"tempComponent0", At(0, 0, w, h), 0}};
    return e;
}

TEST_F(JournalLooks, EveryPictureIsCentredOnItsOrigin)
{
    std::string problems;
    auto check = [&](const char* name, auto e) {
        // The name is written even when there are no problems, so a full pass gives the bare list
        // of names and a check that did not run shows as a missing name.
        problems += name + std::string(": ") + Joined(testsupport::CheckGenerated(e));
    };
    check("j_wrench", Picture<Anims::Cj_wrench>(234, 300));
    check("j_photo1", Picture<Anims::Cj_photo1>(382, 288));
    check("j_medallion", Picture<Anims::Cj_medallion>(278, 242));
    check("j_hz", Picture<Anims::Cj_hz>(248, 336));
    check("j_handprint", Picture<Anims::Cj_handprint>(278, 282));
    check("j_case", Picture<Anims::Cj_case>(312, 240));
    check("j_boxcode", Picture<Anims::Cj_boxcode>(300, 202));
    check("it_boxsheet", Picture<Anims::Cit_boxsheet>(688, 518));
    auto note2 = Picture<Anims::Cj_note2>(378, 274);
    // The notes have a second part, the letter's label, made by a second step.
    note2.buildSteps = 2;
    note2.spots.push_back({L"tempComponent1", At(3, -3, 1, 1), 0});
    check("j_note2", note2);
    auto note1 = Picture<Anims::Cj_note1>(298, 226);
    note1.buildSteps = 2;
    note1.spots.push_back({L"tempComponent1", At(-3, 9, 1, 1), 1});
    check("j_note1", note1);
    auto slide = Picture<Anims::Cjournalslidenote>(300, 202);
    // Replaces the centred part, since this note is the one picture that does not sit on its
    // origin.
    slide.spots = {{L"tempComponent0", At(0, -50, 300, 202), 0}}; // 50 px above its origin
    slide.noTimeline = true;
    check("journalslidenote", slide);
    EXPECT_EQ(problems, "j_wrench: j_photo1: j_medallion: j_hz: j_handprint: j_case: j_boxcode: it_boxsheet: "
                        "j_note2: j_note1: journalslidenote: ");
}

// Both letters are the child tempComponent1 of their picture and differ in colour, target blend,
// layer and width. The label must also bring its own text, as nothing sets one here.
TEST_F(JournalLooks, TheTwoLettersKeepTheirInkAndLayer)
{
    struct Case {
        const char* key;
        std::uint32_t color;
        std::int32_t blendDst;
        std::int32_t layer;
        float boxWidth;
    };
    for (const Case& c : {Case{"j_note2", 0xFF3F5C6F, 1, 0, 300}, Case{"j_note1", 0xFFFFFFFF, 6, 1, 231}}) {
        THolder<Core::CContainer> note = Anims::JImages::Create(c.key);
        ASSERT_TRUE(note) << c.key;
        auto letter = Core::DynamicCast<Core::CLabel>(note->FindChild(L"tempComponent1"));
        ASSERT_TRUE(letter) << c.key;
        EXPECT_EQ(letter->GetColor(), c.color) << c.key;
        EXPECT_EQ(letter->GetBlendSource(), 1) << c.key;
        EXPECT_EQ(letter->GetBlendDest(), c.blendDst) << c.key;
        EXPECT_EQ(letter->GetLayer(), c.layer) << c.key;
        EXPECT_EQ(letter->GetHAlign(), 0) << c.key;
        EXPECT_TRUE(letter->GetWrap()) << c.key;
        EXPECT_EQ(letter->GetBoxSize().x, c.boxWidth) << c.key;
        EXPECT_FALSE(letter->GetText().empty()) << c.key;
        note->Remove(false);
    }
}

// Place and size of the light, then the times of the three keys that follow the one at 0.
struct Lamp {
    float x, y, w, h, t1, t2, t3;
};

// The light is built at alpha 0.65, and the timeline then sets 1 at time 0, 0.65 at t1, 1 at t2
// and 0.65 at t3. Each probe repeats the same place and size, so a key that moves the light fails
// as well.
template <class T>
void CheckLamp(const Lamp& l, std::string& problems)
{
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = 1;
    e.tail = typename GeneratedExpectation<T>::Timeline{5, 1, 0, 5, -1, true};
    e.spots = {{L"tempComponent0", At(l.x, l.y, l.w, l.h, 0.65f), 0}};
    // The keys move and stretch nothing; the alpha follows them.
    for (auto [when, alpha] :
         {std::pair{0.0f, 1.0f}, std::pair{l.t1, 0.65f}, std::pair{l.t2, 1.0f}, std::pair{l.t3, 0.65f}})
        e.probes.push_back({when, true, L"tempComponent0", At(l.x, l.y, l.w, l.h, alpha)});
    problems += Anims::NarrowAssetName(e.assetName) + ": " + Joined(testsupport::CheckGenerated(e));
}

// For it_b_1 this means full at 0, dimmed at about 0.229, full at 0.486 and dimmed at 0.743. The
// others differ by small amounts, so the times must not be shared between lamps.
TEST_F(JournalLooks, TheOilLampsFlickerInPlaceEachWithItsOwnTiming)
{
    std::string problems;
    CheckLamp<Anims::Cit_b_1>({-127, 178, 64, 154, 0.2285714f, 0.4857143f, 0.7428572f}, problems);
    CheckLamp<Anims::Cit_b_2>({-67, 138, 82, 166, 0.2285714f, 0.4714286f, 0.7428572f}, problems);
    CheckLamp<Anims::Cit_b_3>({-260, 179, 134, 92, 0.2571429f, 0.5f, 0.7571428f}, problems);
    CheckLamp<Anims::Cit_b_5>({-307, 65, 80, 170, 0.2285714f, 0.4714286f, 0.7285714f}, problems);
    CheckLamp<Anims::Cit_b_6>({-186, 125, 100, 62, 0.2428571f, 0.4857143f, 0.7428572f}, problems);
    CheckLamp<Anims::Cit_b_7>({-186, 180, 118, 76, 0.2285714f, 0.4857143f, 0.7428572f}, problems);
    CheckLamp<Anims::Cit_b_8>({-261, 101, 114, 70, 0.2428571f, 0.4857143f, 0.7428572f}, problems);
    CheckLamp<Anims::Cit_b_9>({-138, 116, 94, 122, 0.2285714f, 0.4714286f, 0.7285714f}, problems);
    // As with the pictures, the bare names in order mean that every lamp was checked and none had
    // a problem.
    EXPECT_EQ(problems, "it_b_1: it_b_2: it_b_3: it_b_5: it_b_6: it_b_7: it_b_8: it_b_9: ");
}

TEST_F(JournalLooks, ANewFlickerStaysDimmedUntilItsFirstUpdate)
{
    THolder<Core::CContainer> lamp = Anims::Backs::Create("it_b_1");
    ASSERT_TRUE(lamp);
    auto light = lamp->FindChild(L"tempComponent0");
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->GetAlpha(), 0.65f);
    // Even an update of zero length applies the key at time 0 and lifts the alpha from the built
    // 0.65 to 1.
    Core::DynamicCast<Core::CAnimation>(lamp)->Update(0.0f);
    EXPECT_FLOAT_EQ(light->GetAlpha(), 1.0f);
    lamp->Remove(false);
    // The numbering of the lamps has a gap: there is no it_b_4, and an unknown key gives an empty
    // holder.
    EXPECT_FALSE(Anims::Backs::Create("it_b_4"));
}

// Each look must be found by its key in its own folder: the slide note among the journal records,
// the sheet with the lock, and the nine pictures together.
TEST_F(JournalLooks, TheFoldersHoldTheirKeysInOrder)
{
    THolder<Core::CContainer> slide = Anims::JournalRecords::Create("journalslidenote");
    ASSERT_TRUE(slide);
    slide->Remove(false);
    THolder<Core::CContainer> sheet = Anims::AWD_NauticalLock::Create("it_boxsheet");
    ASSERT_TRUE(sheet);
    sheet->Remove(false);
    for (const char* key :
         {"j_wrench", "j_photo1", "j_note2", "j_note1", "j_medallion", "j_hz", "j_handprint", "j_case", "j_boxcode"}) {
        THolder<Core::CContainer> picture = Anims::JImages::Create(key);
        EXPECT_TRUE(picture) << key;
        // The expectation above does not stop the loop, so an absent picture must be skipped here
        // for the remaining keys to be tried.
        if (picture) picture->Remove(false);
    }
}

} // namespace
} // namespace journaltest
