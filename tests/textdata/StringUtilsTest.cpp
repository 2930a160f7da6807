/*
 * Pins down the text helpers: conversion between UTF-8, wide and byte strings, trimming,
 * replacing, splitting, suffix tests, placeholders and number parsing. Most tests are tables of
 * input and expected result, and where a helper has a narrow and a wide form, both are run over
 * the same rows and must agree. Bad input does not throw in these cases; it gives a question mark,
 * an unchanged text, zero or a clamped number.
 */
#include "core2/StringUtils.h"
#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(StringHelpers, Utf8ToWide)
{
    struct Case {
        std::string bytes;
        std::wstring wide;
    };
    // A broken sequence gives one question mark however many bytes it had, and the byte that broke
    // it is read afresh: E2 82 41 becomes ?A. If that byte starts a new sequence, no mark is left,
    // so C3 C3 A9 is just U+00E9. Overlong forms are decoded as they stand (C1 BF is 1 * 64 + 63 =
    // 0x7F), a lone surrogate is let through and a byte order mark is kept. F7 BF BF BF lies above
    // U+10FFFF and is refused.
    const Case cases[] = {
        {"\x41\xC3\xA9", L"A\u00E9"},
        {"\xC3\x41", L"?A"},
        {"\xA9", L"?"},
        {"\xC3", L"?"},
        {"\xC3\xC3\xA9", L"\u00E9"},
        {"\xF8\x41", L"?A"},
        {"\xE2\x82\x41", L"?A"},
        {"", L""},
        {"\xE2\x82\xAC", std::wstring(1, wchar_t(0x20AC))},
        {std::string("\xC0\x80", 2), std::wstring(1, wchar_t(0))},
        {"\xC1\xBF", L"\x7F"},
        {"\xED\xA0\x80", std::wstring(1, wchar_t(0xD800))},
        {"\xEF\xBB\xBFx", std::wstring{wchar_t(0xFEFF), L'x'}},
        // Outside the basic plane: a surrogate pair, never a truncated unit.
        {"\xF0\x9F\x98\x80", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}},
        {"\xF7\xBF\xBF\xBF", L"?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Core::Utf8ToWide(c.bytes), c.wide) << ::testing::PrintToString(c.bytes);
}

TEST(StringHelpers, WideToUtf8RoundTripsSurrogatePairs)
{
    const std::string bytes = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    // Both halves of the pair must be joined into one four-byte sequence; encoded one by one they
    // would give six bytes.
    EXPECT_EQ(Core::WideToUtf8(Core::Utf8ToWide(bytes)), bytes);
}

TEST(StringHelpers, NarrowCopyKeepsLowBytesAndLength)
{
    const std::wstring wide{L'a', wchar_t(0xE9), wchar_t(0x414), L'b', L'c'};
    // 0x414 keeps only its low byte 0x14. The literal is split because a hex escape takes in every
    // hex digit that follows, and b and c are such digits.
    EXPECT_EQ(Core::NarrowCopy(wide), std::string("a\xE9\x14"
                                                  "bc"));
}

// A byte above 0x7F becomes one unit of its own value (a UTF-16 unit), never a sign-extended one.
TEST(StringHelpers, WideCopyWidensEveryByteToItsValue)
{
    const std::string bytes("a\xE9\xFF"
                            "b");
    EXPECT_EQ(Core::WideCopy(bytes), (std::wstring{L'a', wchar_t(0xE9), wchar_t(0xFF), L'b'}));
    EXPECT_EQ(Core::NarrowCopy(Core::WideCopy(bytes)), bytes);
}

TEST(StringHelpers, TrimNarrowAndWideAgree)
{
    struct Case {
        std::string text;
        int flags;
        std::string expected;
    };
    // Flag 1 strips the left end, 2 the right end, 3 both and 0 neither. A text made only of
    // stripped characters becomes empty from either side.
    const Case cases[] = {{"  ab  ", 3, "ab"}, {"  ab  ", 1, "ab  "}, {"  ab  ", 2, "  ab"}, {"    ", 3, ""},
                          {"    ", 1, ""},     {"    ", 2, ""},       {"", 3, ""},           {" a b ", 0, " a b "}};
    for (const auto& c : cases) {
        EXPECT_EQ(Core::Trim(c.text, " ", c.flags), c.expected) << c.text << " " << c.flags;
        // Copying byte by byte is enough to widen these texts because they are plain ASCII.
        const std::wstring wide(c.text.begin(), c.text.end());
        const std::wstring expected(c.expected.begin(), c.expected.end());
        EXPECT_EQ(Core::Trim(wide, L" ", c.flags), expected) << c.text << " " << c.flags;
    }
}

TEST(StringHelpers, TrimWithEmptySetStripsNothing)
{
    EXPECT_EQ(Core::Trim(std::string("  a "), std::string(), 3), "  a ");
}

TEST(StringHelpers, ToUpperIsAsciiOnly)
{
    EXPECT_EQ(Core::ToUpper(std::wstring{L'a', L'b', L'c', wchar_t(0xE9), wchar_t(0x434)}),
              (std::wstring{L'A', L'B', L'C', wchar_t(0xE9), wchar_t(0x434)}));
    EXPECT_EQ(Core::ToUpper(std::string("a-z\xE9")), "A-Z\xE9");
}

TEST(StringHelpers, ReplaceAllNeverRescansAndTakesLeftFirst)
{
    struct Case {
        std::string text, search, replacement, expected;
    };
    // Matches are taken from the left and do not overlap: in aaa the first two letters become b
    // and the third stays, giving ba. Inserted text is not searched again, or turning x into xx
    // would never end. An empty search text changes nothing.
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"}, {"a,b,c", ",", ";", "a;b;c"}, {"xx", "x", "xx", "xxxx"},
        {"abc", "z", "q", "abc"}, {"abc", "", "q", "abc"},      {"a b", " ", "", "ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Core::ReplaceAll(c.text, c.search, c.replacement), c.expected) << c.text;
        const std::wstring w(c.text.begin(), c.text.end()), s(c.search.begin(), c.search.end()),
            r(c.replacement.begin(), c.replacement.end()), e(c.expected.begin(), c.expected.end());
        EXPECT_EQ(Core::ReplaceAll(w, s, r), e) << c.text;
    }
}

TEST(StringHelpers, SplitCutLimits)
{
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        int limit;
        V expected;
    };
    // The limit counts cuts, not pieces: limit 1 gives two pieces and the last keeps its
    // delimiters. A negative limit means no limit, and 0 gives an empty list. Empty text still
    // yields one empty piece.
    const Case cases[] = {
        {"a;;b", -1, {"a", "", "b"}},
        {"a;b;c", 1, {"a", "b;c"}},
        {"a;b", 0, {}},
        {"", -1, {""}},
        {";", -1, {"", ""}},
        {"abc", -1, {"abc"}},
        {"a;b;c", 5, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Core::Split(c.text, ";", c.limit), c.expected) << c.text << " " << c.limit;
        std::vector<std::wstring> wide;
        for (const auto& piece : c.expected)
            wide.emplace_back(piece.begin(), piece.end());
        EXPECT_EQ(SplitString(std::wstring(c.text.begin(), c.text.end()), L";", c.limit), wide);
    }
    EXPECT_EQ(SplitString(L"TEXTS.A.B", L".", 2), (std::vector<std::wstring>{L"TEXTS", L"A", L"B"}));
    EXPECT_EQ(Core::Split("a--b", "--", -1), (V{"a", "b"}));
}

TEST(StringHelpers, EmptyDelimiterGivesTheWholeText)
{
    EXPECT_EQ(Core::Split("abc", "", -1), std::vector<std::string>{"abc"});
}

TEST(StringHelpers, EndsWith)
{
    struct Case {
        std::string text, suffix;
        bool ignoreCase, expected;
    };
    // A suffix longer than the text does not match, and an empty one matches even empty text. In
    // a.ogg.ogg the suffix also occurs earlier, so looking only at its first occurrence would give
    // the wrong answer.
    const Case cases[] = {
        {"music.ogg", ".ogg", false, true},
        {"music.OGG", ".ogg", false, false},
        {"music.OGG", ".ogg", true, true},
        {"ogg", ".ogg", false, false},
        {"a.ogg.ogg", ".ogg", false, true},
        {"Door_SHADOW", "_shadow", true, true},
        {"", "", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Core::EndsWith(c.text, c.suffix, c.ignoreCase), c.expected) << c.text << " " << c.suffix;
}

TEST(StringHelpers, Placeholders)
{
    EXPECT_EQ(Core::FormatWithInt(L"FPS: {0}", 60), L"FPS: 60");
    // Every occurrence of the tag is filled, not just the first.
    EXPECT_EQ(Core::FormatWithInt(L"{0}{0}", 5), L"55");
    EXPECT_EQ(Core::FormatWithInt(L"-{0}-", -3), L"--3-");
    EXPECT_EQ(Core::FormatWithInt(L"no tag {1}", 7), L"no tag {1}");
    EXPECT_EQ(Core::FormatWithFloat(L"{0}", 0.5f), L"0.5");
    EXPECT_EQ(Core::FormatWithFloat(L"{0}", 2.0f), L"2");
    // Floats are written with at most six significant digits and without trailing zeros.
    EXPECT_EQ(Core::FormatWithFloat(L"{0}", 1.0f / 3.0f), L"0.333333");
    EXPECT_EQ(Core::FormatWithFloat(L"Time scale : {0}", 0.0625f), L"Time scale : 0.0625");
    EXPECT_EQ(Core::FormatWithWChars(L"{0}\\", L"dir"), L"dir\\");
    // The narrow argument is widened byte by byte, not decoded as UTF-8, so 0xE9 becomes the unit
    // 0xE9.
    EXPECT_EQ(Core::FormatWithString(L"Current : {0}", "caf\xE9"), (std::wstring(L"Current : caf") + wchar_t(0xE9)));
    // An argument that itself contains the tag is inserted as it is; scanning it again would loop
    // or corrupt it.
    EXPECT_EQ(Core::FormatWithWString(L"{0}", L"{0}"), L"{0}");
    EXPECT_EQ(Core::FormatWithWString(L"<{0}>", L"x{0}y"), L"<x{0}y>");

    // ReplacePlaceholder changes the pattern in place, one index per call, so patterns with
    // several tags are filled step by step.
    std::wstring pattern = L"{0}/{1}";
    Core::ReplacePlaceholder(0, pattern, 3);
    Core::ReplacePlaceholder(1, pattern, 10);
    EXPECT_EQ(pattern, L"3/10");
}

TEST(StringHelpers, ToStringAndLeadingInt)
{
    EXPECT_EQ(Core::ToString<int>(-12), "-12");
    EXPECT_EQ(Core::ToString<unsigned int>(UINT_MAX), "4294967295");
    EXPECT_EQ(Core::ToString<int>(0), "0");

    struct Case {
        std::string text;
        int expected;
    };
    // Leading spaces and a sign are accepted, and reading stops at the first character that is no
    // digit, so 3.9 gives 3. Without digits the result is 0, and values out of range stop at
    // INT_MAX or INT_MIN.
    const Case cases[] = {{"12", 12},
                          {"  -7", -7},
                          {"3.9", 3},
                          {"+5x", 5},
                          {"x5", 0},
                          {"", 0},
                          {"99999999999", INT_MAX},
                          {"-99999999999", INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(Core::ParseLeadingInt(c.text), c.expected) << c.text;
}

} // namespace
