/*
 * Checks the expectation table itself, apart from the classes it describes. The tests walk the
 * joined rows and hold them against fixed totals, the glossary of accessor names and a handful of
 * facts worked out by hand, so a slip in the table shows up here before it is used to judge a
 * class. The last test stands apart: it needs no table and looks at a plain button's hit target.
 */
#include "ClassExpectations.h"
#include "anims/registry/AccessorNames.h"
#include "core2/UI/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using glue::ClassExpectation;
using glue::FindExpectation;

// Returns a pointer into `groups`, so it is valid only as long as that vector; null when no group
// has the name. The first match wins.
const glue::Group* GroupNamed(const std::vector<glue::Group>& groups, std::string_view name)
{
    for (const glue::Group& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

TEST(Expectations, EachClassOnce)
{
    std::set<std::string_view> seen;
    for (const ClassExpectation& e : glue::ClassExpectations())
        EXPECT_TRUE(seen.insert(e.cls).second) << e.cls;
}

TEST(Expectations, FamiliesHaveTheirNumberOfClasses)
{
    const std::map<std::string_view, int> expected = {
        {"CInventoryItem", 79}, {"CDlgCharacter", 19}, {"CMapButton", 29}, {"CInsetAnim", 30},
        {"CShipMapBase", 7},    {"CCutScene", 10},     {"CComix", 19},     {"CPlaceHolderAnimation", 3},
        {"CMagicParticle", 20}, {"CJournalPage", 2}};
    std::map<std::string_view, int> counted;
    // Bases outside `expected` are passed over, as `operator[]` would otherwise add them and upset
    // the comparison. A family without rows gets no entry at all, so it fails as missing rather
    // than as zero.
    for (const ClassExpectation& e : glue::ClassExpectations())
        if (expected.count(e.base)) ++counted[e.base];
    EXPECT_EQ(counted, expected);
    int stepwise = 0;
    // Both -1 (no stepwise constructor) and 0 stay out of the count.
    for (const ClassExpectation& e : glue::ClassExpectations())
        stepwise += e.steps > 0 ? 1 : 0;
    // The 61 stepwise constructors of the glue, the hand print's and the active hint's, and the 64 of
    // the 50 comic pages, the 12 boards, "CutScene0001" and "CutScene0606".
    EXPECT_EQ(stepwise, 127);
}

TEST(Expectations, AccessorsAreNamedAsTheirOwnersDeclareThem)
{
    for (const ClassExpectation& e : glue::ClassExpectations())
        for (const glue::Accessor& a : e.accessors) {
            const Anims::AccessorName* name = Anims::FindAccessorName(a.owner, a.name);
            // An unknown name ends the whole test here, since the next line reads through the
            // pointer.
            ASSERT_NE(name, nullptr) << e.cls << ": " << a.owner << "::" << a.name;
            // Holds both ways: a child accessor must name no group, and a list or map accessor
            // must name one.
            EXPECT_EQ(name->kind == Anims::AccessorKind::Child, a.group.empty()) << e.cls << ": " << a.name;
            if (!a.group.empty()) {
                EXPECT_TRUE(GroupNamed(e.lists, a.group) || GroupNamed(e.maps, a.group)) << e.cls << ": " << a.group;
            }
        }
}

TEST(Expectations, WorkedFactsOfTheGlue)
{
    const ClassExpectation* chapter0 = FindExpectation("Cchapter0");
    const ClassExpectation* chapter6 = FindExpectation("Cchapter6");
    ASSERT_TRUE(chapter0 && chapter6);
    EXPECT_EQ(GroupNamed(chapter0->maps, "RoomButtons")->entries, (std::vector<std::wstring_view>{L"ProfessorsRoom"}));
    const auto& rooms6 = GroupNamed(chapter6->maps, "RoomButtons")->entries;
    EXPECT_EQ(rooms6.size(), 10u);
    EXPECT_NE(std::find(rooms6.begin(), rooms6.end(), L"FirstClassBaggage6"), rooms6.end());
    EXPECT_EQ(std::find(rooms6.begin(), rooms6.end(), L"FirstClassBaggage"), rooms6.end());
    // `MemberCount()` gives `memberCount` if it was set, otherwise the length of `members`.
    EXPECT_EQ(FindExpectation("CinsetSafe")->MemberCount(), 14);
    EXPECT_EQ(FindExpectation("CTutBoxSmall")->steps, 10);
    EXPECT_EQ(FindExpectation("CTutBoxSmall")->MemberCount(), 9);
    EXPECT_EQ(FindExpectation("CButtonPlay")->steps, 3);
    EXPECT_TRUE(GroupNamed(FindExpectation("CComix21_outro")->maps, "Pages")->entries.empty());
    for (const char* scroll : {"CDialogScrollSmall", "CDialogScrollBig"}) {
        const auto& accessors = FindExpectation(scroll)->accessors;
        auto left = std::find_if(accessors.begin(), accessors.end(),
                                 [](const glue::Accessor& a) { return a.name == "GetLeftPos"; });
        // Must stop the test on a miss, because `left` is dereferenced next.
        ASSERT_NE(left, accessors.end());
        EXPECT_EQ(left->child, L"LeftPos") << scroll;
    }
    const auto& notFiled = FindExpectation("CinsetThirdDrawer")->heldNotFiled;
    EXPECT_EQ(notFiled, (std::vector<std::wstring_view>{L"back", L"apple", L"box"}));
}

TEST(Expectations, PlainButtonHitTestsItself)
{
    Core::THolder<Core::UI::CButton> button(new Core::UI::CButton);
    Core::THolder<Core::CComponent> target = button->GetHitTarget();
    EXPECT_EQ(target.Get(), static_cast<Core::CComponent*>(button.Get()));
}

} // namespace
