// A PNG whose header claims more rows than its compressed data could ever hold (8192 x 8192 over a
// few bytes) is refused from its header, before any pixel memory is asked for; a picture that
// really packs that well still loads, and so does every picture of the demo content.
#include "platform/ImageCodec.h"
#include "platform/ImageHeader.h"
#include "support/AllocationBound.h"
#include "support/DemoContent.h"
#include "support/PngChunks.h"
#include "support/ResidentSize.h"
#include <gtest/gtest.h>
#include <png.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace png = testsupport::png;

// Signature, IHDR (8-bit, the colour type given), the IDAT chunks, IEND.
std::string PngClaiming(std::uint32_t width, std::uint32_t height, char colourType, const std::string& idat)
{
    const std::string ihdr = png::BigEndian(width) + png::BigEndian(height) + std::string{8, colourType, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + png::Chunk("IHDR", ihdr) + png::Chunk("IDAT", idat) +
           png::Chunk("IEND", "");
}

// A grey picture of zeros as libpng writes it: as well packed as real pixels get.
std::string ZeroGrey(int side)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(side);
    image.height = static_cast<png_uint_32>(side);
    image.format = PNG_FORMAT_GRAY;
    const std::vector<png_byte> pixels(static_cast<std::size_t>(side) * side, 0);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

struct HollowCase {
    const char* what;
    std::string bytes;
};

std::vector<HollowCase> HollowCases()
{
    const std::string fewBytes = png::Stored(std::string(4, '\0'));
    return {
        {"8192 x 8192 RGBA over a few bytes", PngClaiming(8192, 8192, 6, fewBytes)},
        {"8192 x 8192 grey over a few bytes", PngClaiming(8192, 8192, 0, fewBytes)},
        {"8192 x 8192 RGBA over garbage", PngClaiming(8192, 8192, 6, std::string(40, '\x55'))},
        {"8192 x 2 RGB over one byte", PngClaiming(8192, 2, 2, std::string(1, '\0'))},
    };
}

TEST(HollowPng, AHeaderClaimingMoreRowsThanTheDataHoldsIsRefusedBeforeAnyAllocation)
{
    for (const HollowCase& c : HollowCases()) {
        SCOPED_TRACE(c.what);
        platform::PictureHeader header;
        EXPECT_FALSE(platform::ReadPictureHeader(c.bytes.data(), c.bytes.size(), header));
        platform::ArgbImage image;
        EXPECT_FALSE(platform::LoadTextureImage(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), image));
        EXPECT_TRUE(image.pixels.empty());
        // AddressSanitizer's shadow memory takes terabytes of address space: no bound can be set.
        if (framecost::kResidentSizeMeasurable)
            EXPECT_EQ(testsupport::RunUnderAllocationBound([&] {
                          platform::ArgbImage bounded;
                          return platform::DecodeImage(c.bytes.data(), c.bytes.size(), bounded);
                      }),
                      testsupport::kRefusedWithinBound)
                << "3: a large allocation was asked for";
    }
}

TEST(HollowPng, APictureThatReallyPacksThatWellStillLoads)
{
    for (int side : {1, 64, 2048}) {
        SCOPED_TRACE(side);
        const std::string bytes = ZeroGrey(side);
        ASSERT_FALSE(bytes.empty());
        platform::ArgbImage image;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
        EXPECT_EQ(image.width, side);
        EXPECT_EQ(image.height, side);
        EXPECT_EQ(image.pixels.front(), 0xFF000000u);
    }
}

TEST(HollowPng, EveryPictureOfTheDemoContentStillPassesItsHeader)
{
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::kDemoContent)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int width = 0, height = 0;
        // The pictures the size check let through before (some are damaged on purpose).
        if (!platform::ReadImageHeaderSize(bytes.data(), bytes.size(), width, height) || width <= 0 || height <= 0 ||
            width > platform::kMaxImageSide || height > platform::kMaxImageSide)
            continue;
        platform::PictureHeader header;
        EXPECT_TRUE(platform::ReadPictureHeader(bytes.data(), bytes.size(), header)) << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

} // namespace
