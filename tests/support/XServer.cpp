#include "support/XServer.h"
#include "support/ClaimedDisplay.h"
#include "support/RunCommand.h"
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// How long a start may take on a loaded machine before the test fails.
constexpr std::chrono::seconds kStartLimit{30};

// The inode of the socket listening under display `number`'s abstract name; 0 when none does. The
// connections a server has accepted, and those still waiting in its queue (whose sockets no process
// holds yet), carry the same name: only the unconnected one listens.
unsigned long ListeningInode(int number)
{
    std::ifstream table("/proc/net/unix");
    const std::string name = "@" + XSocketPath(number);
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string skip, state, path;
        unsigned long inode = 0;
        fields >> skip >> skip >> skip >> skip >> skip >> state >> inode >> path;
        if (path == name && state == "01") return inode;
    }
    return 0;
}

// Process `pid` has that socket open.
bool HasSocket(pid_t pid, unsigned long inode)
{
    const std::string wanted = "socket:[" + std::to_string(inode) + "]";
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(fd.path(), linkError).string() == wanted) return true;
    }
    return false;
}

// What Xvfb wrote to its standard error.
std::string ReadFrom(int fd)
{
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    return text;
}

} // namespace

bool XServer::Available() { return RunCommand("command -v Xvfb").status == 0; }

XServer::XServer(const std::vector<std::string>& options)
{
    int told[2];
    const int err = ::memfd_create("xvfb-said", MFD_CLOEXEC);
    if (err < 0 || ::pipe2(told, O_CLOEXEC) != 0) {
        m_problem = "no pipe for Xvfb's display number";
        if (err >= 0) ::close(err);
        return;
    }
    const bool launched = Launch(options, told[1], err);
    ::close(told[1]);
    if (launched && ReadNumber(told[0]) && !HoldsItsSocket())
        m_problem = "the socket of display :" + std::to_string(m_told) + " is not this Xvfb's";
    else if (launched && m_problem.empty() && !Answers())
        m_problem = "Xvfb on :" + std::to_string(m_told) + " does not answer";
    ::close(told[0]);
    if (m_problem.empty()) {
        m_number = m_told;
    } else {
        m_problem += "\nXvfb said: " + ReadFrom(err);
        End(true);
    }
    ::close(err);
}

XServer::~XServer() { End(false); }

bool XServer::Launch(const std::vector<std::string>& options, int toldFd, int errFd)
{
    std::vector<std::string> words{"Xvfb",      "-displayfd", std::to_string(toldFd), "-screen", "0", "1024x768x24",
                                   "-nolisten", "tcp"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // Never outlives the test that made it (a test killed at its time limit included).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        const int none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(errFd, 2);
        ::fcntl(toldFd, F_SETFD, 0);
        ::execvp("Xvfb", argv.data());
        ::_exit(127);
    }
    if (m_pid < 0) m_problem = "Xvfb could not be started";
    return m_pid > 0;
}

bool XServer::ReadNumber(int toldFd)
{
    std::string text;
    const Clock::time_point end = Clock::now() + kStartLimit;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd p{toldFd, POLLIN, 0};
        const int ready = left > 0 ? ::poll(&p, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        char buffer[32];
        const ssize_t got = ready > 0 ? ::read(toldFd, buffer, sizeof buffer) : -1;
        if (got <= 0) {
            m_problem =
                ready == 0 ? "Xvfb told no display number within 30 s" : "Xvfb ended before it told its display";
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    m_told = std::atoi(text.c_str());
    return true;
}

// The abstract name is the one clients try first, and a server is given a number only where it got
// that name. Its socket file may be gone: another Xvfb picking its number at the same moment binds the
// same path, finds the abstract name taken and unlinks the path as it moves on.
bool XServer::HoldsItsSocket()
{
    const unsigned long inode = ListeningInode(m_told);
    if (inode == 0 || !HasSocket(m_pid, inode)) return false;
    struct stat file {};
    if (::stat(XSocketPath(m_told).c_str(), &file) == 0) m_socketFile = file.st_ino;
    return true;
}

bool XServer::Answers() const
{
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!xlib) return false;
    const auto open = reinterpret_cast<Display* (*)(const char*)>(::dlsym(xlib, "XOpenDisplay"));
    const auto close = reinterpret_cast<int (*)(Display*)>(::dlsym(xlib, "XCloseDisplay"));
    const std::string name = ":" + std::to_string(m_told);
    Display* display = open ? open(name.c_str()) : nullptr;
    if (display) close(display);
    ::dlclose(xlib);
    return display != nullptr;
}

void XServer::Kill() { End(true); }

void XServer::End(bool atOnce)
{
    if (m_pid <= 0) return;
    // Asked first, it clears its own lock and socket.
    ::kill(m_pid, atOnce ? SIGKILL : SIGTERM);
    int status = 0;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(3);
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (Clock::now() > end) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The socket file a killed server left, while it is still the one it made (a server that took the
    // number since has made its own).
    struct stat file {};
    if (m_socketFile != 0 && ::stat(XSocketPath(m_told).c_str(), &file) == 0 && file.st_ino == m_socketFile)
        ::unlink(XSocketPath(m_told).c_str());
    m_pid = -1;
}

} // namespace testsupport
