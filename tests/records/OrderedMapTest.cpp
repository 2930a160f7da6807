/*
 * Pins down the behaviour of the ordered and keyed maps that the records rely on. Iteration
 * follows first insertion, a reference to an entry outlives later inserts and the erasure of
 * another key, and copies and equality go by content. A keyed map also writes its key into a field
 * of the entry itself. Keys flattens a map into its iteration order so that the order can be
 * asserted.
 */
#include "core2/KeyedMap.h"
#include "core2/OrderedMap.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Keys(const Core::TOrderedMap<std::string, int>& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

TEST(OrderedMap, IteratesInInsertionOrderAndKeepsReferences)
{
    Core::TOrderedMap<std::string, int> map;
    int& first = map["zeta"];
    first = 1;
    for (int i = 0; i < 100; ++i)
        map["k" + std::to_string(i)] = i;
    map["alpha"] = 2;
    map["zeta"] = 3; // an existing key keeps its place
    EXPECT_EQ(first, 3);
    EXPECT_EQ(Keys(map).front(), "zeta");
    EXPECT_EQ(Keys(map).back(), "alpha");

    // zeta, k0 to k99 and alpha make 102 entries, so one erasure leaves 101. Looking up k6, the
    // next entry, shows that removal did not upset the lookup of its neighbours.
    map.erase("k5");
    EXPECT_EQ(map.size(), 101u);
    EXPECT_FALSE(map.contains("k5"));
    EXPECT_EQ(map.at("k6"), 6);
    EXPECT_EQ(&first, &map.at("zeta"));
}

TEST(OrderedMap, CopiesAreIndependentAndEqualityIgnoresOrder)
{
    Core::TOrderedMap<std::string, int> a{{"x", 1}, {"y", 2}};
    Core::TOrderedMap<std::string, int> b = a;
    b["x"] = 5;
    EXPECT_EQ(a.at("x"), 1);
    Core::TOrderedMap<std::string, int> c{{"y", 2}, {"x", 1}};
    EXPECT_TRUE(a == c);
    EXPECT_FALSE(a == b);
}

struct Named {
    std::string name;
    int value = 0;
};

TEST(KeyedMap, EveryWayInSetsTheKeyField)
{
    Core::TKeyedMap<Named, &Named::name> map;
    map["a"].value = 1;
    Core::InsertKeyed(map, "b").value = 2;
    // The entry arrives with a different name, so the loop below passes only if the key replaces
    // it.
    map.insert_or_assign("c", Named{"wrong", 3});
    // Store is given no key, so the entry's own name, d, becomes the key.
    map.Store(Named{"d", 4});
    for (const auto& [key, value] : map)
        EXPECT_EQ(key, value.name);
    EXPECT_EQ(map.size(), 4u);
}

} // namespace

namespace {

TEST(OrderedMap, AtOfAMissingKeyThrows)
{
    Core::TOrderedMap<std::string, int> map{{"x", 1}};
    // The const reference selects the const overload of at, which must throw just like the other
    // one.
    const auto& constMap = map;
    EXPECT_EQ(constMap.at("x"), 1);
    EXPECT_THROW(map.at("y"), std::out_of_range);
    EXPECT_THROW(constMap.at("y"), std::out_of_range);
    EXPECT_FALSE(map.contains("y"));
}

} // namespace
