#pragma once
#include "core2/Vector2.h"
#include <string>

namespace Core {

// One displayed text with the offset a label shifts it by and its "TextSize".
struct TextRecord {
    std::wstring id; // the part of the key after the ".", upper-cased
    std::wstring text;
    Vector2 offset;
    float size = 1.0f;
};

} // namespace Core
