// The catalogue's order is the order of the layout preview's list: registering the families in
// several units must keep it. New classes may come in anywhere; the known ones keep their order.
#include "anims/registry/AssetName.h"
#include "anims/registry/Catalogue.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> KnownOrder()
{
    std::ifstream in(QUENLITH_SOURCE_DIR "/tests/builder/data/CatalogueOrder.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

TEST(CatalogueOrder, KnownClassesKeepTheirOrder)
{
    const std::vector<std::string> known = KnownOrder();
    ASSERT_EQ(known.size(), 366u);
    std::vector<std::string> seen;
    for (const auto& entry : Anims::Catalogue()) {
        std::string name = Anims::NarrowAssetName(entry.className);
        if (std::find(known.begin(), known.end(), name) != known.end()) seen.push_back(std::move(name));
    }
    EXPECT_EQ(seen, known);
}

} // namespace
