// The strip path of a large JPEG (DecodeJpegStrips, as the window engine feeds GlTexture::WriteRows):
// a whole picture arrives strip by strip, in order and within its size, with the pixels of the
// direct decoder; a damaged one fails or arrives whole, never a strip out of its rows.
#include "platform/ImageCodec.h"
#include "platform/JpegDecode.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 72, kHeight = 50;

// A JPEG written by the game's own writer.
const std::string& TestJpeg()
{
    static const std::string jpeg = [] {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x * 3) << 16 |
                                 static_cast<std::uint32_t>(y * 5) << 8 | static_cast<std::uint32_t>((x * y) & 0xFF));
        testsupport::TempDir dir;
        const std::string path = (dir.Path() / "strips.jpg").string();
        EXPECT_TRUE(platform::WriteJpeg(path, kWidth, kHeight, pixels.data(), 85));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return jpeg;
}

// What a sink saw: the size it was started with, the rows written as WriteRows writes them, and
// whether every strip followed the one before within the picture.
struct Seen {
    int width = 0, height = 0, next = 0;
    bool inOrder = true;
    std::vector<std::uint32_t> pixels;
};

bool Decode(const std::string& bytes, int stripRows, Seen& seen)
{
    platform::JpegStripSink sink;
    sink.start = [&](int width, int height) {
        seen.width = width;
        seen.height = height;
        seen.pixels.assign(static_cast<std::size_t>(width) * height, 0);
        return true;
    };
    sink.strip = [&](std::uint32_t* pixels, int first, int rows) {
        if (first != seen.next || rows <= 0 || rows > stripRows || first + rows > seen.height) {
            seen.inOrder = false;
            return false;
        }
        std::copy(pixels, pixels + static_cast<std::size_t>(seen.width) * rows,
                  seen.pixels.begin() + static_cast<std::ptrdiff_t>(first) * seen.width);
        seen.next = first + rows;
        return true;
    };
    return platform::DecodeJpegStrips(bytes.data(), bytes.size(), stripRows, sink);
}

TEST(JpegStrips, AWholePictureArrivesStripByStripWithTheDirectDecodersPixels)
{
    const std::string& jpeg = TestJpeg();
    ASSERT_FALSE(jpeg.empty());
    platform::ArgbImage direct;
    ASSERT_TRUE(platform::DecodeJpegDirect(jpeg.data(), jpeg.size(), direct));
    const std::vector<std::uint32_t> expected(direct.pixels.begin(), direct.pixels.end());
    for (const int stripRows : {1, 7, 16, kHeight - 1, kHeight, 64}) {
        Seen seen;
        ASSERT_TRUE(Decode(jpeg, stripRows, seen)) << stripRows;
        EXPECT_TRUE(seen.inOrder) << stripRows;
        EXPECT_EQ(seen.width, kWidth);
        EXPECT_EQ(seen.height, kHeight);
        EXPECT_EQ(seen.next, kHeight) << stripRows;
        EXPECT_EQ(seen.pixels, expected) << stripRows;
    }
}

TEST(JpegStrips, ADamagedPictureFailsOrArrivesWholeNeverOutOfItsRows)
{
    const std::string& jpeg = TestJpeg();
    ASSERT_GT(jpeg.size(), 64u);
    std::vector<std::string> damaged;
    // Cut short anywhere: in the header, in the tables, in the scan.
    for (std::size_t length = 0; length < jpeg.size(); length += 1 + jpeg.size() / 40)
        damaged.push_back(jpeg.substr(0, length));
    // Bytes overwritten through the header and the scan.
    for (std::size_t at = 2; at < jpeg.size(); at += 1 + jpeg.size() / 30) {
        std::string bad = jpeg;
        bad[at] = static_cast<char>(bad[at] ^ 0x5A);
        damaged.push_back(bad);
    }
    for (const std::string& bytes : damaged)
        for (const int stripRows : {1, 16}) {
            Seen seen;
            const bool whole = Decode(bytes, stripRows, seen);
            EXPECT_TRUE(seen.inOrder) << bytes.size() << " bytes, strips of " << stripRows;
            if (whole) {
                EXPECT_EQ(seen.next, seen.height) << bytes.size() << " bytes";
            }
        }
}

TEST(JpegStrips, APictureTheHeaderDoesNotVouchForIsRefusedBeforeAnyStrip)
{
    const std::string& jpeg = TestJpeg();
    // The frame's size read ahead is the one size limit: a header over it, or of no picture, starts
    // no sink; nor does one the decoder's own header disagrees with.
    platform::PictureHeader header;
    ASSERT_TRUE(platform::ReadPictureHeader(jpeg.data(), jpeg.size(), header));
    EXPECT_EQ(header.kind, platform::PictureKind::Jpeg);
    EXPECT_EQ(header.width, kWidth);
    EXPECT_EQ(header.height, kHeight);
    struct Case {
        const char* what;
        platform::PictureHeader header;
    };
    const Case cases[] = {
        {"taller than it is", {platform::PictureKind::Jpeg, kWidth, kHeight + 1}},
        {"narrower than it is", {platform::PictureKind::Jpeg, kWidth - 1, kHeight}},
        {"over the size limit", {platform::PictureKind::Jpeg, platform::kMaxImageSide + 1, kHeight}},
        {"a PNG", {platform::PictureKind::Png, kWidth, kHeight}},
        {"of no size", {platform::PictureKind::Jpeg, 0, 0}},
    };
    for (const Case& c : cases) {
        bool started = false;
        platform::JpegStripSink sink;
        sink.start = [&](int, int) { return started = true; };
        sink.strip = [&](std::uint32_t*, int, int) { return true; };
        EXPECT_FALSE(platform::DecodeJpegStrips(jpeg.data(), jpeg.size(), c.header, 16, sink)) << c.what;
        EXPECT_FALSE(started) << c.what;
        platform::ArgbImage image;
        EXPECT_FALSE(platform::DecodeJpegDirect(jpeg.data(), jpeg.size(), c.header, image)) << c.what;
        EXPECT_TRUE(image.pixels.empty()) << c.what;
    }
}

} // namespace
