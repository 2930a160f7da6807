/*
 * Translates SDL's key and button numbers by arithmetic where both sides run in sequence, and by
 * table or switch elsewhere. Whatever has no code comes out as 0, which InputState takes as no
 * key. The functions keep no state besides the table, which is built on first use.
 */
#include "platform/gl/KeyMap.h"

#include <unordered_map>

namespace platform::gl {
namespace {

const std::unordered_map<SDL_Keycode, int>& KeyTable()
{
    // Left and right Shift, Ctrl and Alt share a code, as do Return and keypad Enter, so callers
    // cannot tell them apart.
    static const std::unordered_map<SDL_Keycode, int> table = {
        {SDLK_BACKSPACE, 8},    {SDLK_TAB, 9},           {SDLK_RETURN, 13},       {SDLK_KP_ENTER, 13},
        {SDLK_LSHIFT, 16},      {SDLK_RSHIFT, 16},       {SDLK_LCTRL, 17},        {SDLK_RCTRL, 17},
        {SDLK_LALT, 18},        {SDLK_RALT, 18},         {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
        {SDLK_ESCAPE, 27},      {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},       {SDLK_PAGEDOWN, 34},
        {SDLK_END, 35},         {SDLK_HOME, 36},         {SDLK_LEFT, 37},         {SDLK_UP, 38},
        {SDLK_RIGHT, 39},       {SDLK_DOWN, 40},         {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
        {SDLK_LGUI, 91},        {SDLK_RGUI, 92},         {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
        {SDLK_KP_MINUS, 109},   {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},   {SDLK_NUMLOCKCLEAR, 144},
        {SDLK_SCROLLLOCK, 145}, {SDLK_SEMICOLON, 186},   {SDLK_EQUALS, 187},      {SDLK_PLUS, 187},
        {SDLK_COMMA, 188},      {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},      {SDLK_SLASH, 191},
        {SDLK_BACKQUOTE, 192},  {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221},
        {SDLK_QUOTE, 222},
    };
    return table;
}

} // namespace

int VirtualKeyFor(SDL_Keycode key)
{
    // SDL names letter keys by their lower-case character, the virtual codes are the capitals:
    // SDLK_c gives 'A' + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    // SDL numbers keypad 0 after keypad 9, so it falls outside the range above.
    if (key == SDLK_KP_0) return 96;
    auto it = KeyTable().find(key);
    return it == KeyTable().end() ? 0 : it->second;
}

int VirtualKeyForButton(Uint8 button)
{
    // The numbers differ on the two sides: SDL's middle button is 2 and its right one 3.
    switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    case SDL_BUTTON_X1: return 5;
    case SDL_BUTTON_X2: return 6;
    default: return 0;
    }
}

int ControlCharFor(int virtualKey)
{
    // These four codes equal their ASCII control characters, so the code itself is returned.
    switch (virtualKey) {
    case 8:
    case 9:
    case 13:
    case 27: return virtualKey;
    default: return 0;
    }
}

} // namespace platform::gl
