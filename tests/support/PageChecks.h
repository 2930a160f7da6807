#pragma once
// What a comic page's glue promises (asset name, build steps, kept roles, timeline length), checked
// through the page's catalogue entry.
#include "support/GeneratedConformance.h"
#include <cstdint>
#include <functional>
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

struct PageRow {
    const char* name;
    std::function<std::vector<std::string>()> check;
};

// One row per page class: its asset name is the class name without the leading C.
#define QUENLITH_PAGE_ROW(Cls, steps, length, ...) \
    ::cutscenetest::PageRow \
    { \
#Cls, [] {                                                                                 \
        return ::cutscenetest::CheckPage<Cls>({std::wstring(L"" #Cls).substr(1), steps, {__VA_ARGS__}, length});       \
    } \
    }

// Every problem of every row, as "<class>: <problem>".
template <std::size_t N>
std::vector<std::string> PageRowProblems(const PageRow (&rows)[N])
{
    std::vector<std::string> problems;
    for (const PageRow& row : rows)
        for (const std::string& problem : row.check())
            problems.push_back(std::string(row.name) + ": " + problem);
    return problems;
}

} // namespace cutscenetest
