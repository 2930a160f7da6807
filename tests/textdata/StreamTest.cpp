/*
 * Checks the binary stream format from both sides: the exact bytes the writers give, and what the
 * readers make of whole, short and hostile data. Memory streams carry most cases, and the file
 * streams are tried on a temporary folder. Fields carry no tags, so a reader must ask for them in
 * the order they were written. Short data raises no error but reads as zeros, and lengths are cut
 * to the bytes that remain.
 */
#include "core2/DataInputStream.h"
#include "core2/DataOutputStream.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "core2/StringUtils.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the given writer on a fresh memory stream and returns the bytes it left, so each case below
// stands alone.
template <class F>
Bytes Written(F write)
{
    Core::CMemoryOutputStream out;
    write(out);
    return out.Bytes();
}

TEST(Streams, EncodingsMatchTheirBytes)
{
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Paired by index with the expected list below, so a case added here needs its bytes at the
    // same place there.
    const Case cases[] = {
        {"varuint 0", Written([](auto& o) { o.WriteVarUInt(0); })},
        {"varuint 127", Written([](auto& o) { o.WriteVarUInt(127); })},
        {"varuint 128", Written([](auto& o) { o.WriteVarUInt(128); })},
        {"varuint 300", Written([](auto& o) { o.WriteVarUInt(300); })},
        {"varuint 16384", Written([](auto& o) { o.WriteVarUInt(16384); })},
        {"varuint 2^28-1", Written([](auto& o) { o.WriteVarUInt(268435455); })},
        {"varuint max", Written([](auto& o) { o.WriteVarUInt(0xFFFFFFFFu); })},
        {"string abc", Written([](auto& o) { o.WriteString("abc"); })},
        {"empty string", Written([](auto& o) { o.WriteString(""); })},
        {"wide Hi", Written([](auto& o) { o.WriteWString(L"Hi"); })},
        {"int32 -2", Written([](auto& o) { o.WriteInt32(-2); })},
        {"uint16", Written([](auto& o) { o.WriteUInt16(0x1234); })},
        {"bool", Written([](auto& o) { o.WriteBool(true); })},
        {"float 1", Written([](auto& o) { o.WriteFloat(1.0f); })},
    };
    // Varuints go out seven bits at a time, lowest first, with 0x80 set while more follow. 300 is
    // 2 * 128 + 44, so it gives 0x2C | 0x80 = 0xAC and then 0x02. Fixed-size numbers are
    // little-endian, and strings start with their length as a varuint.
    const Bytes expected[] = {
        {0x00},
        {0x7F},
        {0x80, 0x01},
        {0xAC, 0x02},
        {0x80, 0x80, 0x01},
        {0xFF, 0xFF, 0xFF, 0x7F},
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
        {0x03, 0x61, 0x62, 0x63},
        {0x00},
        {0x02, 0x48, 0x00, 0x69, 0x00},
        {0xFE, 0xFF, 0xFF, 0xFF},
        {0x34, 0x12},
        {0x01},
        {0x00, 0x00, 0x80, 0x3F},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].bytes, expected[i]) << cases[i].what;
    // One length byte and three units of two bytes make 7, whatever the size of wchar_t.
    EXPECT_EQ(Written([](auto& o) { o.WriteWString(L"abc"); }).size(), 7u);
}

TEST(Streams, EveryEncodingRoundTrips)
{
    // Characters of one, two, three and four UTF-8 bytes; the last becomes a surrogate pair.
    const std::wstring wide = Core::Utf8ToWide("Z\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    Core::CMemoryOutputStream out;
    // Only the low byte is written, so 0x1AB comes back as 0xAB.
    out.WriteByte(0x1AB);
    out.WriteBool(true);
    out.WriteUInt16(65535);
    out.WriteInt32(-123456789);
    out.WriteUInt32(4000000000u);
    out.WriteInt64(-5000000000LL);
    out.WriteFloat(-2.5f);
    // The pairs 127 and 128, 16383 and 16384, 268435455 and 268435456 stand on both sides of the
    // points where the encoding grows by a byte.
    for (std::uint32_t v : {0u, 1u, 127u, 128u, 300u, 16383u, 16384u, 268435455u, 268435456u, 0xFFFFFFFFu})
        out.WriteVarUInt(v);
    // The zero inside must survive, since the stored length ends the string and not a terminator.
    out.WriteString(std::string("bin\0ary", 7));
    out.WriteString("");
    out.WriteWString(wide);
    out.WriteWString(L"");

    Core::CMemoryInputStream in(out.Bytes());
    EXPECT_EQ(in.ReadByte(), 0xAB);
    EXPECT_TRUE(in.ReadBool());
    EXPECT_EQ(in.ReadUInt16(), 65535);
    EXPECT_EQ(in.ReadInt32(), -123456789);
    EXPECT_EQ(in.ReadUInt32(), 4000000000u);
    EXPECT_EQ(in.ReadInt64(), -5000000000LL);
    EXPECT_EQ(in.ReadFloat(), -2.5f);
    for (std::uint32_t v : {0u, 1u, 127u, 128u, 300u, 16383u, 16384u, 268435455u, 268435456u, 0xFFFFFFFFu})
        EXPECT_EQ(in.ReadVarUInt(), v);
    std::string s;
    in.ReadString(s);
    EXPECT_EQ(s, std::string("bin\0ary", 7));
    in.ReadString(s);
    EXPECT_EQ(s, "");
    std::wstring w;
    in.ReadWString(w);
    EXPECT_EQ(w, wide);
    in.ReadWString(w);
    EXPECT_EQ(w, L"");
    EXPECT_EQ(in.Available(), 0);
}

TEST(Streams, ShortDataReadsAsZeros)
{
    // The two bytes present fill the low half of the int32 and the missing high half counts as
    // zero, which gives 0x1234.
    Core::CMemoryInputStream two({0x34, 0x12});
    EXPECT_EQ(two.ReadInt32(), 0x1234);
    EXPECT_EQ(two.ReadInt32(), 0);
    EXPECT_EQ(two.ReadVarUInt(), 0u);
    EXPECT_EQ(two.ReadByte(), 0);
    // The old text shows that a failed read clears the target instead of leaving it alone.
    std::string s = "old";
    two.ReadString(s);
    EXPECT_EQ(s, "");
    std::wstring w = L"old";
    two.ReadWString(w);
    EXPECT_EQ(w, L"");
}

TEST(Streams, LengthsLargerThanTheDataAreCapped)
{
    // A count of 5 with two bytes left gives those two bytes, not five.
    Core::CMemoryInputStream narrow({0x05, 'a', 'b'});
    std::string s;
    narrow.ReadString(s);
    EXPECT_EQ(s, "ab");

    // A count near 2^32 must not allocate: it is capped to the three bytes left.
    Core::CMemoryInputStream huge({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'x', 'y', 'z'});
    huge.ReadString(s);
    EXPECT_EQ(s, "xyz");

    // Wide: three bytes left hold one whole unit and the low byte of another.
    Core::CMemoryInputStream wide({0xFF, 0xFF, 0xFF, 0x7F, 'H', 0, 'i'});
    std::wstring w;
    wide.ReadWString(w);
    EXPECT_EQ(w, L"Hi");
}

TEST(Streams, VarUIntStopsAfterFiveGroups)
{
    // Every one of the first twelve bytes says that more follow. Five groups of seven bits already
    // cover 32 bits, so the reader must stop there and leave the rest unread.
    Bytes run(12, 0xFF);
    run.push_back(0x05);
    Core::CMemoryInputStream in(run);
    in.ReadVarUInt();
    EXPECT_EQ(in.Position(), 5u);
}

TEST(Streams, CountsAreNeverNegativeNorBeyondTheData)
{
    struct Case {
        Bytes bytes;
        std::int32_t expected;
    };
    // ReadCount takes its four bytes first and compares the value with what is left after them: in
    // the first case 3 is allowed because exactly three bytes remain.
    const Case cases[] = {
        {{0x03, 0, 0, 0, 1, 2, 3}, 3},
        {{0xFE, 0xFF, 0xFF, 0xFF, 1, 2}, 0}, // -2
        {{0xFF, 0xFF, 0xFF, 0x7F, 1, 2}, 2}, // capped to the two bytes left
        {{0x00, 0x00, 0x00, 0x80}, 0},       // INT_MIN
        {{0x02}, 0},                         // truncated count, nothing left
    };
    for (const auto& c : cases) {
        Core::CMemoryInputStream in(c.bytes);
        EXPECT_EQ(in.ReadCount(), c.expected);
    }
}

TEST(Streams, FileRoundTripAndSkip)
{
    testsupport::TempDir dir;
    const std::wstring path = Core::Utf8ToWide((dir.Path() / "data.bin").string());
    {
        auto out = Core::CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(path));
        out->WriteInt32(7);
        out->WriteWString(L"abc");
        EXPECT_EQ(out->Skip(2), 2);
        out->WriteByte(9);
    } // the holder closes the file
    auto in = Core::CDataInputStream::Create();
    ASSERT_TRUE(in->Open(path.c_str()));
    // The int32 takes 4 bytes, the wide string 1 + 3 * 2 = 7, the skipped gap 2 and the last byte
    // 1. Skip on an output stream therefore really lengthens the file.
    EXPECT_EQ(in->Available(), 4 + 7 + 2 + 1);
    EXPECT_EQ(in->ReadInt32(), 7);
    std::wstring w;
    in->ReadWString(w);
    EXPECT_EQ(w, L"abc");
    EXPECT_EQ(in->Skip(2), 2);
    EXPECT_EQ(in->ReadByte(), 9);
    EXPECT_EQ(in->ReadByte(), 0);
}

TEST(Streams, SkipCountsTheReadThatMeetsTheEnd)
{
    testsupport::TempDir dir;
    const auto path = dir.Write("three.bin", "abc");
    auto in = Core::CDataInputStream::Create();
    ASSERT_TRUE(in->Open(Core::Utf8ToWide(path.string())));
    // Three reads succeed and a fourth meets the end, which makes 4. Once the end has been met, a
    // further Skip counts nothing.
    EXPECT_EQ(in->Skip(5), 4);
    EXPECT_EQ(in->Skip(5), 0);

    Core::CMemoryInputStream mem({'a', 'b', 'c'});
    EXPECT_EQ(mem.Skip(5), 4);
    Core::CMemoryInputStream exact({'a', 'b', 'c'});
    // Stops just short of meeting the end, so no extra read is counted.
    EXPECT_EQ(exact.Skip(3), 3);
}

TEST(Streams, MissingFilesFailToOpenAndReadZeros)
{
    testsupport::TempDir dir;
    auto in = Core::CDataInputStream::Create();
    EXPECT_FALSE(in->Open(Core::Utf8ToWide((dir.Path() / "none.bin").string())));
    EXPECT_EQ(in->ReadInt32(), 0);
    // A folder exists but does not open as a file.
    EXPECT_FALSE(Core::CDataInputStream::Create()->Open(Core::Utf8ToWide(dir.Str())));

    auto out = Core::CDataOutputStream::Create();
    EXPECT_FALSE(out->Open(Core::Utf8ToWide((dir.Path() / "no" / "such" / "folder.bin").string())));
    // Write reports the full length even though nothing was opened, so a caller must ask HasFailed
    // to learn that the data went nowhere.
    EXPECT_EQ(out->Write("abc", 3), 3);
    EXPECT_TRUE(out->HasFailed());
}

} // namespace
