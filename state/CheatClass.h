#pragma once
#include <cstdint>
#include <string>

namespace State {

// The developer cheat mode: typing the word toggles it; in cheat mode the grave accent shows or
// hides the debug overlay and the asterisk toggles autoplay.
class CCheatClass {
public:
    static CCheatClass& Instance();

    explicit CCheatClass(std::wstring word = L"QUIMBEX");

    bool IsCheatMode() const { return m_cheatMode; }
    bool IsAutoplay() const { return m_autoplay; }
    void OnChar(wchar_t c);

private:
    std::wstring m_word;
    bool m_cheatMode = false;
    bool m_autoplay = false;
    std::uint32_t m_matchIndex = 0;
};

} // namespace State
