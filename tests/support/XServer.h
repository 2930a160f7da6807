#pragma once
// An X server of the test's own (Xvfb at the game's screen size): the server picks a display number
// no other server holds and tells it through -displayfd once it accepts clients (such a server takes
// no lock file: its listening socket holds the number); the server is checked to be this one (the
// display's socket is open in its process) and to answer before a test uses it. Ended and reaped
// at scope end; only the socket file it made is ever removed. The server ends with the thread that
// made it: make one on the test's thread.
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class XServer {
public:
    // Xvfb's options besides the screen and -nolisten tcp.
    explicit XServer(const std::vector<std::string>& options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Xvfb is there to run.
    static bool Available();

    // Started, this server's own, and answering.
    bool Up() const { return m_number >= 0; }
    // Why it is not up (Xvfb's own words included).
    const std::string& Problem() const { return m_problem; }
    int Number() const { return m_number; }
    // ":N", for DISPLAY.
    std::string Name() const { return ":" + std::to_string(m_number); }
    pid_t Pid() const { return m_pid; }
    // Ends the server at once (SIGKILL) and clears what it left.
    void Kill();

private:
    bool Launch(const std::vector<std::string>& options, int toldFd, int errFd);
    bool ReadNumber(int toldFd);
    bool Answers() const;
    bool HoldsItsSocket();
    void End(bool atOnce);

    pid_t m_pid = -1;
    int m_number = -1;
    int m_told = -1;                // the number Xvfb gave, kept to clear its files
    unsigned long m_socketFile = 0; // the inode of the socket file it made
    std::string m_problem;
};

} // namespace testsupport
