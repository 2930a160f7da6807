// Every close-up inset against what it must hold: its steps, its children in order with their
// layers and the placements that matter (hit areas, anchors, texts, frames), its holders and its
// map keys; built at once, by the child factory and stepwise through the warm-up queue.
#include "InsetFixture.h"
#include "families/insets/Insets.h"
#include "support/GeneratedConformance.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace insetlooks {
namespace {

using Core::THolder;
using Values = std::array<std::optional<float>, 6>;

// One child as the inset's description gives it: name, relative layer, and where it is telling,
// x, y, then width and height (a placeholder's or clip's pixels, an object's scale) and the angle.
struct Child {
    const wchar_t* name;
    std::int32_t layer;
    // Left empty, the child is listed by name and layer only, without any numbers for where it
    // lies.
    std::optional<std::array<float, 5>> at = {};
};
// The defaults are expectations too: P(2, 1) asks for a width and height of 1 and an angle of 0,
// not for any value. Give all five where the size or angle differs.
constexpr std::array<float, 5> P(float x, float y, float w = 1, float h = 1, float angle = 0)
{
    return {x, y, w, h, angle};
}

// The children stand in build order. The keys stand in the order in which the inset's map is
// walked, and ContractProblems compares them as a sequence, so swapping two keys fails even if the
// set is the same.
struct InsetCase {
    const wchar_t* asset;
    std::vector<Child> children;
    std::vector<std::string> keys;
};

const wchar_t* const kFrame = L"Frame";

// The table is built on the first call and stays unchanged afterwards, so the references that
// CaseOf hands out remain valid.
const std::vector<InsetCase>& Cases()
{
    // The frame's place in the list differs between insets: first in insetWoodenPanel, last in
    // insetTrunk, and before the flame in insetLargeCandle. A name of its own does not put a child
    // in the map either: insetWoodenPanel1 has named children and no keys, and insetLargeCandle
    // maps only it_key and fair. Copy both lists from the inset itself and do not derive one from
    // the other.
    static const std::vector<InsetCase> cases = {
        {L"insetWoodenPanel1",
         {{kFrame, 10, P(2, 1)},
          {L"woodenpanel2", 7},
          {L"blueprints2", 8},
          {L"light", 10},
          {L"KorvaneToPellmor", 10, P(113, -86, 1.56646f, 1.40535f, -0.0455703f)},
          {L"BathSteam", 0, P(0, 0)},
          {L"tempComponent6", 11, P(3, -2, 516, 424)},
          {L"tempComponent7", 13, P(0, 0, 3000, 3000)}},
         {}},
        {L"insetWoodenPanel",
         {{kFrame, 12, P(2, 1)},
          {L"tempComponent1", 0},
          {L"woodenpanel", 2},
          {L"panelopened", 2},
          {L"blueprints", 4},
          {L"blueprints_shadow", 3},
          {L"tempComponent6", 5}},
         {"woodenpanel", "panelopened", "blueprints", "blueprints_shadow"}},
        {L"insetWhiskeyBox",
         {{L"tempComponent0", 0, P(-11, -9, 424, 276)},
          {L"i_flash_cards", 0, P(-23, -4, 64, 64)},
          {L"i_whiskey", 0, P(-29, 9, 168, 64)},
          {kFrame, 0, P(0, 0)}},
         {"i_flash_cards", "i_whiskey"}},
        {L"insetWardrobe",
         {{kFrame, 10, P(0, 0)},
          {L"tempComponent1", 0},
          {L"paper1", 1},
          {L"tempComponent3", 2},
          {L"paper2", 3},
          {L"paper3", 4},
          {L"paper4", 5},
          {L"paper5", 6},
          {L"paper6", 7},
          {L"paper7", 8},
          {L"paper8", 9}},
         {"paper1", "paper2", "paper3", "paper4", "paper5", "paper6", "paper7", "paper8"}},
        {L"insetVerandahLetter",
         {{L"back", 0}, {L"tempComponent1", 2, P(-5, 9, 1, 1, -0.269117f)}, {kFrame, 0, P(0, 0)}},
         {"back"}},
        {L"insetTrunk",
         {{L"tempComponent0", 0}, {L"portmone", 1}, {L"top", 2}, {L"lock", 3}, {kFrame, 10, P(0, 0)}},
         {"portmone", "top", "lock"}},
        {L"insetThirdDrawer",
         {{L"back", 0},
          {L"i_tweezers_shadow", 0},
          {L"i_tweezers", 2},
          {L"i_knife_shadow", 0},
          {L"i_knife", 4},
          {L"apple", 5},
          {L"box", 6},
          {kFrame, 0, P(0, 0)}},
         {"i_tweezers_shadow", "i_tweezers", "i_knife_shadow", "i_knife"}},
        {L"insetSecondDrawer",
         {{L"tempComponent0", 0},
          {L"i_binocular_case_shadow", 1},
          {L"i_binocular_case", 2},
          {L"i_lemon", 4},
          {L"i_lemon_shadow", 3},
          {kFrame, 0, P(0, 0)}},
         {"i_binocular_case_shadow", "i_binocular_case", "i_lemon", "i_lemon_shadow"}},
        {L"insetPiano",
         {{L"piano_lid", 0, P(0, 9, 344, 254)},
          {L"piano_lock", 1, P(22, 21, 64, 64)},
          {L"tempComponent2", 2, P(0, -80)},
          {L"tempComponent3", 2, P(22, 21)},
          {kFrame, 0, P(0, 0)}},
         {"piano_lid", "piano_lock"}},
        {L"insetNoteOnTable",
         {{kFrame, 5, P(0, 0)},
          {L"tempComponent1", 0},
          {L"it_noteontable", 0},
          {L"NoteText", 0, P(-11, 3, 1, 1, -0.101452f)}},
         {"it_noteontable", "NoteText"}},
        {L"insetMedallion",
         {{kFrame, 5, P(0, 0)},
          {L"tempComponent1", 0},
          {L"whale", 1},
          {L"cut_whale", 2},
          {L"noteandmedallion", 3},
          {L"medallion2", 3},
          {L"whale_note2", 4},
          {L"notetext", 5, P(13, 19, 1, 1, 0.374265f)}},
         {"whale", "cut_whale", "noteandmedallion", "medallion2", "whale_note2", "notetext"}},
        {L"insetLetterFromGML", {{kFrame, 2, P(0, 0)}, {L"back", 0}, {L"tempComponent2", 1, P(2, 36)}}, {"back"}},
        {L"insetLastJournalsPage",
         {{kFrame, 5, P(0, 0)},
          {L"tempComponent1", 0},
          {L"it_lastjournalspage", 1},
          {L"NoteText", 2, P(15, 36, 1, 1, 0.0174533f)}},
         {"it_lastjournalspage", "NoteText"}},
        {L"insetLargeCandle",
         {{L"tempComponent0", 0},
          {L"it_key", 1},
          {L"tempComponent2", 3},
          {L"tempComponent3", 5},
          {L"lightdetails", 4, P(1, 0)},
          {L"candleaura", 2, P(69, -50)},
          {L"fair", 0, P(123, -149, 1.0625f, 1.875f)},
          {kFrame, 10, P(0, 0)},
          {L"Candle_Fire", 4, P(121, -135)}},
         {"it_key", "fair"}},
        {L"insetFourthDrawer", {{kFrame, 1, P(0, 0)}, {L"back", 0}}, {"back"}},
        {L"insetFountain",
         {{kFrame, 5, P(0, 0)}, {L"i_valve_handle", 1}, {L"tempComponent2", 0}, {L"fountainlight", 0, P(0, 0)}},
         {"i_valve_handle"}},
        {L"insetFloorGrate",
         {{kFrame, 10, P(0, 0)},
          {L"wrench", 1},
          {L"grates", 2},
          {L"REC_GrateLamp", 3, P(-177, 79)},
          {L"handle", 3, P(158, 152)},
          {L"tempComponent5", 0},
          {L"tempComponent6", 2}},
         {"wrench", "grates", "handle"}},
        {L"insetFirePlace",
         {{L"back", 0},
          {L"grate_close", 1},
          {L"logs", 2},
          {L"paper", 3},
          {L"grate_open", 4},
          {L"light_details", 5, P(1, 1)},
          {L"background_fire", 6},
          {L"shadow", 8, P(-69, 182)},
          {L"grate_fire", 9, P(-7, -5)},
          {L"LogPlace", 0, P(-13, 49, 4.84375f, 3.375f, 0.219343f)},
          {L"PaperPlace", 0, P(-13, 49, 4.84375f, 3.375f, 0.219343f)},
          {L"Fire", 8, P(17, 70)},
          {kFrame, 10, P(0, 0)}},
         {"back", "grate_close", "logs", "paper", "grate_open", "background_fire", "shadow", "grate_fire", "LogPlace",
          "PaperPlace", "Fire"}},
        {L"insetCaptainPhoto",
         {{L"tempComponent0", 0, P(56, 67, 424, 278)},
          {L"it_captainphoto", 0, P(55, 68, 352, 238)},
          {kFrame, 0, P(0, 0)}},
         {"it_captainphoto"}},
        {L"insetBusWheel",
         {{kFrame, 3, P(0, 0)}, {L"tempComponent1", 0}, {L"i_lock_close", 1}, {L"i_lock_open", 2}},
         {"i_lock_close", "i_lock_open"}},
        {L"insetBlueprints2",
         {{L"tempComponent0", 0, P(-1, 2, 386, 196)}, {L"it_blueprints", 0, P(-15, 4, 204, 152)}, {kFrame, 0, P(0, 0)}},
         {"it_blueprints"}},
        {L"insetBlueprints",
         {{L"tempComponent0", 0, P(-1, 2, 386, 196)}, {L"it_blueprints", 0, P(-15, 4, 204, 152)}, {kFrame, 0, P(0, 0)}},
         {"it_blueprints"}},
        {L"insetBarrels", {{L"tempComponent0", 0}, {L"coin_1", 1}, {kFrame, 0, P(0, 0)}}, {"coin_1"}},
        {L"insetAttache",
         {{kFrame, 5, P(0, 0)},
          {L"tempComponent1", 0},
          {L"journal_shadow", 1},
          {L"journal_in_attache", 2},
          {L"overlay", 3}},
         {"journal_shadow", "journal_in_attache", "overlay"}},
    };
    return cases;
}

const InsetCase& CaseOf(std::wstring_view asset)
{
    // The view compares text, not addresses, so a class and the table may hold separate copies of
    // the same name.
    for (const InsetCase& c : Cases())
        if (c.asset == asset) return c;
    // Being static, this stand-by case can be returned by reference. Check recognises it by its
    // missing name and reports the class instead of comparing it with an empty inset.
    static const InsetCase none{L"", {}, {}};
    return none;
}

// The search may only match at position 0, so this asks whether the name begins with the prefix
// and does not scan the rest.
bool IsTemp(const std::wstring& name) { return name.rfind(L"tempComponent", 0) == 0; }

// Turns one row of the table into what CheckGenerated compares. One build step is expected per
// child, and each child not named tempComponent must also be kept under its name. For insetTrunk
// that makes five steps and five spots but four kept names, as tempComponent0 appears among the
// spots only.
template <class T>
testsupport::GeneratedExpectation<T> ExpectationOf(const InsetCase& c)
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = c.asset;
    e.buildSteps = static_cast<std::int32_t>(c.children.size());
    for (const Child& child : c.children) {
        if (!IsTemp(child.name)) e.kept.push_back(child.name);
        // Made anew for each child, so a child without a placement gets six empty values and none
        // left over from the child before.
        Values values;
        if (child.at) {
            // A placement has five numbers and Values has room for six, so the last one stays
            // empty here.
            for (int i = 0; i < 5; ++i)
                values[i] = (*child.at)[i];
        }
        e.spots.push_back({child.name, values, child.layer});
    }
    // The outer list has a single entry, because an inset has one map. An inset without keys still
    // passes one empty list, which asks for an empty map and not for no check.
    e.maps = std::vector<std::vector<std::string>>{c.keys};
    e.accessors = {
        {"GetFrame",
         [](T& inset) {
             THolder<Core::CComponent> out;
             return inset.GetFrame(out);
         },
         kFrame},
        {"GetHelper",
         [](T& inset) {
             THolder<Core::CComponent> out;
             return inset.GetHelper(out);
         },
         L""},
    };
    e.noTimeline = true;
    return e;
}

// What scene play relies on: the children in order, the frame, no helper, the map's keys.
template <class T>
std::vector<std::string> ContractProblems(const InsetCase& c)
{
    std::vector<std::string> problems;
    THolder<T> inset = T::Create();
    // The calls below go through the base class, so they test what a caller holding any inset as a
    // CInsetAnim would get.
    ISpy::CInsetAnim& base = *inset;
    if (inset->GetChildCount() != c.children.size()) problems.push_back("child count");
    // The loop stops at the shorter of the two lists, so a wrong number of children is reported as
    // a problem and does not read past the end.
    for (std::size_t i = 0; i < c.children.size() && i < inset->GetChildCount(); ++i)
        if (inset->GetChildren()[i]->GetName() != c.children[i].name) problems.push_back("child " + std::to_string(i));
    THolder<Core::CComponent> frame;
    base.GetFrame(frame);
    // The type is checked as well as the presence: an empty holder or a component of another class
    // both count as a problem.
    if (!Core::DynamicCast<Anims::CFrame>(frame)) problems.push_back("the frame is no CFrame");
    THolder<Core::CComponent> helper;
    // None of the insets in the table may hand out a helper, so getting one at all is a problem.
    if (base.GetHelper(helper)) problems.push_back("a helper");
    std::vector<std::string> keys;
    for (const auto& [key, child] : base.GetNamedChildren()) {
        keys.push_back(key);
        // The child is tested before its name is read, so an empty entry is reported and not
        // followed. Keys are narrow and names wide, hence the conversion before the two are
        // compared.
        if (!child || Narrow(child->GetName()) != key) problems.push_back("key " + key + " is not its child's name");
        // The frame has its own getter and the tempComponent parts are not meant to be looked up,
        // so neither belongs in the map even if the table's keys listed them.
        if (key == "Frame" || key.rfind("tempComponent", 0) == 0) problems.push_back("map holds " + key);
    }
    if (keys != c.keys) problems.push_back("map keys differ");
    inset->Remove(false);
    return problems;
}

template <class T>
std::vector<std::string> Check()
{
    const InsetCase& c = CaseOf(T::AssetName());
    // Returns at once, because comparing with the empty case would only add a string of misleading
    // problems to the real one.
    if (!c.asset[0]) return {"no case for the class"};
    // Both checks run even if the first finds something, so one test run lists all the problems of
    // a class together.
    std::vector<std::string> problems = testsupport::CheckGenerated(ExpectationOf<T>(c));
    for (std::string& p : ContractProblems<T>(c))
        problems.push_back(std::move(p));
    return problems;
}

class CatalogueTest : public InsetTest {};

// The class list calls this once per class. The dots take whatever further columns a row has, as
// only the name is used. It counts into a local called checked, which the calling test has to
// declare. The braces end the trace with each class, so a failure names only its own.
#define QUENLITH_CHECK_INSET(Name, ...) \
    { \
        SCOPED_TRACE(#Name); \
        ++checked; \
        EXPECT_EQ(Joined(Check<Anims::Name>()), ""); \
    }

TEST_F(CatalogueTest, EveryInsetHoldsItsChildrenNamesAndKeys)
{
    int checked = 0;
    QUENLITH_INSET_CLASSES(QUENLITH_CHECK_INSET)
    EXPECT_EQ(checked, 24);
    // Together with the count above, this catches a row left behind: every class must find a row,
    // so with 24 of each, and a different asset name per class, no row stays unused.
    EXPECT_EQ(Cases().size(), 24u);
}

// Frames differ from insets: only the close button is kept by name, the getter under test is the
// one for that button, and no map is described. The step count is passed in and not taken from the
// list.
template <class T>
std::vector<std::string> CheckFrame(std::int32_t steps, std::vector<Child> children)
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = steps;
    e.kept = {L"InsetCloseBtn"};
    for (const Child& child : children) {
        Values values;
        if (child.at) {
            for (int i = 0; i < 5; ++i)
                values[i] = (*child.at)[i];
        }
        e.spots.push_back({child.name, values, child.layer});
    }
    e.accessors = {{"GetCloseButton",
                    [](T& frame) {
                        // The getter fills a button holder, while the check expects a plain
                        // component, so the result is converted on return.
                        THolder<Core::UI::CButton> out;
                        return THolder<Core::CComponent>(frame.GetCloseButton(out));
                    },
                    L"InsetCloseBtn"}};
    e.noTimeline = true;
    return testsupport::CheckGenerated(e);
}

TEST_F(CatalogueTest, FramesHoldTheirPictureAndCloseButton)
{
    // The two frames build their parts in opposite order, and the big one puts its button on layer
    // 1 where the small one uses 0. The button stays near a corner in both: 268 against half the
    // width of 560, which is 280, and 341 against 354.
    EXPECT_EQ(Joined(CheckFrame<Anims::CFrame>(
                  2, {{L"tempComponent0", 0, P(0, 0, 560, 472)}, {L"InsetCloseBtn", 0, P(268, -225)}})),
              "");
    EXPECT_EQ(Joined(CheckFrame<Anims::CFrameBig>(
                  2, {{L"InsetCloseBtn", 1, P(341, -254)}, {L"tempComponent1", 0, P(0, 0, 708, 534)}})),
              "");
}

} // namespace
} // namespace insetlooks
