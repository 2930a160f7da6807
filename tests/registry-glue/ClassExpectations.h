#pragma once
// What the creation glue promises for each generated class, written from the statements about the
// glue (bases, routes, step counts, holder members, lists, maps and accessors), not from the
// classes' own rows.
#include <string_view>
#include <vector>

namespace glue {

enum class Route {
    Factory,      // Create builds it at once
    ChildFactory, // CreateChild(stepwise), called by a parent's builder
    Layout,       // a screen layout built by its own plain constructor
};

// A child list or a named-child map, by the names of the children it holds, in order.
struct Group {
    std::string_view name{};
    std::vector<std::wstring_view> entries{};
    bool exact = true; // false: the builder decides the entries
};

// An accessor by its glossary owner and name: it returns the child named `child` (counted once
// more; none: an empty holder) or, for a list or map accessor, the group named `group` itself.
struct Accessor {
    std::string_view owner{};
    std::string_view name{};
    std::wstring_view child{};
    std::string_view group{};
};

struct ClassExpectation {
    std::string_view cls{};  // the class name in namespace Anims
    std::string_view base{}; // the base it derives from
    Route route = Route::Factory;
    int steps = -1;                           // build steps of its stepwise constructor; -1: it has none
    std::vector<std::wstring_view> members{}; // holder members in declaration order, by child name
    int memberCount = -1;                     // when only their number is known
    std::vector<Group> lists{};
    std::vector<Group> maps{};
    std::vector<Accessor> accessors{};
    std::vector<std::wstring_view> heldNotFiled{}; // kept by an inset but not in its named-child map

    int MemberCount() const { return memberCount >= 0 ? memberCount : static_cast<int>(members.size()); }
};

const std::vector<ClassExpectation>& ClassExpectations();
// The table's rows in four parts (ClassExpectations1.cpp .. 4.cpp), which ClassExpectations() joins.
std::vector<ClassExpectation> ClassExpectationRows1();
std::vector<ClassExpectation> ClassExpectationRows2();
std::vector<ClassExpectation> ClassExpectationRows3();
std::vector<ClassExpectation> ClassExpectationRows4();
const ClassExpectation* FindExpectation(std::string_view cls);

} // namespace glue
