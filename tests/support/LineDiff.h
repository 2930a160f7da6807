#pragma once
// Two texts of one line per fact (stored boards, say) told apart line by line, for a failure
// message.
#include <set>
#include <sstream>
#include <string>

namespace testsupport {

// The lines of the first text that the second lacks ("-") and the reverse ("+").
inline std::string LineDiff(const std::string& a, const std::string& b)
{
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> set;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            set.insert(line);
        return set;
    };
    const auto left = lines(a), right = lines(b);
    std::string out;
    for (const std::string& line : left)
        if (!right.contains(line)) out += "- " + line + "\n";
    for (const std::string& line : right)
        if (!left.contains(line)) out += "+ " + line + "\n";
    return out;
}

} // namespace testsupport
