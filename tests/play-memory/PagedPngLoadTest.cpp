// A picture small enough for a texture page (a font's 512 x 512 sheet, as the Continue button's
// label brings in while a puzzle is open over its room) loads with little beside what it keeps:
// the PNG is decoded straight into its pixels, without a decoded surface besides, and goes into
// the page from those pixels, without a framed copy of them. The pixels are the general decoder's.
#include "support/ResidentSize.h"
#include "support/PageFixture.h"

#include "platform/ImageCodec.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using enginespeed::PageTest;
using enginespeed::Pattern;
using enginespeed::Picture;
using framecost::kResidentSizeMeasurable;
using framecost::ResetPeak;
using framecost::StatusKb;

constexpr int kSide = 512; // the largest picture a page takes

// A font sheet's look: glyphs of soft alpha over a transparent ground.
Picture FontSheet()
{
    Picture p{kSide, kSide, {}};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t alpha =
                ((x / 8 + y / 12) % 3 == 0) ? static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF) : 0u;
            p.pixels.push_back(alpha << 24 | 0x00FFFFFFu);
        }
    return p;
}

class PagedPngLoadTest : public PageTest {
protected:
    std::vector<std::uint8_t> WriteFile(const std::string& name, const Picture& picture)
    {
        const std::string path = (m_dir.Path() / name).string();
        EXPECT_TRUE(platform::WritePng(path, picture.width, picture.height, picture.pixels.data()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(PagedPngLoadTest, TheLoadsPeakIsThePixelsAndTheirPlaceInThePage)
{
    if (!kResidentSizeMeasurable) GTEST_SKIP() << "resident sizes are the sanitizer's here";
    WriteFile("sheet.png", FontSheet());
    // A page is there already at its full height, as in play: the sheet takes room in it.
    const HTEXTURE first = Load(Pattern(kSide, kSide, 1));
    ASSERT_NE(first, 0u);
    if (!ResetPeak()) GTEST_SKIP() << "the peak cannot be reset here";
    const double before = StatusKb("VmRSS:");
    const HTEXTURE tex = engine->Texture_Load("sheet.png");
    const double rise = StatusKb("VmHWM:") - before;
    ASSERT_NE(tex, 0u);
    const double pictureKb = kSide * kSide * 4 / 1024.0;
    // The decoded pixels and the page's rows they go to, much of it in memory freed before; a
    // decoded surface and a framed copy of the pixels besides raised the peak by nearly twice the picture.
    EXPECT_LT(rise, pictureKb + 256) << "the picture takes " << pictureKb << " KB; the load's peak rose by " << rise;
    engine->Texture_Free(tex);
    engine->Texture_Free(first);
}

TEST_F(PagedPngLoadTest, PagedPicturesKeepTheGeneralDecodersPixels)
{
    const struct {
        const char* name;
        Picture picture;
    } cases[] = {
        {"sheet.png", FontSheet()},
        {"pattern.png", Pattern(kSide, kSide, 7)},
        {"small.png", Pattern(37, 23, 3)}, // odd sizes: rows not a multiple of any strip
        {"thin.png", Pattern(1, 90, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = WriteFile(c.name, c.picture);
        platform::ArgbImage general;
        ASSERT_TRUE(platform::DecodeImageBySdlConverter(bytes.data(), bytes.size(), general));
        platform::ArgbImage direct;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), direct));
        EXPECT_EQ(direct.width, general.width);
        EXPECT_EQ(direct.height, general.height);
        EXPECT_TRUE(direct.pixels == general.pixels);
        const HTEXTURE tex = engine->Texture_Load(c.name);
        ASSERT_NE(tex, 0u);
        EXPECT_TRUE(Pixels(tex) == std::vector<std::uint32_t>(general.pixels.begin(), general.pixels.end()));
        engine->Texture_Free(tex);
    }
}

} // namespace
