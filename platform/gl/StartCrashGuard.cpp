#include "platform/gl/StartCrashGuard.h"

#include "platform/gl/WindowSystemErrors.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string_view>

namespace platform::gl {
namespace {

using OpenDisplay = Display* (*)(const char*);
using CloseDisplay = int (*)(Display*);
using ConnectionNumberOf = int (*)(Display*);

constexpr std::array<int, 5> kFaults = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// How long a fault waits to hear the display's end: the server's sockets all close as it dies, but
// a relay or a dying server may close ours a moment after the one the library read.
constexpr int kHangUpWaitMs = 300;

struct Guard {
    Display* probe = nullptr;
    int fd = -1;
    CloseDisplay close = nullptr;
    std::array<struct sigaction, kFaults.size()> previous{};
    volatile std::sig_atomic_t on = 0;
};

Guard& TheGuard()
{
    static Guard guard;
    return guard;
}

// Whether our own connection was closed by the other end (async-signal-safe).
bool ProbeHungUp(int fd)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kHangUpWaitMs) <= 0) return false; // quiet: the server is there
    if (p.revents & (POLLHUP | POLLERR)) return true;
    char byte = 0;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

void PassOn(int sig, siginfo_t* info, void* context)
{
    Guard& guard = TheGuard();
    for (std::size_t i = 0; i < kFaults.size(); ++i) {
        if (kFaults[i] != sig) continue;
        const struct sigaction& before = guard.previous[i];
        ::sigaction(sig, &before, nullptr);
        if (before.sa_flags & SA_SIGINFO) {
            if (before.sa_sigaction) before.sa_sigaction(sig, info, context);
        } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(sig);
        } else {
            ::raise(sig);
        }
        return;
    }
}

void EndNow(int) { ::_exit(1); }

void OnFault(int sig, siginfo_t* info, void* context)
{
    Guard& guard = TheGuard();
    if (guard.on && ProbeHungUp(guard.fd)) {
        // The work is not made for a signal handler (a thread may have faulted while another held a
        // lock it needs): should it stall, the process still ends, with the same status.
        ::signal(SIGALRM, EndNow);
        ::alarm(2);
        OnDisplayLost();
    }
    PassOn(sig, info, context);
}

void TakeFaults(Guard& guard)
{
    struct sigaction sa {};
    sa.sa_sigaction = OnFault;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (std::size_t i = 0; i < kFaults.size(); ++i)
        ::sigaction(kFaults[i], &sa, &guard.previous[i]);
    guard.on = 1;
}

} // namespace

void GuardStartAgainstLostDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    Guard& guard = TheGuard();
    if (guard.on || !driver || std::string_view(driver) != "x11") return;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    const auto open = reinterpret_cast<OpenDisplay>(dlsym(xlib, "XOpenDisplay"));
    const auto number = reinterpret_cast<ConnectionNumberOf>(dlsym(xlib, "XConnectionNumber"));
    guard.close = reinterpret_cast<CloseDisplay>(dlsym(xlib, "XCloseDisplay"));
    dlclose(xlib); // only drops the count this call added: SDL keeps the library
    if (!open || !number || !guard.close) return;
    guard.probe = open(nullptr);
    if (!guard.probe) OnDisplayLost(); // the display no longer answers
    guard.fd = number(guard.probe);
    TakeFaults(guard);
}

void EndStartGuard()
{
    Guard& guard = TheGuard();
    if (!guard.on) return;
    guard.on = 0;
    for (std::size_t i = 0; i < kFaults.size(); ++i)
        ::sigaction(kFaults[i], &guard.previous[i], nullptr);
    guard.close(guard.probe);
    guard.probe = nullptr;
    guard.fd = -1;
}

} // namespace platform::gl
