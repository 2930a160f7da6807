/*
 * Draws simple grey shapes from formulas and wraps pixels as PNG bytes. DrawShape fills a square
 * of 0xAARRGGBB values by asking for the shape's coverage at each pixel, and EncodePng turns such
 * pixels into a PNG made of checksummed chunks around an uncompressed zlib stream. ReadPngSize
 * goes the other way, but takes no more than the dimensions from the header.
 */
#include "platform/magic/FrameImages.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace magic {

namespace {

std::uint32_t Grey(double alpha, int tone)
{
    // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. The tone is not scaled by alpha:
    // a transparent pixel still carries it.
    auto a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    auto t = static_cast<std::uint32_t>(std::clamp(tone, 0, 255));
    return (a << 24) | (t << 16) | (t << 8) | t;
}

// Coverage of the shape at (dx, dy) from the centre, r = half the size.
double ShapeAlpha(const std::string& shape, double dx, double dy, double r)
{
    double d = std::sqrt(dx * dx + dy * dy) / r; // 0 at the centre, 1 at the rim
    // Beyond the rim 1 - d is negative, and a fractional power of it would be NaN, hence the test
    // first.
    if (shape == "disc") return d >= 1 ? 0 : std::pow(1 - d, 1.5);
    // (1 - d) * r is the distance to the rim in pixels, so the edge fades over the last pixel:
    // with r = 16, a point 15.5 from the centre gets 0.5.
    if (shape == "dot") return std::clamp((1 - d) * r, 0.0, 1.0);
    // Full at three quarters of the radius and gone a sixth to either side, from about 0.58 to
    // 0.92.
    if (shape == "ring") return std::clamp(1 - std::abs(d - 0.75) * 6, 0.0, 1.0);
    if (shape == "star") {
        double ax = std::abs(dx) / r, ay = std::abs(dy) / r;
        // Two crossed beams, each thinning to nothing at an eighth of the radius from its axis and
        // fading towards its tips.
        double arms =
            std::max(std::clamp(1 - ay * 8, 0.0, 1.0) * (1 - ax), std::clamp(1 - ax * 8, 0.0, 1.0) * (1 - ay));
        double core = d >= 0.35 ? 0 : 1 - d / 0.35;
        return std::clamp(std::max(arms, core), 0.0, 1.0);
    }
    if (shape == "square") return 1;
    if (shape == "puff") {
        double angle = std::atan2(dy, dx);
        // The two waves add at most 0.2, so the rim stays between 0.6 and 1 and the blob fits its
        // square.
        double rim = 0.8 + 0.12 * std::sin(angle * 3) + 0.08 * std::sin(angle * 5 + 1);
        return d >= rim ? 0 : std::pow(1 - d / rim, 1.2) * 0.8;
    }
    return -1;
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and exit lets a caller pass an earlier result as crc to continue over
    // more data.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body)
{
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    // The checksum covers type and body but not the length, so it starts after the length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) blocks.
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t pos = 0;
    // The body runs at least once, since even empty input needs a final block.
    do {
        // A stored block has a 16-bit length, so 100000 bytes go out as 65535 and 34465. The
        // length is followed by its complement, both low byte first.
        std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(len & 0xFF));
        out.push_back(static_cast<std::uint8_t>(len >> 8));
        out.push_back(static_cast<std::uint8_t>(~len & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the raw bytes, without the block headers; unlike the block lengths it is written
    // high byte first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(out, (b << 16) | a);
    return out;
}

} // namespace

bool DrawShape(const std::string& shape, int size, int tone, std::vector<std::uint32_t>& pixels)
{
    // The centre of a known shape gives 0 or more (a ring gives 0), so a negative value can only
    // mean an unknown name.
    if (size < 1 || size > 512 || ShapeAlpha(shape, 0, 0, 1) < 0) return false;
    pixels.assign(static_cast<std::size_t>(size) * size, 0);
    double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<std::size_t>(y) * size + x] = Grey(ShapeAlpha(shape, x + 0.5 - r, y + 0.5 - r, r), tone);
    return true;
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (width * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
            raw.push_back(static_cast<std::uint8_t>(p >> 24));
        }
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool ReadPngSize(const std::vector<std::uint8_t>& png, int& width, int& height)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Signature, chunk length and chunk type take 16 bytes; width and height follow at 16 and 20,
    // so 24 bytes are enough.
    if (png.size() < 24 || !std::equal(signature, signature + 8, png.begin())) return false;
    auto u32 = [&png](std::size_t at) {
        return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) | (std::uint32_t(png[at + 2]) << 8) |
               std::uint32_t(png[at + 3]);
    };
    std::uint32_t w = u32(16), h = u32(20);
    if (w == 0 || h == 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace magic
