#pragma once
// What the floors below ask of the shell on top (the application), registered by the shell as it
// starts, so that they never include it. Before that (a test without the shell) a request does nothing.
#include <functional>

namespace State {

class CShellHooks {
public:
    static CShellHooks& Instance();

    void SetToggleDebugOverlay(std::function<void()> hook) { m_toggleDebugOverlay = std::move(hook); }
    void SetRequestExit(std::function<void()> hook) { m_requestExit = std::move(hook); }

    // The cheat key shows or hides the developer overlay.
    void ToggleDebugOverlay() const;
    // The player asks to leave the game, as closing the window does.
    void RequestExit() const;

private:
    std::function<void()> m_toggleDebugOverlay;
    std::function<void()> m_requestExit;
};

} // namespace State
