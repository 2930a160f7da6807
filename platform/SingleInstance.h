#pragma once
// One running copy per save folder: an exclusive lock on a file beside the save file, so every
// copy that would write the same save file shares it.
#include <string>

namespace platform {

class SingleInstanceLock {
public:
    enum class State {
        Held,           // this copy runs alone
        AnotherRunning, // another copy holds the lock: this one must end
        Refused,        // the lock path is a link, a folder or another non-file: do not start
        Unavailable,    // no lock can be made here (read-only folder...): run without saving
    };

    // Locks "<folder>/<name>.lock"; the folder is made when missing.
    SingleInstanceLock(const std::string& name, const std::string& folder);
    // "<folder>/<name>.lock" with one "/" between them, however the folder ends ("." when empty).
    static std::string PathFor(const std::string& name, const std::string& folder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // A run that never opened leaves no lock file behind: removed, then let go.
    void Remove();

    State GetState() const { return m_state; }
    bool AnotherRunning() const { return m_state == State::AnotherRunning; }
    // For Refused and Unavailable: the lock path and the system's reason.
    const std::string& Problem() const { return m_problem; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_fd = -1;
    State m_state = State::Held;
    std::string m_problem;
};

} // namespace platform
