#pragma once
// A display number no X server holds, kept from every server for the object's life: its abstract X
// socket name is bound here (an X server on Linux takes that name first and moves on to the next
// number when it cannot; a client tries it first). Listening, it stands for a server of its own
// (a relay); not listening, a client's connection is refused there and finds no socket file after
// it: a display where no server runs. No lock or socket file is made or removed.
#include <string>

namespace testsupport {

// The socket of a local X display.
std::string XSocketPath(int display);

class ClaimedDisplay {
public:
    explicit ClaimedDisplay(bool listening);
    ~ClaimedDisplay();
    ClaimedDisplay(const ClaimedDisplay&) = delete;
    ClaimedDisplay& operator=(const ClaimedDisplay&) = delete;

    // -1 when none could be had.
    int Number() const { return m_number; }
    // The bound socket (listening when asked); -1 when none.
    int Socket() const { return m_fd; }

private:
    int m_fd = -1;
    int m_number = -1;
};

} // namespace testsupport
