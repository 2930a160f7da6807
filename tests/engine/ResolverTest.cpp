/*
 * Checks how content names turn into files under the content root: slashes of both kinds and any
 * letter case are accepted, and names that lead outside the root count as missing. SetUp builds a
 * small tree in a temporary folder and makes its root folder the content root, and the tests then
 * go through ReadContentFile, ResolveContentPath and Resource_Load.
 */
#include "EngineFixture.h"
#include "support/TempDir.h"

#include <cstring>

namespace {

class ResolverTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        dir.Write("root/Images/Rooms/Deck.png", "deck");
        dir.Write("root/fonts/Main.bin", "font");
        dir.Write("root/data/textlist.xml", "<x/>");
        // Lies beside the root, not in it, so names that climb out point at a file that does
        // exist.
        dir.Write("outside.txt", "root file");
        platform::SetContentRoot((dir.Path() / "root").string());
    }

    // The marker keeps a failed read apart from a file that is merely empty.
    std::string Read(const std::string& name)
    {
        std::vector<std::uint8_t> bytes;
        if (!platform::ReadContentFile(name, bytes)) return "<missing>";
        return std::string(bytes.begin(), bytes.end());
    }

    testsupport::TempDir dir;
};

TEST_F(ResolverTest, SeparatorsAndCaseAreForgiven)
{
    // Going up is allowed as long as the name stays inside: Images/Rooms/../../data climbs two
    // folders back to the root and then enters data. An empty name matches no file.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Images/Rooms/Deck.png", "deck"},
        {"Images\\Rooms\\Deck.png", "deck"},
        {".\\Images\\Rooms\\Deck.png", "deck"},
        {"./images/rooms/deck.PNG", "deck"},
        {"IMAGES\\rooms/DECK.png", "deck"},
        {"Fonts/main.bin", "font"},
        {"fonts//Main.bin", "font"},
        {"Data\\TextList.xml", "<x/>"},
        {"Images/Rooms/../../data/textlist.xml", "<x/>"},
        {"Images/Rooms/Missing.png", "<missing>"},
        {"", "<missing>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.name), c.expected) << c.name;
}

TEST_F(ResolverTest, NamesOutsideTheRootReadAsMissing)
{
    // The full path of a real file: it can read as missing only because it is refused, not because
    // nothing is there.
    const std::string absolute = (dir.Path() / "outside.txt").string();
    const char* names[] = {"../outside.txt", "..\\outside.txt", "Images/../../outside.txt", "./../outside.txt",
                           absolute.c_str(), "/etc/passwd",     "C:\\Windows\\win.ini",     "c:/outside.txt"};
    for (const char* name : names) {
        EXPECT_EQ(Read(name), "<missing>") << name;
        // Resolving must fail as well as reading, since callers may open the resolved path
        // themselves.
        EXPECT_FALSE(platform::ResolveContentPath(name).has_value()) << name;
    }
}

TEST_F(ResolverTest, ResolvedPathKeepsTheCaseOnDisk)
{
    auto path = platform::ResolveContentPath("images\\rooms\\deck.png");
    ASSERT_TRUE(path.has_value());
    // The result takes its spelling from the disk, which a file system that minds letter case
    // needs to open it.
    EXPECT_EQ(*path, (dir.Path() / "root" / "Images" / "Rooms" / "Deck.png").string());
}

TEST_F(ResolverTest, ResourceLoadGoesThroughTheResolver)
{
    std::uint32_t size = 0;
    void* block = engine->Resource_Load(".\\IMAGES\\Rooms\\deck.png", &size);
    ASSERT_NE(block, nullptr);
    // Four bytes, with no end mark counted, so the content is compared by length and not as a
    // string.
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(block, "deck", 4), 0);
    engine->Resource_Free(block);

    // A value other than zero shows that the failed load itself sets the size to 0.
    size = 7;
    EXPECT_EQ(engine->Resource_Load("Images/none.png", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(engine->Resource_Load("../outside.txt", &size), nullptr);
    EXPECT_EQ(engine->Resource_Load("data"), nullptr); // a folder is no file
}

} // namespace
