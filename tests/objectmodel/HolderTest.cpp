/*
 * Checks THolder together with the count that CRefCount keeps inside the object: when it rises,
 * when the last release deletes, and that casts and base conversions share it. The probe types add
 * to an int owned by the test when they are destroyed, so a deletion is read from deaths without
 * touching the dead object. That int has to outlive the holders, so it is declared before them.
 */
#include "core2/Holder.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct CountedProbe : Core::CRefCount {
    explicit CountedProbe(int* deaths) : deaths(deaths) {}
    ~CountedProbe() override { ++*deaths; }
    int* deaths;
    Core::THolder<CountedProbe> next;
};

struct Other : Core::CRefCount {};

// A class whose counted base does not start at the object's address.
struct Unique {
    virtual ~Unique() = default;
    // A count written through an unadjusted pointer could land here, so the 42 must survive the
    // counting.
    long long id = 42;
};
struct LaterBase : Unique, Core::CRefCount {
    explicit LaterBase(int* deaths) : deaths(deaths) {}
    ~LaterBase() override { ++*deaths; }
    int* deaths;
};

// Counted through a virtual base, as the updateable interfaces are.
struct Updateable : virtual Core::CRefCount {};
// A static_cast cannot go down from a virtual base, so getting from CRefCount back to this type
// needs a checked cast.
struct Animator : Updateable {
    explicit Animator(int* deaths) : deaths(deaths) {}
    ~Animator() override { ++*deaths; }
    int* deaths;
};

struct Throws : Core::CRefCount {
    Throws() { throw std::runtime_error("no"); }
};

TEST(Holder, SelfAssignmentKeepsTheOnlyCount)
{
    int deaths = 0;
    Core::THolder<CountedProbe> h(new CountedProbe(&deaths));
    auto& alias = h;
    // Releasing before counting would take the count from 1 to 0 and delete the very object being
    // assigned.
    h = alias;
    EXPECT_EQ(h->GetRefCount(), 1);
    EXPECT_EQ(deaths, 0);
    h = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(Holder, AssignmentCountsTheNewObjectBeforeReleasingTheOld)
{
    int deaths = 0;
    Core::THolder<CountedProbe> a(new CountedProbe(&deaths));
    a->next = Core::THolder<CountedProbe>(new CountedProbe(&deaths));
    CountedProbe* second = a->next.Get();
    ASSERT_EQ(second->GetRefCount(), 1);

    // The second object's count goes from 1 to 2, then the first dies and its next gives one back,
    // leaving 1. In the other order the first's death would delete the second before a could take
    // it.
    a = a->next; // a's object held the only count of the new one
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a.Get(), second);
    EXPECT_EQ(second->GetRefCount(), 1);
    a.Reset();
    EXPECT_EQ(deaths, 2);
}

TEST(Holder, ReleaseDeletesExactlyAtZero)
{
    int deaths = 0;
    auto* p = new CountedProbe(&deaths);
    // A new object starts at 0, so the first AddRef gives 1. After the Release that returns 0, p
    // dangles.
    EXPECT_EQ(p->AddRef(), 1);
    EXPECT_EQ(p->AddRef(), 2);
    EXPECT_EQ(p->Release(), 1);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(p->Release(), 0);
    EXPECT_EQ(deaths, 1);
}

TEST(Holder, ObjectWithoutHolderIsNeverDeleted)
{
    int deaths = 0;
    {
        // No holder may be made on this object: its last release would call delete on a stack
        // variable.
        CountedProbe embedded(&deaths);
        EXPECT_EQ(embedded.GetRefCount(), 0);
    }
    EXPECT_EQ(deaths, 1); // only its owner's scope ended it
}

TEST(Holder, NullHolderIsLegalEverywhere)
{
    Core::THolder<CountedProbe> a;
    Core::THolder<CountedProbe> b(a);
    a = b;
    a = nullptr;
    EXPECT_FALSE(a);
    EXPECT_TRUE(a.IsNull());
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(Core::DynamicCast<Other>(a));
}

template <class T>
class CountedBaseLayout : public ::testing::Test {};
using Layouts = ::testing::Types<LaterBase, Animator>;
TYPED_TEST_SUITE(CountedBaseLayout, Layouts);

TYPED_TEST(CountedBaseLayout, SharesOneCountWithTheBaseHolder)
{
    int deaths = 0;
    Core::THolder<TypeParam> derived(new TypeParam(&deaths));
    Core::CRefCount* base = derived.Get();
    EXPECT_EQ(base->GetRefCount(), 1);
    {
        Core::THolder<Core::CRefCount> asBase = derived;
        EXPECT_EQ(static_cast<void*>(asBase.Get()), static_cast<void*>(base));
        EXPECT_EQ(base->GetRefCount(), 2);
        // This is the third holder; both inner ones go at the end of the scope, taking the count
        // from 3 back to 1.
        Core::THolder<TypeParam> back = Core::DynamicCast<TypeParam>(asBase);
        EXPECT_EQ(back.Get(), derived.Get());
        EXPECT_EQ(base->GetRefCount(), 3);
    }
    EXPECT_EQ(base->GetRefCount(), 1);
    derived = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(Holder, LaterBaseIsReachedByConversionNotByAddress)
{
    int deaths = 0;
    Core::THolder<LaterBase> h(new LaterBase(&deaths));
    Core::THolder<Core::CRefCount> base = h;
    EXPECT_NE(static_cast<void*>(base.Get()), static_cast<void*>(h.Get()));
    EXPECT_EQ(h->id, 42); // the first base is untouched by the counting
    EXPECT_EQ(base->GetRefCount(), 2);
}

TEST(Holder, FailedCheckedConversionIsNullAndLeavesTheCount)
{
    int deaths = 0;
    Core::THolder<Core::CRefCount> h(new CountedProbe(&deaths));
    Core::THolder<Other> other = Core::DynamicCast<Other>(h);
    EXPECT_FALSE(other);
    EXPECT_EQ(h->GetRefCount(), 1);
    Core::THolder<CountedProbe> probe = Core::DynamicCast<CountedProbe>(h);
    ASSERT_TRUE(probe);
    EXPECT_EQ(h->GetRefCount(), 2);
}

TEST(Holder, FactoryResultHasCountOne)
{
    int deaths = 0;
    Core::THolder<CountedProbe> first;
    Core::MakeInto(first, &deaths);
    EXPECT_EQ(first->GetRefCount(), 1);
    Core::THolder<CountedProbe> second = first;
    EXPECT_EQ(first->GetRefCount(), 2);
    Core::THolder<CountedProbe> out;
    EXPECT_EQ(&second.CopyTo(out), &out);
    EXPECT_EQ(first->GetRefCount(), 3);
    // Giving up two of the three holders leaves out as the sole owner, so deaths stays 0 until it
    // goes too.
    first = nullptr;
    second = nullptr;
    EXPECT_EQ(deaths, 0);
    out = nullptr;
    EXPECT_EQ(deaths, 1);

    auto made = Core::Make<CountedProbe>(&deaths);
    EXPECT_EQ(made->GetRefCount(), 1);
}

TEST(Holder, FactoryThatThrowsStoresNothing)
{
    Core::THolder<Throws> out;
    // When a constructor throws inside new, the language frees the memory. The holder must not be
    // filled before construction has succeeded, or it would point at freed memory.
    EXPECT_THROW(Core::MakeInto(out), std::runtime_error);
    EXPECT_FALSE(out); // and the sanitizer build sees no leak
}

TEST(Holder, EqualityComparesHeldPointers)
{
    int deaths = 0;
    Core::THolder<CountedProbe> a(new CountedProbe(&deaths));
    Core::THolder<CountedProbe> b = a;
    Core::THolder<Core::CRefCount> base = a;
    Core::THolder<CountedProbe> c(new CountedProbe(&deaths));
    EXPECT_TRUE(a == b);
    // Comparison has to work between different holder types and, further down, with a raw pointer.
    EXPECT_TRUE(base == a);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a == a.Get());
}

} // namespace
