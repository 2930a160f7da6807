/*
 * Runs a thread that carries bytes and file descriptors between the clients of a claimed X display
 * and the real server, each client linked to a server connection of its own. Client bytes are
 * gathered until a request is whole, counted against the cut and sent on; server bytes pass
 * unparsed. When the cut is reached the thread closes the links and gives up the claim. While the
 * thread runs it alone uses the links, so the destructor touches them only after joining it.
 */
#include "support/CuttingRelay.h"
#include "support/ClaimedDisplay.h"
#include <algorithm>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {
namespace {

int Connect(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and its last byte is left alone, so the path stays
    // null-terminated; a path too long for the field is truncated.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

constexpr std::size_t kMostFds = 16;

// Reads what came, with any file descriptors passed along (the X server and its clients hand each
// other shared memory and buffers that way: without them the GL driver takes other paths).
ssize_t Receive(int fd, std::uint8_t* buffer, std::size_t size, std::vector<int>& fds)
{
    iovec io{buffer, size};
    alignas(cmsghdr) char control[CMSG_SPACE(kMostFds * sizeof(int))];
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    const ssize_t got = ::recvmsg(fd, &message, MSG_CMSG_CLOEXEC);
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); got > 0 && c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        // The header's own length is taken off first: with a 16-byte header, a cmsg_len of 28
        // leaves 12 bytes, which is three descriptors.
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        const int* passed = reinterpret_cast<const int*>(CMSG_DATA(c));
        fds.insert(fds.end(), passed, passed + count);
    }
    return got;
}

// Sends the bytes, the file descriptors with the first of them (then closed here).
bool SendAll(int fd, const std::uint8_t* bytes, std::size_t size, std::vector<int>& fds)
{
    while (size > 0) {
        iovec io{const_cast<std::uint8_t*>(bytes), size};
        alignas(cmsghdr) char control[CMSG_SPACE(kMostFds * sizeof(int))];
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        // One send carries at most 16 descriptors: of 20, 16 go with the first send and 4 with the
        // next, if bytes remain for one. What is not sent stays in the list for the caller.
        const std::size_t count = std::min(fds.size(), kMostFds);
        if (count > 0) {
            message.msg_control = control;
            message.msg_controllen = CMSG_SPACE(count * sizeof(int));
            cmsghdr* c = CMSG_FIRSTHDR(&message);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(count * sizeof(int));
            std::memcpy(CMSG_DATA(c), fds.data(), count * sizeof(int));
        }
        // A peer that has gone gives an error here instead of a SIGPIPE, which would by default
        // end the whole test program. The call may take only part of the bytes, hence the loop.
        const ssize_t sent = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        // After a successful send the kernel holds its own references, so the local copies can be
        // closed. After a failed one they are still in the list, and the caller closes them.
        for (std::size_t i = 0; i < count; ++i)
            ::close(fds[i]);
        fds.erase(fds.begin(), fds.begin() + static_cast<std::ptrdiff_t>(count));
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

// The display number is copied out of the claim because the claim is released at the cut, while
// Display() may still be asked afterwards. Without a listening socket no thread starts, and
// Listening() stays false.
CuttingRelay::CuttingRelay(int realDisplay, Cut cut)
    : m_claim(std::make_unique<ClaimedDisplay>(true)), m_display(m_claim->Number()), m_real(realDisplay), m_cut(cut)
{
    m_listener = m_claim->Socket();
    if (m_listener >= 0) m_thread = std::thread([this] { Run(); });
}

CuttingRelay::~CuttingRelay()
{
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    CloseAll();
}

void CuttingRelay::Run()
{
    while (!m_stop && !m_cutDone) {
        std::vector<pollfd> fds{{m_listener, POLLIN, 0}};
        for (const auto& [client, link] : m_links) {
            fds.push_back({client, POLLIN, 0});
            fds.push_back({link.server, POLLIN, 0});
        }
        // The 50 ms limit lets the loop notice m_stop when no traffic comes, so the destructor
        // does not wait long for the thread.
        if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
        if (fds[0].revents & POLLIN) Accept();
        // Entry 0 is the listener; after it come pairs, client then server, at 1 and 2, 3 and 4
        // and so on. A client accepted in this round has no entry until the next one.
        for (std::size_t i = 1; i + 1 < fds.size() && !m_cutDone; i += 2) {
            const int client = fds[i].fd;
            if (!m_links.count(client)) continue;
            if ((fds[i].revents & (POLLIN | POLLHUP)) && !FromClient(client))
                Drop(client);
            else if ((fds[i + 1].revents & (POLLIN | POLLHUP)) && !FromServer(client))
                Drop(client);
        }
    }
    if (m_cutDone) CloseAll();
}

void CuttingRelay::Accept()
{
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    const int server = Connect(XSocketPath(m_real));
    if (server < 0) {
        ::close(client);
        return;
    }
    m_links[client].server = server;
}

bool CuttingRelay::FromServer(int client)
{
    std::uint8_t buffer[65536];
    std::vector<int> fds;
    const ssize_t got = Receive(m_links[client].server, buffer, sizeof(buffer), fds);
    const bool sent = got > 0 && SendAll(client, buffer, static_cast<std::size_t>(got), fds);
    // SendAll has already closed and removed what it sent, so this closes just the descriptors
    // left over, as after a failed send.
    for (int fd : fds)
        ::close(fd);
    return sent;
}

bool CuttingRelay::FromClient(int client)
{
    Link& link = m_links[client];
    std::uint8_t buffer[65536];
    const ssize_t got = Receive(client, buffer, sizeof(buffer), link.fds);
    if (got <= 0) return false;
    link.pending.insert(link.pending.end(), buffer, buffer + got);
    // WholeLength also counts the request it measures, so each whole request must be sent and
    // erased before the next call, or it would be counted twice. Several requests can arrive in
    // one read, and a partial one stays in pending until the rest comes.
    for (std::size_t whole = WholeLength(link); whole > 0 && !m_cutDone; whole = WholeLength(link)) {
        if (!SendAll(link.server, link.pending.data(), whole, link.fds)) return false;
        link.pending.erase(link.pending.begin(), link.pending.begin() + static_cast<std::ptrdiff_t>(whole));
    }
    return true;
}

// The length of the set-up or request at the front of what the client sent, once it is all there
// (0 until then); a request that is the cut ends the relay instead. Little-endian clients only, as
// on this machine.
std::size_t CuttingRelay::WholeLength(Link& link)
{
    const std::vector<std::uint8_t>& p = link.pending;
    if (!link.setUp) {
        if (p.size() < 12) return 0;
        // The name and data lengths are 16-bit, low byte first, and each field is padded to a
        // multiple of 4. A name of 18 bytes with 16 of data gives 12 + 20 + 16 = 48.
        const std::size_t name = p[6] | p[7] << 8, data = p[8] | p[9] << 8;
        const std::size_t length = 12 + (name + 3) / 4 * 4 + (data + 3) / 4 * 4;
        if (p.size() < length) return 0;
        link.setUp = true;
        return length;
    }
    if (p.size() < 4) return 0;
    std::size_t words = p[2] | p[3] << 8;
    if (words == 0) { // a big request: its length follows
        if (p.size() < 8) return 0;
        words = p[4] | p[5] << 8 | p[6] << 16 | static_cast<std::size_t>(p[7]) << 24;
    }
    // The length is in 4-byte words and takes in the header, so 8 words are 32 bytes. This check
    // must come before the counting below: a request that arrives in pieces is then counted once,
    // when its last byte is in.
    if (p.size() < words * 4) return 0;
    if (m_cut.opcode < 0 || p[0] == m_cut.opcode) {
        // With a cut of kCreateWindow and 2, the first such request is passed on and the second
        // never reaches the server. The count is shared by the connections, and the connection
        // set-up is not part of it.
        if (++m_seen == m_cut.count) {
            m_cutDone = true;
            return 0;
        }
    }
    return words * 4;
}

void CuttingRelay::Drop(int client)
{
    for (int fd : m_links[client].fds)
        ::close(fd);
    ::close(m_links[client].server);
    ::close(client);
    m_links.erase(client);
}

void CuttingRelay::CloseAll()
{
    while (!m_links.empty())
        Drop(m_links.begin()->first);
    // As a server that died: the display refuses every connection from now on.
    m_claim.reset();
    m_listener = -1;
}

} // namespace testsupport
