#pragma once
// Key and mouse-button codes as key listeners and control mouse events receive them: the engine's
// codes (the left mouse button is 1; letters and digits are their upper-case ASCII codes).

namespace Core::Input {

enum Key : int {
    KeyNone = 0,
    KeyLButton = 0x01,
    KeyRButton = 0x02,
    KeyMButton = 0x04,
    KeyBackspace = 0x08,
    KeyTab = 0x09,
    KeyEnter = 0x0D,
    KeyShift = 0x10,
    KeyCtrl = 0x11,
    KeyAlt = 0x12,
    KeyPause = 0x13,
    KeyCapsLock = 0x14,
    KeyEscape = 0x1B,
    KeySpace = 0x20,
    KeyPageUp = 0x21,
    KeyPageDown = 0x22,
    KeyEnd = 0x23,
    KeyHome = 0x24,
    KeyLeft = 0x25,
    KeyUp = 0x26,
    KeyRight = 0x27,
    KeyDown = 0x28,
    KeyInsert = 0x2D,
    KeyDelete = 0x2E,
    Key0 = 0x30,
    Key9 = 0x39,
    KeyA = 0x41,
    KeyZ = 0x5A,
    KeyNumpad0 = 0x60,
    KeyNumpad9 = 0x69,
    KeyMultiply = 0x6A,
    KeyAdd = 0x6B,
    KeySubtract = 0x6D,
    KeyDecimal = 0x6E,
    KeyDivide = 0x6F,
    KeyF1 = 0x70,
    KeyF12 = 0x7B,
    KeyPlus = 0xBB,
    KeyComma = 0xBC,
    KeyMinus = 0xBD,
    KeyPeriod = 0xBE,
    KeyGrave = 0xC0,
};

inline Key ToKey(int code) { return static_cast<Key>(code); }

} // namespace Core::Input
