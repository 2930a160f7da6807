#include "platform/SingleInstance.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string SingleInstanceLock::PathFor(const std::string& name, const std::string& folder)
{
    // The save folder comes with a closing "/" as often as without: one separator either way.
    std::string dir = folder.empty() ? std::string(".") : folder;
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return (std::filesystem::path(dir) / (name + ".lock")).string();
}

SingleInstanceLock::SingleInstanceLock(const std::string& name, const std::string& folder)
    : m_path(PathFor(name, folder))
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    const std::string& path = m_path;
    // No links followed: a planted link must not make us open (or create) another file.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    struct stat st {};
    if (m_fd < 0) {
        const int error = errno;
        // Something other than a file stands where the lock belongs: a second copy could not
        // be kept out, so this one does not start.
        const bool planted =
            error == ELOOP || error == EISDIR || (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode));
        m_state = planted ? State::Refused : State::Unavailable;
        m_problem = "'" + path + "': " + std::strerror(error);
        return;
    }
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_state = State::Refused;
        m_problem = "'" + path + "' is not a file";
    } else if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            m_state = State::AnotherRunning;
        } else {
            m_state = State::Unavailable;
            m_problem = "'" + path + "': " + std::strerror(errno);
        }
    } else {
        return;
    }
    ::close(m_fd);
    m_fd = -1;
}

void SingleInstanceLock::Remove()
{
    if (m_fd < 0) return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0) ::close(m_fd);
}

} // namespace platform
