/*
 * Runs each typed character through a one-word matcher that toggles cheat mode and, while that
 * mode is on, through two command keys first.
 */
#include "state/CheatClass.h"
#include "state/ProfileManager.h"
#include "state/ShellHooks.h"

namespace State {

CCheatClass& CCheatClass::Instance()
{
    static CCheatClass instance;
    return instance;
}

CCheatClass::CCheatClass(std::wstring word) : m_word(std::move(word)) {}

void CCheatClass::OnChar(wchar_t c)
{
    // Only ASCII a to z are folded, so the word itself has to be in upper case to match.
    const wchar_t u = (c >= L'a' && c <= L'z') ? wchar_t(c - L'a' + L'A') : c;
    if (m_cheatMode) {
        if (u == 0x60) {
            CShellHooks::Instance().ToggleDebugOverlay();
        } else if (u == 0x2A) {
            m_autoplay = !m_autoplay;
            // Overwrites the current profile's own tutorial setting.
            CProfileManager::Instance().GetCurrentProfile().showTutorials = !m_autoplay;
        }
    }
    // A mismatch restarts the match without trying this character as the first letter.
    if (m_matchIndex < m_word.size() && u == m_word[m_matchIndex]) {
        if (++m_matchIndex == m_word.size()) {
            m_cheatMode = !m_cheatMode;
            m_matchIndex = 0;
        }
    } else {
        m_matchIndex = 0;
    }
}

} // namespace State
