#pragma once
// Free helpers over the program's two string types. Narrow text is bytes (UTF-8 from XML, ASCII
// names); wide text holds UTF-16 code units, one per wchar_t. Upper-casing is ASCII only.
#include <sstream>
#include <string>
#include <vector>

namespace Core {

// UTF-8 to UTF-16 units. Broken sequences become '?'; a code point above U+FFFF becomes a
// surrogate pair.
std::wstring Utf8ToWide(const std::string& text);
// UTF-16 units to UTF-8 (surrogate pairs joined; a lone surrogate is encoded as it stands).
std::string WideToUtf8(const std::wstring& text);
// Keeps the low byte of every unit: same length.
std::string NarrowCopy(const std::wstring& text);
// Every byte one unit of its value 0-255 (no UTF-8 decoding): same length; NarrowCopy takes it back.
std::wstring WideCopy(const std::string& text);

// flags: 1 strips the left end, 2 the right end, 3 both.
std::wstring Trim(const std::wstring& text, const std::wstring& set, int flags);
std::string Trim(const std::string& text, const std::string& set, int flags);

std::wstring ToUpper(const std::wstring& text);
std::string ToUpper(const std::string& text);

// Replaced text is never searched again; overlapping matches are taken left first.
std::wstring ReplaceAll(const std::wstring& text, const std::wstring& search, const std::wstring& replacement);
std::string ReplaceAll(std::string text, std::string search, std::string replacement);

// maxCuts < 0 cuts at every delimiter; n cuts give at most n + 1 pieces; 0 gives no piece.
// Empty pieces are kept.
std::vector<std::string> Split(std::string text, std::string delimiter, int maxCuts);

bool EndsWith(const std::string& text, const std::string& suffix, bool ignoreCase);

// The content's paths cut at backslashes: "a\b\c.png" is in the folder "a\b\" (kept with its last
// backslash, nothing when there is none) and names the file "c.png" (the whole path when there is none).
std::string FolderOf(const std::string& path);
std::string FileOf(const std::string& path);

// Replaces every "{index}" of the pattern by the value's text; inserted text is not searched again.
void ReplacePlaceholder(int index, std::wstring& pattern, int value);
void ReplacePlaceholder(int index, std::wstring& pattern, float value); // as %g
void ReplacePlaceholder(int index, std::wstring& pattern, const wchar_t* value);
void ReplacePlaceholder(int index, std::wstring& pattern, const char* value); // byte by byte
void ReplacePlaceholder(int index, std::wstring& pattern, const std::wstring& value);

std::wstring FormatWithInt(std::wstring pattern, int value);
// "{0}" becomes a, then "{1}" becomes b.
std::wstring FormatWithTwoInts(std::wstring pattern, int a, int b);
std::wstring FormatWithFloat(std::wstring pattern, float value);
std::wstring FormatWithWChars(std::wstring pattern, const wchar_t* value);
std::wstring FormatWithString(std::wstring pattern, const char* value);
std::wstring FormatWithWString(std::wstring pattern, std::wstring value);

// Reads an integer as C atoi does (leading blanks, a sign, the digits up to the first other
// character; 0 when none), clamped to the int range instead of overflowing.
int ParseLeadingInt(const std::string& text);

template <class T>
std::string ToString(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace Core

// The wide form of Core::Split (the program has always called it by this name).
std::vector<std::wstring> SplitString(std::wstring text, std::wstring delimiter, int maxCuts);

namespace Core {
using ::SplitString;
}
