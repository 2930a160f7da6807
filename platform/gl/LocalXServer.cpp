#include "platform/gl/LocalXServer.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::gl {
namespace {

// The display number of a local DISPLAY; -1 for a remote or malformed one.
int LocalDisplayNumber()
{
    const char* value = std::getenv("DISPLAY");
    if (!value) return -1;
    std::string_view display(value);
    if (display.substr(0, 4) == "unix") display.remove_prefix(4);
    if (display.empty() || display.front() != ':') return -1;
    display.remove_prefix(1);
    const std::size_t digits = display.find_first_not_of("0123456789");
    const std::string_view number = display.substr(0, digits);
    if (number.empty() || number.size() > 5 || (digits != std::string_view::npos && display[digits] != '.')) return -1;
    return std::atoi(std::string(number).c_str());
}

// `abstract`: the socket's name in the abstract namespace (where servers on Linux listen first).
bool Connects(const std::string& path, bool abstract)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t at = abstract ? 1 : 0;
    path.copy(address.sun_path + at, sizeof(address.sun_path) - 1 - at);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + path.size() + (abstract ? 0 : 1));
    // A full queue of waiting clients still means a server there.
    const bool taken = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 || errno == EAGAIN;
    ::close(fd);
    return taken;
}

} // namespace

bool LocalXServerListens()
{
    const int number = LocalDisplayNumber();
    if (number < 0) return false;
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    return Connects(path, true) || Connects(path, false);
}

} // namespace platform::gl
