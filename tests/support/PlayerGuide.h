#pragma once
// What the README and the player's guide beside it (docs/) tell a player, for the tests that hold
// the game to its words: one puzzle's or screen's section, or all of it.
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

inline std::string SlurpSourceFile(const std::string& relative)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The README and every page of the guide and the developer notes, one after the other.
inline std::string PlayerDocs()
{
    std::string all;
    for (const char* page :
         {"README.md", "docs/guide.md", "docs/walkthrough.md", "docs/puzzles.md", "docs/developing.md"})
        all += SlurpSourceFile(page) + "\n";
    return all;
}

// The guide's section under the heading "## <heading>" (to the next heading of that level or
// above), or empty when no page has it.
inline std::string GuideSection(const std::string& heading)
{
    for (const char* page : {"docs/guide.md", "docs/walkthrough.md", "docs/puzzles.md"}) {
        const std::string text = "\n" + SlurpSourceFile(page);
        const std::string mark = "\n## " + heading + "\n";
        const auto at = text.find(mark);
        if (at == std::string::npos) continue;
        const auto end = text.find("\n## ", at + mark.size());
        return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    return std::string();
}

// The text with every run of spaces and line breaks made one space, so a phrase reads the same
// wherever the page wraps it.
inline std::string Unwrapped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

} // namespace testsupport
