/*
 * Turns three termination signals into one process-wide flag, which other code can also raise or
 * clear; once an end status is set, the handler exits instead.
 */
#include "platform/QuitSignals.h"
#include <csignal>
#include <initializer_list>
#include <unistd.h>

namespace platform {
namespace {

volatile std::sig_atomic_t g_quit = 0;
volatile std::sig_atomic_t g_endStatus = -1;

void OnQuitSignal(int)
{
    // _exit may run inside a handler; it skips destructors and exit handlers.
    if (g_endStatus >= 0) ::_exit(g_endStatus);
    g_quit = 1;
}

} // namespace

void InstallQuitSignals()
{
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGHUP, SIGTERM, SIGINT})
        ::sigaction(sig, &sa, nullptr);
}

bool QuitRequested() { return g_quit != 0; }

void RequestQuit() { g_quit = 1; }

void ClearQuitRequest() { g_quit = 0; }

void EndOnQuitSignal(int status) { g_endStatus = status; }

} // namespace platform
