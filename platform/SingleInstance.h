#pragma once
// One running copy per user: an exclusive lock on a file named after the window title.
#include <string>

namespace platform {

class SingleInstanceLock {
public:
    // Locks "<folder>/<name>.lock"; the folder is $XDG_RUNTIME_DIR, else the per-user data folder.
    explicit SingleInstanceLock(const std::string& name, const std::string& folder = {});
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when another copy holds the lock (this one must end).
    bool AnotherRunning() const { return m_another; }

private:
    int m_fd = -1;
    bool m_another = false;
};

// The folder the lock lives in when none is given.
std::string DefaultLockFolder();

} // namespace platform
