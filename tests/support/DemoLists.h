#pragma once
// The move and click lists beside the demo game data (tools/content/demo/<name>): their numbers in order,
// comment lines left out.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::int32_t> DemoList(const std::string& name)
{
    std::ifstream file(std::string(QUENLITH_SOURCE_DIR "/tools/content/demo/") + name);
    std::vector<std::int32_t> numbers;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        for (std::int32_t n; row >> n;)
            numbers.push_back(n);
    }
    return numbers;
}

} // namespace testsupport
