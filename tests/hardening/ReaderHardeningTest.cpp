/*
 * Feeds malformed, oversized or truncated input to the readers for XML, images, fonts, frame
 * descriptions and game data, and checks that each refuses it or keeps only the usable part.
 * Inputs are built byte by byte, or written with the program's own writers and then altered, so
 * the damage sits at a known place. Reads past the end of XML text are made visible by placing the
 * text against an unreadable page. Tests that need files or a device set up a temporary folder and
 * a headless engine of their own.
 */
#include "state/GameData.h"
#include "core2/Device.h"
#include "core2/FontDescription.h"
#include "core2/FrameDescriptionReader.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "core2/Sheet.h"
#include "core2/Xml/XmlDocument.h"
#include "core2/Xml/XmlException.h"
#include "platform/DebugOutput.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include "state/RecordIO.h"
#include <sys/mman.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

using namespace State;

namespace {

// Two pages, the second unreadable: text placed to end right at the boundary.
class GuardedText {
public:
    // The text may be at most one page long, because it has to fit in the readable half of the
    // mapping.
    explicit GuardedText(const std::string& text)
    {
        m_page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        // Both pages come from one mapping, so they are adjacent. Taking all access from the
        // second turns a read one byte too far into an immediate fault instead of a silent
        // success.
        m_base =
            static_cast<char*>(::mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        ::mprotect(m_base + m_page, m_page, PROT_NONE);
        // The last byte of the text is the last readable one: with 4096-byte pages, five bytes
        // start at offset 4091.
        m_text = m_base + m_page - text.size();
        std::memcpy(m_text, text.data(), text.size());
    }
    ~GuardedText() { ::munmap(m_base, 2 * m_page); }
    // The result has no terminator unless the text passed in contained one, so callers must carry
    // the length themselves.
    const char* Text() const { return m_text; }

private:
    std::size_t m_page = 0;
    char* m_base = nullptr;
    char* m_text = nullptr;
};

// Malformed text ending in the lead byte of a longer UTF-8 sequence: TinyXML steps over the NUL.
const char* const kOverReadingInputs[] = {"<a>\xF4", "<\xF0", "<a b='\xF0", "<!--\xEF", "\xEF\xBB", "<a>&\xF4"};

// Parses in a child process, because the expected outcome is a fault that would otherwise end the
// whole test run.
bool RawTinyXmlCrashes(const std::string& text)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The terminator is part of the text here, so TinyXML gets a proper C string and a fault
        // proves that it read beyond the NUL.
        GuardedText guarded(text + '\0');
        TiXmlDocument doc;
        doc.Parse(guarded.Text(), nullptr, TIXML_ENCODING_UTF8);
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); // a sanitizer ends it with its own code
}

TEST(XmlPadding, InputsThatMakeTinyXmlReadPastTheEndParseSafely)
{
    int crashesRaw = 0;
    for (const char* input : kOverReadingInputs) {
        const std::string text = input;
        crashesRaw += RawTinyXmlCrashes(text);
        GuardedText guarded(text); // no terminator at all: nothing past the text may be read
        Core::Xml::CXmlDocument doc;
        // An exception is an accepted answer to malformed text. What the test rules out is a read
        // past the end, which would kill the process.
        try {
            doc.Parse(std::string_view(guarded.Text(), text.size()));
        } catch (const Core::Xml::CXmlException&) {}
    }
    EXPECT_GT(crashesRaw, 0); // the inputs are real crashers of the unpadded parse
}

// Builds the smallest file with a complete header: 8 signature bytes, a 25-byte IHDR chunk and a
// 12-byte IEND chunk, 45 bytes in all, with no pixel data.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the high byte first: 8193 is 0x2001 and becomes 0, 0, 0x20, 0x01.
    for (std::uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0})
            png.push_back(static_cast<std::uint8_t>(v >> shift));
    for (std::uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) // depth, RGBA, methods, CRC (not checked by us)
        png.push_back(b);
    for (std::uint8_t b : std::initializer_list<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82})
        png.push_back(b);
    return png;
}

// Start marker, a 4-byte APP0 segment to be skipped, then an SOF0 segment of 11 bytes with one
// component. SOF0 gives the height before the width, each with the high byte first: 40000 is 0x9C,
// 0x40.
std::vector<std::uint8_t> JpegHeader(std::uint16_t width, std::uint16_t height)
{
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0,
            4,
            0,
            0,
            0xFF,
            0xC0,
            0,
            11,
            8,
            std::uint8_t(height >> 8),
            std::uint8_t(height),
            std::uint8_t(width >> 8),
            std::uint8_t(width),
            1,
            1,
            0x11,
            0};
}

TEST(ImageBounds, OversizedHeadersAreRefusedBeforeDecoding)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        int width, height;
    };
    // The cases cover both sides too large, just one side too large in either direction, and a PNG
    // width or height above the signed range, which must be reported as INT32_MAX and not as a
    // negative number.
    const Case cases[] = {{PngHeader(100000, 100000), 100000, 100000},
                          {PngHeader(8193, 1), 8193, 1},
                          {PngHeader(1, 0x80000000u), 1, INT32_MAX},
                          {JpegHeader(60000, 40000), 60000, 40000},
                          {JpegHeader(10, 9000), 10, 9000}};
    for (const Case& c : cases) {
        int width = 0, height = 0;
        // Reading the size must succeed even for these pictures, which shows that the refusal
        // below is about the size and not about an unreadable header.
        ASSERT_TRUE(platform::ReadImageHeaderSize(c.bytes.data(), c.bytes.size(), width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        platform::ArgbImage image;
        EXPECT_FALSE(platform::DecodeImage(c.bytes.data(), c.bytes.size(), image));
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST(ImageBounds, APngChunkClaimingMoreThanThereIsIsRefused)
{
    std::vector<std::uint8_t> png = PngHeader(16, 16);
    // Cuts the 45 bytes back to signature and IHDR, dropping the IEND chunk so the false chunk
    // comes directly after the header.
    png.resize(33); // after IHDR: a chunk of 2 GB
    // The length field says 0x7F3C7376 bytes while three follow, so trusting it would run far past
    // the buffer.
    for (std::uint8_t b : std::initializer_list<std::uint8_t>{0x7F, 0x3C, 0x73, 0x76, 'I', 'D', 'A', 'T', 1, 2, 3})
        png.push_back(b);
    int width = 0, height = 0;
    EXPECT_FALSE(platform::ReadImageHeaderSize(png.data(), png.size(), width, height));
    platform::ArgbImage image;
    EXPECT_FALSE(platform::DecodeImage(png.data(), png.size(), image));
}

TEST(ImageBounds, PicturesWithinTheBoundStillDecode)
{
    testsupport::TempDir dir;
    const std::vector<std::uint32_t> pixels(64 * 32, 0xFF102030);
    ASSERT_TRUE(platform::WritePng(dir.Str() + "/p.png", 64, 32, pixels.data()));
    std::ifstream in(dir.Path() / "p.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::ArgbImage image;
    ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.pixels[5], 0xFF102030u);
}

TEST(TextureFailures, AMissingTextureIsLoggedOnceOverAHundredFrames)
{
    testsupport::TempDir dir;
    testsupport::HeadlessEngineScope scope(1024, 768, dir.Str());
    std::string debug;
    auto old = platform::SetDebugOutputSink([&](const std::string& text) { debug += text; });
    Core::THolder<Core::CSheet> sheet = Core::CDevice::Instance().GetTexture("images/gone.png");
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(sheet->GetTexture(), 0u);
    // The sink writes to a local string by reference, so it must be replaced before that string
    // goes out of scope.
    platform::SetDebugOutputSink(old);
    EXPECT_EQ(debug, "ERROR: Texture not found (images/gone.png)\n");
    EXPECT_EQ(scope->LogLines().size(), 1u);
}

TEST(FontBounds, CountsPastTheBoundsReadNothingAndFarPagesAreDropped)
{
    Core::CMemoryOutputStream out;
    out.WriteString("");
    out.WriteUInt32(Core::FontDescription::kMaxGlyphs + 1); // and as many records: a 1.5 MB font
    // Six numbers per glyph are really written, so an empty result comes from the bound on the
    // count and not from the stream running out.
    for (int i = 0; i < 6 * (Core::FontDescription::kMaxGlyphs + 1); ++i)
        out.WriteInt32(1);
    Core::CMemoryInputStream huge(out.Bytes());
    Core::FontDescription description;
    description.Read(huge);
    EXPECT_TRUE(description.glyphs.empty());

    Core::FontDescription pages;
    // Pages 0 and kMaxPages - 1 are the two ends of the valid range. The other three lie just past
    // it, below it and far above it, so two of five glyphs remain.
    for (int page : {0, Core::FontDescription::kMaxPages - 1, Core::FontDescription::kMaxPages, -1, 1 << 30})
        pages.glyphs.push_back(Core::GlyphRecord{10, 65, 0, 10, page, 0});
    Core::CMemoryOutputStream written;
    pages.Write(written);
    Core::CMemoryInputStream back(written.Bytes());
    Core::FontDescription read;
    read.Read(back);
    ASSERT_EQ(read.glyphs.size(), 2u);
    EXPECT_EQ(read.glyphs[1].page, Core::FontDescription::kMaxPages - 1);
}

TEST(FrameDescriptions, ExtremeRectanglesDoNotOverflow)
{
    testsupport::TempDir dir;
    dir.Write("anims/a.xml", "<anim><sequences/><atlases><a>atlas.xml</a></atlases></anim>");
    // Right is X + Width = 4294967294, which overflows a 32-bit int. Bottom is Y + Height = -1,
    // which float arithmetic would turn into 0 because 2147483647 rounds up to 2147483648. Both
    // results need a wider type for the sum.
    dir.Write("anims/atlas.xml", "<atlas><f FileName=\"f\" SheetName=\"s.png\" Group=\"0\" Height=\"2147483647\" "
                                 "Width=\"2147483647\" X=\"2147483647\" Y=\"-2147483648\"/></atlas>");
    testsupport::HeadlessEngineScope scope(1024, 768, dir.Str());
    const Core::FrameDescriptionRead read = Core::ReadFrameDescription("anims\\a.xml");
    ASSERT_TRUE(read.description.frames.contains("f"));
    EXPECT_FLOAT_EQ(read.description.frames.at("f").right, 4294967294.0f);
    EXPECT_FLOAT_EQ(read.description.frames.at("f").bottom, -1.0f);
}

TEST(GameDataDamage, TheSectionsBeforeTheDamageAreLoaded)
{
    CGameData data;
    // One entry in each of three sections, so the sizes at the end show which sections arrived.
    data.dialogs[L"HELLO"].lines.push_back(DialogLine{});
    data.scenes["Deck_1"].kind = 1;
    data.profiles[L"Ann"].chapter = 2;
    Core::CMemoryOutputStream out;
    WriteGameData(data, out);
    std::vector<std::uint8_t> bytes = out.Bytes();
    // The profile list's count made negative: damage in the last section.
    Core::CMemoryOutputStream tail;
    // Writing the profile list alone gives its length, and subtracting that from the whole gives
    // its offset. This works only while the profile list is the last thing in the file.
    WriteProfileList(data.profiles, data.currentProfileName, tail);
    const std::size_t profileCount = bytes.size() - tail.Bytes().size();
    // Confirms the offset: the list begins with its count, whose low byte is 1 for the single
    // profile.
    ASSERT_EQ(bytes[profileCount], 1);
    // The count is stored low byte first, so setting its fourth byte to 0x80 makes it 0x80000001,
    // a negative number.
    bytes[profileCount + 3] = 0x80;
    Core::CMemoryInputStream in(bytes);
    CGameData loaded;
    std::string damaged;
    EXPECT_FALSE(LoadGameData(in, loaded, &damaged));
    EXPECT_EQ(damaged, "profiles");
    EXPECT_EQ(loaded.dialogs.size(), 1u);
    EXPECT_EQ(loaded.scenes.size(), 1u);
    EXPECT_TRUE(loaded.profiles.empty());
}

} // namespace
