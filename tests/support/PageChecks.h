#pragma once
// What a comic page's glue promises (asset name, build steps, kept roles, timeline length), checked
// through the page's catalogue entry.
#include "support/GeneratedConformance.h"
#include <cstdint>
#include <string>
#include <vector>

namespace cutscenetest {

struct PageFacts {
    std::wstring asset;
    std::int32_t steps;
    std::vector<std::wstring> kept;
    float length;
};

template <class T>
std::vector<std::string> CheckPage(const PageFacts& f)
{
    testsupport::SubjectExpectation e{};
    e.assetName = f.asset;
    e.buildSteps = f.steps;
    e.kept = f.kept;
    e.maps = std::vector<std::vector<std::string>>{};
    e.tail = testsupport::ExpectedTimeline{f.length, 1.0f, 0.0f, f.length, 0, false};
    return testsupport::CheckCataloguedGenerated<T>(e);
}

} // namespace cutscenetest
