/*
 * One instance, built on first use, holds the hooks; an unset hook is skipped, since calling it
 * would throw.
 */
#include "state/ShellHooks.h"

namespace State {

CShellHooks& CShellHooks::Instance()
{
    static CShellHooks instance;
    return instance;
}

void CShellHooks::ToggleDebugOverlay() const
{
    if (m_toggleDebugOverlay) m_toggleDebugOverlay();
}

void CShellHooks::RequestExit() const
{
    if (m_requestExit) m_requestExit();
}

} // namespace State
