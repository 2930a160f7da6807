// A PNG cut short anywhere fails its load at once, as a missing picture does; whole PNGs with
// ancillary chunks still decode to the same pixels.
#include "core2/Device.h"
#include "core2/Sheet.h"
#include "platform/DebugOutput.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"
#include "support/PngChunks.h"
#include "support/TempDir.h"
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::png::BigEndian;
using testsupport::png::Bytes;
using testsupport::png::Chunk;

struct Png {
    std::vector<std::uint32_t> pixels; // what was written
    Bytes plain;                       // as the writer made it
    Bytes withChunks;                  // the same with cHRM, gAMA and tEXt after IHDR
    std::size_t afterIhdr = 0, afterChrm = 0, afterText = 0, idatStart = 0, iendStart = 0;
};

// A 16 x 8 picture of varied colours and alpha, written by the game's own writer.
const Png& TestPng()
{
    static const Png png = [] {
        Png p;
        for (std::uint32_t i = 0; i < 16 * 8; ++i)
            p.pixels.push_back((0x40u + i) << 24 | (i * 37u & 0xFFu) << 16 | (i * 11u & 0xFFu) << 8 | (255u - i));
        testsupport::TempDir dir;
        EXPECT_TRUE(platform::WritePng(dir.Str() + "/p.png", 16, 8, p.pixels.data()));
        std::ifstream in(dir.Path() / "p.png", std::ios::binary);
        p.plain.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        p.afterIhdr = 8 + 12 + 13;
        const Bytes chrm = Chunk("cHRM", BigEndian(31270) + BigEndian(32900) + BigEndian(64000) + BigEndian(33000) +
                                             BigEndian(30000) + BigEndian(60000) + BigEndian(15000) + BigEndian(6000));
        const Bytes gama = Chunk("gAMA", BigEndian(45455));
        const Bytes text = Chunk("tEXt", Bytes("Comment") + '\0' + "cut here");
        p.afterChrm = p.afterIhdr + chrm.size();
        p.afterText = p.afterChrm + gama.size() + text.size();
        p.withChunks = p.plain.substr(0, p.afterIhdr) + chrm + gama + text + p.plain.substr(p.afterIhdr);
        p.idatStart = p.withChunks.find("IDAT") - 4;
        p.iendStart = p.withChunks.find("IEND") - 4;
        return p;
    }();
    return png;
}

// Decodes in a child process, so that a decoder that never returns fails the test rather than
// holding it: 1 decoded, 0 refused, -1 still running after the limit (then killed).
int DecodeInChild(const Bytes& bytes, std::chrono::milliseconds limit, std::chrono::milliseconds& took)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(STDERR_FILENO); // a looping libpng would fill the test's output with warnings
        platform::ArgbImage image;
        ::_exit(platform::DecodeImage(bytes.data(), bytes.size(), image) ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > limit) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            took = limit;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

TEST(DamagedPicture, APngCutAnywhereIsRefusedAtOnce)
{
    const Png& png = TestPng();
    const Bytes& whole = png.withChunks;
    struct Case {
        const char* what;
        std::size_t length;
    };
    const Case cases[] = {
        {"after IHDR", png.afterIhdr},
        {"after a whole cHRM", png.afterChrm},
        {"after a whole tEXt", png.afterText},
        {"inside cHRM", png.afterIhdr + 20},
        {"after IDAT's header", png.idatStart + 8},
        {"in the middle of IDAT", (png.idatStart + png.iendStart) / 2},
        {"without IEND", png.iendStart},
        {"inside IEND", png.iendStart + 8},
    };
    for (const Case& c : cases) {
        std::chrono::milliseconds took{};
        EXPECT_EQ(DecodeInChild(whole.substr(0, c.length), std::chrono::milliseconds(3000), took), 0) << c.what;
        EXPECT_LT(took.count(), 1000) << c.what;
        int width = 0, height = 0;
        EXPECT_FALSE(platform::ReadImageHeaderSize(whole.data(), c.length, width, height)) << c.what;
    }
    // The plain picture cut after its IHDR (the smallest such file) too.
    std::chrono::milliseconds took{};
    EXPECT_EQ(DecodeInChild(png.plain.substr(0, png.afterIhdr), std::chrono::milliseconds(3000), took), 0);
}

TEST(DamagedPicture, WholePngsDecodeToTheSamePixels)
{
    const Png& png = TestPng();
    // Bytes after IEND are none of the picture's and change nothing.
    for (const Bytes& bytes : {png.plain, png.withChunks, png.withChunks + "trailing bytes"}) {
        platform::ArgbImage image;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
        EXPECT_EQ(image.width, 16);
        EXPECT_EQ(image.height, 8);
        EXPECT_EQ(image.pixels.size(), png.pixels.size());
        EXPECT_TRUE(std::equal(png.pixels.begin(), png.pixels.end(), image.pixels.begin()));
    }
}

TEST(DamagedPicture, ACutPictureLoadsAsAMissingOneWithOneLogLine)
{
    testsupport::TempDir dir;
    const Png& png = TestPng();
    dir.Write("images/cut.png", png.withChunks.substr(0, png.afterChrm));
    dir.Write("images/whole.png", png.withChunks);
    testsupport::HeadlessEngineScope scope(1024, 768, dir.Str());
    std::string debug;
    auto old = platform::SetDebugOutputSink([&](const std::string& text) { debug += text; });
    Core::THolder<Core::CSheet> cut = Core::CDevice::Instance().GetTexture("images/cut.png");
    Core::THolder<Core::CSheet> whole = Core::CDevice::Instance().GetTexture("images/whole.png");
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(cut->GetTexture(), 0u);
        EXPECT_NE(whole->GetTexture(), 0u);
    }
    platform::SetDebugOutputSink(old);
    EXPECT_EQ(debug, "ERROR: Texture not found (images/cut.png)\n");
}

} // namespace
