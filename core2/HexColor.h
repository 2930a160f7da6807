#pragma once
// The digits of the inline colour code "^^RRGGBB".
#include <cstdint>

namespace Core {

// '0'..'9' give 0..9, 'a'..'f' and 'A'..'F' give 10..15, anything else 0.
int HexDigitValue(wchar_t c);
// Six wide characters RRGGBB to 0x00RRGGBB (alpha 0: glyphs take their alpha from the world alpha).
std::uint32_t ParseHexColor(const wchar_t* digits);

} // namespace Core
