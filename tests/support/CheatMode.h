#pragma once
// Cheat mode on or off, as a player turns it: by typing the cheat word (which toggles it).
#include "state/CheatClass.h"
#include <string>

namespace testsupport {

inline void SetCheatMode(bool on)
{
    State::CCheatClass& cheat = State::CCheatClass::Instance();
    if (cheat.IsCheatMode() == on) return;
    for (wchar_t c : std::wstring(L"QUIMBEX"))
        cheat.OnChar(c);
}

} // namespace testsupport
