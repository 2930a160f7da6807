/*
 * Turns the six hex digits of a colour code into one packed number.
 */
#include "core2/HexColor.h"

namespace Core {

int HexDigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return 0;
}

std::uint32_t ParseHexColor(const wchar_t* digits)
{
    std::uint32_t color = 0;
    // Reads six characters without looking for a terminator; each digit shifts the earlier ones up
    // four bits, so FF8000 gives 0x00FF8000.
    for (int i = 0; i < 6; ++i)
        color = (color << 4) | static_cast<std::uint32_t>(HexDigitValue(digits[i]));
    return color;
}

} // namespace Core
