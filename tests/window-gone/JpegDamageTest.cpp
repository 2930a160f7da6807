// A JPEG is held to what a PNG is: a header claiming more blocks than its data could code (8192 x
// 8192 over a few hundred bytes) is refused before any pixel memory is asked for, on every path; a
// JPEG libjpeg warns about (cut short, a marker inside its scan) is left out with one log line, as
// a missing picture is; a picture that really packs that well, and every demo JPEG, still loads.
#include "core2/Sheet.h"
#include "platform/DebugOutput.h"
#include "platform/ImageCodec.h"
#include "platform/ImageHeader.h"
#include "platform/JpegDecode.h"
#include "support/AllocationBound.h"
#include "support/DemoContent.h"
#include "support/GlFixture.h"
#include "support/HeadlessEngineScope.h"
#include "support/JpegMaking.h"
#include "support/ResidentSize.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::Claiming;
using testsupport::JpegMaking;
using testsupport::MakeJpeg;

// The label points at a string literal, so it stays valid when the vector holding it is returned.
// The bytes are the case's own copy, and changing them touches no other case.
struct Named {
    const char* what;
    std::string bytes;
};

// Small real JPEGs whose header alone is rewritten by Claiming. 8192 x 8192 is 1024 x 1024 =
// 1,048,576 blocks of 8 x 8, and even 8192 x 1024 is 131,072, while a file under 1,000 bytes has
// fewer than 8,000 bits to code them with. The 8200 x 16 case is only 1025 x 2 = 2,050 blocks, so
// it is there for the side limit and not for the block count.
std::vector<Named> HollowJpegs()
{
    const std::string grey = MakeJpeg({});
    const std::string colour = MakeJpeg({16, 16, JCS_RGB});
    const std::string progressive = MakeJpeg({8, 8, JCS_GRAYSCALE, true, true});
    return {
        {"grey 8 x 8 claiming 8192 x 8192", Claiming(grey, 8192, 8192)},
        {"colour 16 x 16 claiming 8192 x 8192", Claiming(colour, 8192, 8192)},
        {"progressive grey claiming 8192 x 8192", Claiming(progressive, 8192, 8192)},
        {"grey 8 x 8 claiming 4096 x 4096", Claiming(grey, 4096, 4096)},
        {"grey 8 x 8 claiming 8192 x 1024", Claiming(grey, 8192, 1024)},
        {"past the picture limit: 8200 x 16", Claiming(grey, 8200, 16)},
        // Arithmetic coding packs a flat picture of any size into a few bytes: no bound holds.
        {"arithmetic-coded 8 x 8", MakeJpeg({8, 8, JCS_GRAYSCALE, false, false, true})},
    };
}

TEST(JpegDamage, AHeaderClaimingMoreThanItsDataHoldsIsRefusedBeforeAnyAllocation)
{
    for (const Named& c : HollowJpegs()) {
        SCOPED_TRACE(c.what);
        // Keeps the cases honest: the claim is impossible only while the file stays this small, so
        // a MakeJpeg that wrote more bytes has to stop the test here.
        ASSERT_LT(c.bytes.size(), 1000u);
        platform::PictureHeader header;
        EXPECT_FALSE(platform::ReadPictureHeader(c.bytes.data(), c.bytes.size(), header));
        platform::ArgbImage image;
        EXPECT_FALSE(platform::LoadTextureImage(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), image));
        // A refusal must leave the caller's image without pixels, not with a buffer sized from the
        // claimed header.
        EXPECT_TRUE(image.pixels.empty());
        // AddressSanitizer's shadow memory takes terabytes of address space: no bound can be set.
        if (!framecost::kResidentSizeMeasurable) continue;
        // The wanted result is a refusal inside the bound, so returning false after a huge
        // allocation does not pass. At four bytes a pixel, 8192 x 8192 would be 256 MB.
        EXPECT_EQ(testsupport::RunUnderAllocationBound([&] {
                      platform::ArgbImage bounded;
                      return platform::DecodeImage(c.bytes.data(), c.bytes.size(), bounded);
                  }),
                  testsupport::kRefusedWithinBound)
            << "3: a large allocation was asked for";
        // Called directly, as DecodeImage's own check does not stand in front of this decoder
        // here. Each entry point has to refuse by itself.
        EXPECT_EQ(testsupport::RunUnderAllocationBound([&] {
                      platform::ArgbImage bounded;
                      return platform::DecodeJpegDirect(c.bytes.data(), c.bytes.size(), bounded);
                  }),
                  testsupport::kRefusedWithinBound);
        EXPECT_EQ(testsupport::RunUnderAllocationBound([&] {
                      std::vector<std::uint32_t> texture;
                      platform::JpegStripSink sink;
                      sink.start = [&](int width, int height) {
                          // Plays the part of a caller that makes its texture from the size it is
                          // told. If the decoder called start before refusing the header, this
                          // resize would ask for the 256 MB inside the bound and the case would
                          // fail.
                          texture.resize(static_cast<std::size_t>(width) * height);
                          return true;
                      };
                      sink.strip = [](std::uint32_t*, int, int) { return true; };
                      return platform::DecodeJpegStrips(c.bytes.data(), c.bytes.size(), 64, sink);
                  }),
                  testsupport::kRefusedWithinBound);
    }
}

TEST(JpegDamage, TheHeadlessEngineRefusesAHollowHeaderToo)
{
    testsupport::HeadlessEngineScope scope;
    for (const Named& c : HollowJpegs())
        EXPECT_EQ(scope->Texture_Load(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size())), 0u) << c.what;
}

// The other side of the bound: a limit set too tight would refuse these. 2048 x 2048 is 65,536
// blocks and must load, both from a progressive file and from a plain one.
TEST(JpegDamage, APictureThatReallyPacksThatWellStillLoads)
{
    const JpegMaking pictures[] = {
        {8, 8, JCS_GRAYSCALE, true, true},      {2048, 2048, JCS_GRAYSCALE, true, true},
        {2048, 8, JCS_GRAYSCALE, true, true},   {1024, 1024, JCS_RGB, true, true},
        {2048, 2048, JCS_GRAYSCALE, true},      {640, 480, JCS_RGB},
        {640, 480, JCS_GRAYSCALE, false, true},
    };
    for (const JpegMaking& m : pictures) {
        const std::string bytes = MakeJpeg(m);
        SCOPED_TRACE(std::to_string(m.width) + " x " + std::to_string(m.height) + ", " + std::to_string(bytes.size()) +
                     " bytes");
        platform::ArgbImage image;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
        EXPECT_EQ(image.width, m.width);
        EXPECT_EQ(image.height, m.height);
    }
}

// Cut points as the issue met them (700 and 3,000 bytes) and through the rest of the scan; a
// marker where the scan's data should go.
std::vector<Named> DamagedJpegs()
{
    std::vector<Named> damaged;
    const std::pair<const char*, JpegMaking> pictures[] = {
        {"colour", {320, 240, JCS_RGB}},
        {"grey", {320, 240, JCS_GRAYSCALE}},
        {"progressive", {320, 240, JCS_RGB, false, true}},
        {"CMYK", {160, 120, JCS_CMYK}},
    };
    for (const auto& [what, making] : pictures) {
        const std::string whole = MakeJpeg(making);
        // substr past the end gives back the whole string, so a picture shorter than the 3,000
        // byte cut would land among the damaged ones undamaged.
        EXPECT_GT(whole.size(), 3200u) << what;
        // FF DA is the start-of-scan marker. A progressive file has several scans, and this finds
        // the first.
        const std::size_t scan = whole.find("\xFF\xDA");
        // Four cuts for each picture. The last one drops just the two bytes of the end-of-image
        // marker, so the coded data is all there and the file still counts as cut short.
        for (const std::size_t length : {std::size_t{700}, std::size_t{3000}, whole.size() / 2, whole.size() - 2})
            damaged.push_back({what, whole.substr(0, length)});
        // FF D9 ends the image early, and FF D3 is a restart marker out of place. Either is
        // inserted, not written over, halfway between the scan's start and the file's end: with
        // the scan at 600 in 10,000 bytes, at 5,300. With the four cuts that makes six cases a
        // picture, 24 in all.
        for (const char* marker : {"\xFF\xD9", "\xFF\xD3"}) {
            std::string bad = whole;
            bad.insert((scan + whole.size()) / 2, marker, 2);
            damaged.push_back({what, bad});
        }
    }
    return damaged;
}

TEST(JpegDamage, ACutOrCorruptJpegIsRefusedByEveryDecoder)
{
    for (const Named& c : DamagedJpegs()) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.bytes.size()) + " bytes");
        platform::ArgbImage image;
        EXPECT_FALSE(platform::DecodeImage(c.bytes.data(), c.bytes.size(), image));
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_FALSE(platform::DecodeJpegDirect(c.bytes.data(), c.bytes.size(), image));
        platform::JpegStripSink sink;
        sink.start = [](int, int) { return true; };
        // The sink accepts everything, so a false result can come only from the decoder. Strips
        // may already have been handed over when the damage is met, which is why the return value
        // has to tell the caller.
        sink.strip = [](std::uint32_t*, int, int) { return true; };
        EXPECT_FALSE(platform::DecodeJpegStrips(c.bytes.data(), c.bytes.size(), 16, sink));
    }
}

class JpegDamageInTheWindowEngine : public enginegl::GlEngineInContentDirTest {};

// As the game loads a picture: the window engine, a sheet by its file name, the log line.
TEST_F(JpegDamageInTheWindowEngine, ACutJpegIsLeftOutWithOneLogLineAndAWholeOneLoads)
{
    const std::vector<Named> damaged = DamagedJpegs();
    const JpegMaking large{1200, 700, JCS_RGB}; // past a texture page: the strip path
    dir.Write("images/whole.jpg", MakeJpeg({320, 240, JCS_RGB}));
    dir.Write("images/large.jpg", MakeJpeg(large));
    dir.Write("images/cmyk.jpg", MakeJpeg({160, 120, JCS_CMYK}));
    dir.Write("images/large-cut.jpg", MakeJpeg(large).substr(0, 20000));
    // The cut large picture goes first in the list, so the strip path is held to the same single
    // log line as the small ones.
    std::vector<std::string> names = {"images/large-cut.jpg"};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Numbered because a label such as "grey" is shared by six cases and would make the files
        // overwrite each other.
        names.push_back("images/cut-" + std::to_string(i) + ".jpg");
        dir.Write(names.back(), damaged[i].bytes);
    }
    std::string debug;
    // The sink writes into the local string above, so the old one has to be put back before this
    // test returns. It is set before the whole pictures load, so a line logged for one of those
    // would break the exact comparison too.
    auto old = platform::SetDebugOutputSink([&](const std::string& text) { debug += text; });
    for (const char* name : {"images/whole.jpg", "images/large.jpg", "images/cmyk.jpg"}) {
        Core::CSheet sheet;
        sheet.SetName(name);
        EXPECT_NE(sheet.GetTexture(), 0u) << name;
    }
    std::string expected;
    for (const std::string& name : names) {
        Core::CSheet sheet;
        sheet.SetName(name);
        // Asked for three times, as by three frames, with one line expected for each name: a sheet
        // has to remember that its picture failed and not try and log again.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(sheet.GetTexture(), 0u) << name;
        expected += "ERROR: Texture not found (" + name + ")\n";
    }
    // Put back before the hollow pictures below are loaded, so whatever they log stays out of the
    // compared text.
    platform::SetDebugOutputSink(old);
    EXPECT_EQ(debug, expected);
    for (const Named& c : HollowJpegs())
        EXPECT_EQ(engine->Texture_LoadFromMemory(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size())), 0u)
            << c.what;
}

TEST(JpegDamage, EveryDemoJpegStillLoads)
{
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::kDemoContent)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".jpg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        platform::PictureHeader header;
        ASSERT_TRUE(platform::ReadPictureHeader(bytes.data(), bytes.size(), header)) << entry.path();
        platform::ArgbImage image;
        // Uses the overload that takes the header already read, so the size checked next also
        // shows that header and decoder agree.
        EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), header, image)) << entry.path();
        EXPECT_EQ(image.width, header.width) << entry.path();
        ++pictures;
    }
    // Without a count, a wrong or empty content directory would pass with no picture looked at.
    EXPECT_GT(pictures, 10);
}

} // namespace
