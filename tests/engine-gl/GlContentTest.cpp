/*
 * Loads a picture and writes a log through the engine, using files in the fixture's own folder.
 * The PNG is written to disk first, then opened by a differently spelled path, locked and compared
 * pixel by pixel. The log is read back as a plain file and compared as a whole.
 */
#include "support/GlFixture.h"

#include "support/TempDir.h"
#include "platform/ContentResolver.h"
#include "platform/ImageCodec.h"

#include <fstream>
#include <sstream>

namespace enginegl {
namespace {

class GlContentTest : public GlEngineInContentDirTest {};

TEST_F(GlContentTest, PngLoadsThroughTheResolverWithItsOwnSizeAndPixels)
{
    const std::vector<std::uint32_t> pixels = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0xFF123456, 0x40ABCDEF};
    std::filesystem::create_directories(dir.Path() / "Images");
    ASSERT_TRUE(platform::WritePng((dir.Path() / "Images" / "Pic.png").string(), 3, 2, pixels.data()));

    // The file is stored as Images/Pic.png, so the lookup has to accept backslashes, a leading dot
    // and different letter case.
    const HTEXTURE tex = engine->Texture_Load(".\\images\\pic.png");
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 3);
    EXPECT_EQ(engine->Texture_GetHeight(tex), 2);
    const std::uint32_t* p = engine->Texture_Lock(tex);
    ASSERT_NE(p, nullptr);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] >> 24) { // fully transparent pixels may keep any colour
            EXPECT_EQ(p[i], pixels[i]) << i;
        }
    }
    engine->Texture_Unlock(tex);

    EXPECT_EQ(engine->Texture_Load("images/missing.png"), 0u);
    // Starting at 7 shows that a failed load sets the size itself.
    std::uint32_t size = 7;
    EXPECT_EQ(engine->Resource_Load("images/missing.png", &size), nullptr);
    EXPECT_EQ(size, 0u);
}

TEST_F(GlContentTest, LogTakesTheTextLiterally)
{
    const std::string log = (dir.Path() / "Game.log").string();
    engine->System_SetStateString(LogFile, log.c_str());
    // Taken as a format string, %s would look for an argument that is not there.
    engine->System_Log("Texture %s not found (100%)");
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Texture %s not found (100%)\n");
}

} // namespace
} // namespace enginegl
