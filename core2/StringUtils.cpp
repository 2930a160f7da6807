/*
 * Converts text between UTF-8, UTF-16 units and plain bytes, and trims, splits, fills in and
 * parses it. Trimming, upper-casing and splitting are templates shared by the narrow and wide
 * forms. The Format functions change their own copy of the pattern through ReplacePlaceholder,
 * which turns the value into wide text and leaves the substitution to ReplaceTag. No state is kept
 * between calls.
 */
#include "core2/StringUtils.h"
#include <cstdint>

namespace Core {

namespace {

void AppendCodePoint(std::wstring& out, std::uint32_t v)
{
    if (v <= 0xFFFF) {
        out.push_back(static_cast<wchar_t>(v));
    } else if (v <= 0x10FFFF) {
        // The 20 bits left after the subtraction are shared between two units, ten each. U+1F600
        // leaves 0xF600, which gives 0xD83D and 0xDE00.
        v -= 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (v & 0x3FF)));
    } else {
        out.push_back(L'?');
    }
}

template <class S>
S TrimImpl(const S& text, const S& set, int flags)
{
    S result = text;
    if (set.empty()) return result;
    if (flags & 2) {
        auto last = result.find_last_not_of(set);
        // Text made up wholly of characters from the set is erased from 0 and ends up empty; the
        // left pass then has nothing to remove.
        result.erase(last == S::npos ? 0 : last + 1);
    }
    if (flags & 1) {
        auto first = result.find_first_not_of(set);
        result.erase(0, first == S::npos ? result.size() : first);
    }
    return result;
}

template <class S>
S ToUpperImpl(S text)
{
    for (auto& c : text) {
        // Only a to z are touched, so bytes of UTF-8 sequences and accented letters pass through
        // unchanged, whatever the locale.
        if (c >= 'a' && c <= 'z') c = static_cast<typename S::value_type>(c - 'a' + 'A');
    }
    return text;
}

template <class S>
std::vector<S> SplitImpl(const S& text, const S& delimiter, int maxCuts)
{
    std::vector<S> pieces;
    if (maxCuts == 0) return pieces;
    typename S::size_type start = 0;
    // An empty delimiter would be found at the same place forever, so such a call yields the whole
    // text as one piece.
    if (!delimiter.empty()) {
        for (auto at = text.find(delimiter, start); at != S::npos; at = text.find(delimiter, start)) {
            // The count running out here still leaves the rest as a last piece, unlike a count of
            // 0 at entry. "a.b.c" with one cut gives "a" and "b.c". A negative count is never
            // lowered, so it never stops the loop.
            if (maxCuts == 0) break;
            if (maxCuts > 0) --maxCuts;
            pieces.push_back(text.substr(start, at - start));
            start = at + delimiter.size();
        }
    }
    // A delimiter at the very end puts start at the text's size, which substr accepts, giving a
    // final empty piece. Empty text likewise gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

template <class V>
std::wstring ValueText(const V& value)
{
    std::wostringstream out;
    // A float is written with the stream's default of six significant digits: 1.5 stays "1.5",
    // while 1234567 becomes "1.23457e+06".
    out << value;
    return out.str();
}

void ReplaceTag(int index, std::wstring& pattern, const std::wstring& value)
{
    std::wostringstream tagStream;
    tagStream << L'{' << index << L'}';
    const std::wstring tag = tagStream.str();
    // The search resumes behind the inserted value, so a value that itself contains the tag can't
    // make the loop run forever.
    for (auto at = pattern.find(tag); at != std::wstring::npos; at = pattern.find(tag, at + value.size()))
        pattern.replace(at, tag.size(), value);
}

} // namespace

std::wstring Utf8ToWide(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    // `pending` counts the continuation bytes still due and `value` gathers their bits, six at a
    // time. For E2 82 AC the lead byte leaves 2 pending and value 0x2, then value becomes 0x82 and
    // at last 0x20AC, which is appended.
    int pending = 0;
    std::uint32_t value = 0;
    for (unsigned char b : text) {
        if (b < 0x80) {
            // An ASCII byte that cuts a sequence short is kept; the '?' before it stands for the
            // unfinished character.
            if (pending > 0) out.push_back(L'?');
            out.push_back(static_cast<wchar_t>(b));
            pending = 0;
        } else if (b < 0xC0) {
            if (pending > 0) {
                value = (value << 6) | (b & 0x3F);
                if (--pending == 0) AppendCodePoint(out, value);
            } else {
                out.push_back(L'?');
            }
        } else if (b < 0xE0) {
            pending = 1;
            value = b & 0x1F;
        } else if (b < 0xF0) {
            pending = 2;
            value = b & 0x0F;
        } else if (b < 0xF8) {
            pending = 3;
            value = b & 0x07;
        } else {
            out.push_back(L'?');
            pending = 0;
        }
    }
    // Text that ends in the middle of a sequence gets one '?' for it.
    if (pending > 0) out.push_back(L'?');
    return out;
}

std::string WideToUtf8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // wchar_t may be wider than 16 bits; the mask keeps just the UTF-16 unit.
        std::uint32_t v = static_cast<std::uint32_t>(text[i]) & 0xFFFF;
        if (v >= 0xD800 && v <= 0xDBFF && i + 1 < text.size()) {
            std::uint32_t low = static_cast<std::uint32_t>(text[i + 1]) & 0xFFFF;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Undoes the split in AppendCodePoint: 0xD83D and 0xDE00 give 0x1F600. The extra
                // step of i skips the low half, which would otherwise be encoded a second time.
                v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        // The value's size decides between one and four bytes. The lead byte carries the top bits
        // and each later byte six more: 0xE9 becomes C3 A9.
        if (v < 0x80) {
            out.push_back(static_cast<char>(v));
        } else if (v < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (v >> 6)));
            out.push_back(static_cast<char>(0x80 | (v & 0x3F)));
        } else if (v < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (v >> 12)));
            out.push_back(static_cast<char>(0x80 | ((v >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (v & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (v >> 18)));
            out.push_back(static_cast<char>(0x80 | ((v >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((v >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (v & 0x3F)));
        }
    }
    return out;
}

std::wstring WideCopy(const std::string& text)
{
    std::wstring out(text.size(), L'\0');
    // Where char is signed, a byte from 0x80 up would turn into a negative value; going through
    // unsigned char keeps it at 128 to 255.
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<unsigned char>(text[i]);
    return out;
}

std::string NarrowCopy(const std::wstring& text)
{
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(text[i] & 0xFF);
    return out;
}

std::wstring Trim(const std::wstring& text, const std::wstring& set, int flags) { return TrimImpl(text, set, flags); }

std::string Trim(const std::string& text, const std::string& set, int flags) { return TrimImpl(text, set, flags); }

std::wstring ToUpper(const std::wstring& text) { return ToUpperImpl(text); }

std::string ToUpper(const std::string& text) { return ToUpperImpl(text); }

std::wstring ReplaceAll(const std::wstring& text, const std::wstring& search, const std::wstring& replacement)
{
    // An empty search text would match at every position, so the text is returned as it is.
    if (search.empty()) return text;
    std::wstring out;
    std::size_t start = 0;
    // The result is built apart from the source, and each search starts behind the last match.
    // Replacing "aa" by "b" in "aaa" gives "ba".
    for (auto at = text.find(search); at != std::wstring::npos; at = text.find(search, start)) {
        out.append(text, start, at - start);
        out.append(replacement);
        start = at + search.size();
    }
    out.append(text, start, std::wstring::npos);
    return out;
}

std::string ReplaceAll(std::string text, std::string search, std::string replacement)
{
    if (search.empty()) return text;
    // Works in place, so it must step over the replacement: turning "a" into "aa" would otherwise
    // never end.
    for (auto at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
    return text;
}

std::vector<std::string> Split(std::string text, std::string delimiter, int maxCuts)
{
    return SplitImpl(text, delimiter, maxCuts);
}

bool EndsWith(const std::string& text, const std::string& suffix, bool ignoreCase)
{
    // Must come before the subtraction below, which would wrap around for a suffix longer than the
    // text. An empty suffix matches any text.
    if (suffix.size() > text.size()) return false;
    std::string tail = text.substr(text.size() - suffix.size());
    if (ignoreCase) return ToUpper(tail) == ToUpper(suffix);
    return tail == suffix;
}

// FolderOf and FileOf split at the same backslash, so their results joined give the path back.
std::string FolderOf(const std::string& path)
{
    const auto cut = path.rfind('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string FileOf(const std::string& path)
{
    const auto cut = path.rfind('\\');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

void ReplacePlaceholder(int index, std::wstring& pattern, int value) { ReplaceTag(index, pattern, ValueText(value)); }

void ReplacePlaceholder(int index, std::wstring& pattern, float value) { ReplaceTag(index, pattern, ValueText(value)); }

void ReplacePlaceholder(int index, std::wstring& pattern, const wchar_t* value)
{
    // A null pointer counts as empty text: the tag is removed and nothing takes its place.
    ReplaceTag(index, pattern, value ? std::wstring(value) : std::wstring());
}

void ReplacePlaceholder(int index, std::wstring& pattern, const char* value)
{
    std::wstring wide;
    // A null pointer ends the loop at once and leaves an empty value. Bytes are not decoded, so a
    // two-byte UTF-8 character becomes two units.
    for (const char* p = value; p && *p; ++p)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    ReplaceTag(index, pattern, wide);
}

void ReplacePlaceholder(int index, std::wstring& pattern, const std::wstring& value)
{
    ReplaceTag(index, pattern, value);
}

std::wstring FormatWithInt(std::wstring pattern, int value)
{
    ReplacePlaceholder(0, pattern, value);
    return pattern;
}

std::wstring FormatWithTwoInts(std::wstring pattern, int a, int b)
{
    ReplacePlaceholder(0, pattern, a);
    ReplacePlaceholder(1, pattern, b);
    return pattern;
}

std::wstring FormatWithFloat(std::wstring pattern, float value)
{
    ReplacePlaceholder(0, pattern, value);
    return pattern;
}

std::wstring FormatWithWChars(std::wstring pattern, const wchar_t* value)
{
    ReplacePlaceholder(0, pattern, value);
    return pattern;
}

std::wstring FormatWithString(std::wstring pattern, const char* value)
{
    ReplacePlaceholder(0, pattern, value);
    return pattern;
}

std::wstring FormatWithWString(std::wstring pattern, std::wstring value)
{
    ReplacePlaceholder(0, pattern, value);
    return pattern;
}

int ParseLeadingInt(const std::string& text)
{
    std::size_t i = 0;
    // The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
    // return.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Holding the value at each digit keeps even a very long number from overflowing. The
        // bound is one above the largest int so that the smallest int can still be reached:
        // "-3000000000" gives -2147483648, and "3000000000" is lowered to 2147483647 after the
        // sign is applied.
        if (value > 2147483648LL) value = 2147483648LL;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    return static_cast<int>(value);
}

} // namespace Core

std::vector<std::wstring> SplitString(std::wstring text, std::wstring delimiter, int maxCuts)
{
    return Core::SplitImpl(text, delimiter, maxCuts);
}
