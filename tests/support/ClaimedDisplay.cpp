#include "support/ClaimedDisplay.h"
#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

std::string XSocketPath(int display) { return "/tmp/.X11-unix/X" + std::to_string(display); }

namespace {

// Far from where servers picking their own number start (0, upwards), below the highest they take.
constexpr int kFirst = 3000;
constexpr int kTries = 2000;

bool BindAbstract(int fd, int number)
{
    const std::string name = XSocketPath(number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Abstract: a leading NUL, no file.
    name.copy(address.sun_path + 1, sizeof(address.sun_path) - 2);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
}

// No server's files there either (one without the abstract name, or one that died).
bool NoFiles(int number)
{
    std::error_code ec;
    return !std::filesystem::exists(XSocketPath(number), ec) &&
           !std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock", ec);
}

} // namespace

ClaimedDisplay::ClaimedDisplay(bool listening)
{
    for (int number = kFirst; number < kFirst + kTries && m_number < 0; ++number) {
        if (!NoFiles(number)) continue;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        if (BindAbstract(fd, number) && (!listening || ::listen(fd, 16) == 0)) {
            m_fd = fd;
            m_number = number;
        } else {
            ::close(fd);
        }
    }
}

ClaimedDisplay::~ClaimedDisplay()
{
    if (m_fd >= 0) ::close(m_fd);
}

} // namespace testsupport
