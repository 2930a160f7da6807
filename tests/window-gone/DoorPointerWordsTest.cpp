// Over a door that leads to another room the pointer keeps its plain shape: the help page's line
// beside its arrow, and the guide's pointer and help sections, must not promise an arrow of its own
// there.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadSource(const std::string& path)
{
    std::ifstream file(QUENLITH_SOURCE_DIR "/" + path);
    std::stringstream all;
    all << file.rdbuf();
    return all.str();
}

// From the first line holding `start` to the next heading (or the line's end for an XML row).
std::string Passage(const std::string& text, const std::string& start, const std::string& end)
{
    const auto at = text.find(start);
    if (at == std::string::npos) return {};
    return text.substr(at, text.find(end, at + start.size()) - at);
}

TEST(DoorPointerWords, TheDoorLinesSayThePointerStaysPlain)
{
    struct Case {
        const char* file;
        const char* start;
        const char* end;
    };
    const std::string ui = ReadSource("content/data/ui.xml"), guide = ReadSource("docs/guide.md");
    for (const Case& c : {Case{"content/data/ui.xml", "ID=\"UI.HelpIcon\"", "\n"},
                          Case{"docs/guide.md", "## Help\n", "\n## "}, Case{"docs/guide.md", "### Pointer\n", "\n#"}}) {
        const std::string passage = Passage(std::string(c.file).ends_with(".xml") ? ui : guide, c.start, c.end);
        SCOPED_TRACE(std::string(c.file) + ": " + passage);
        ASSERT_FALSE(passage.empty());
        EXPECT_NE(passage.find("oor"), std::string::npos) << "nothing says which thing leads on";
        EXPECT_NE(passage.find("plain"), std::string::npos) << "the pointer's look over a door is left to guess";
    }
}

} // namespace
