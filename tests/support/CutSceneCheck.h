#pragma once
// A generated cut scene against its comics: asset name, one build step per comic, each comic kept
// under its name, hidden at the origin on its layer, and the comics map in play order.
#include "support/GeneratedConformance.h"
#include <cstdint>
#include <string>
#include <vector>

namespace cutscenetest {

struct ComicFacts {
    std::string name;
    std::int32_t layer;
};

template <class T>
std::vector<std::string> CheckCutScene(const std::wstring& asset, const std::vector<ComicFacts>& comics)
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = asset;
    e.buildSteps = static_cast<std::int32_t>(comics.size());
    std::vector<std::string> order;
    for (const ComicFacts& c : comics) {
        order.push_back(c.name);
        e.kept.push_back(std::wstring(c.name.begin(), c.name.end()));
        e.spots.push_back({e.kept.back(), {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f}, c.layer});
    }
    e.maps = std::vector<std::vector<std::string>>{order};
    return testsupport::CheckGenerated(e);
}

} // namespace cutscenetest
