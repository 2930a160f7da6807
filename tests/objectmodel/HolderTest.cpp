#include "core2/Holder.h"
#include <gtest/gtest.h>

namespace {

struct Probe : Core::CRefCount {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Holder, SelfAssignmentKeepsTheOnlyCount)
{
    int deaths = 0;
    Core::THolder<Probe> h(new Probe(&deaths));
    auto& alias = h;
    h = alias;
    EXPECT_EQ(h->GetRefCount(), 1);
    EXPECT_EQ(deaths, 0);
    h = nullptr;
    EXPECT_EQ(deaths, 1);
}

} // namespace
