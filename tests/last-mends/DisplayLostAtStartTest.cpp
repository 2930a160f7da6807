// The X server lost while the game's window is being made ends the game as a display lost later
// does: its one line on stderr and status 1, never Xlib's default end (whose exit() ran the GL
// driver's clean-up against the server that was gone, a crash). The save file, not read yet, is
// left as it was. The real program runs under a private X server reached through a relay that
// drops the connection at a chosen request of the start-up, so the loss comes at the same point
// every run.
#include "state/SaveImage.h"
#include "support/RecoveryFixture.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint8_t kCreateWindow = 1;

std::string SocketPath(int display) { return "/tmp/.X11-unix/X" + std::to_string(display); }

int Connect(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

bool SendAll(int fd, const std::uint8_t* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Where the relay drops every connection: before the client's request of this opcode (any when
// negative) has been seen `count` times, counting the requests of every connection.
struct Cut {
    int opcode;
    int count;
};

// Stands for an X server on its own display and passes everything to a real one, request by
// request from the client, until the cut: then every connection and the listener close at once,
// as when the server dies.
class CuttingRelay {
public:
    CuttingRelay(int display, int realDisplay, Cut cut) : m_path(SocketPath(display)), m_real(realDisplay), m_cut(cut)
    {
        ::unlink(m_path.c_str());
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        m_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_listener, 8) != 0)
            return;
        m_thread = std::thread([this] { Run(); });
    }
    ~CuttingRelay()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        CloseAll();
    }
    bool Listening() const { return m_thread.joinable(); }
    bool HasCut() const { return m_cutDone; }

private:
    struct Link {
        int server = -1;
        std::vector<std::uint8_t> pending; // from the client, not passed on yet
        bool setUp = false;                // the connection set-up went through
    };

    void Run()
    {
        while (!m_stop && !m_cutDone) {
            std::vector<pollfd> fds{{m_listener, POLLIN, 0}};
            for (const auto& [client, link] : m_links) {
                fds.push_back({client, POLLIN, 0});
                fds.push_back({link.server, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            if (fds[0].revents & POLLIN) Accept();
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

    void Accept()
    {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        const int server = Connect(SocketPath(m_real));
        if (server < 0) {
            ::close(client);
            return;
        }
        m_links[client].server = server;
    }

    bool FromServer(int client)
    {
        std::uint8_t buffer[65536];
        const ssize_t got = ::recv(m_links[client].server, buffer, sizeof(buffer), 0);
        return got > 0 && SendAll(client, buffer, static_cast<std::size_t>(got));
    }

    bool FromClient(int client)
    {
        Link& link = m_links[client];
        std::uint8_t buffer[65536];
        const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) return false;
        link.pending.insert(link.pending.end(), buffer, buffer + got);
        for (std::size_t whole = WholeLength(link); whole > 0 && !m_cutDone; whole = WholeLength(link)) {
            if (!SendAll(link.server, link.pending.data(), whole)) return false;
            link.pending.erase(link.pending.begin(), link.pending.begin() + static_cast<std::ptrdiff_t>(whole));
        }
        return true;
    }

    // The length of the set-up or request at the front of what the client sent, once it is all
    // there (0 until then); a request that is the cut ends the relay instead. Little-endian
    // clients only, as on this machine.
    std::size_t WholeLength(Link& link)
    {
        const std::vector<std::uint8_t>& p = link.pending;
        if (!link.setUp) {
            if (p.size() < 12) return 0;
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
        if (p.size() < words * 4) return 0;
        if (m_cut.opcode < 0 || p[0] == m_cut.opcode) {
            if (++m_seen == m_cut.count) {
                m_cutDone = true;
                return 0;
            }
        }
        return words * 4;
    }

    void Drop(int client)
    {
        ::close(m_links[client].server);
        ::close(client);
        m_links.erase(client);
    }

    void CloseAll()
    {
        while (!m_links.empty())
            Drop(m_links.begin()->first);
        if (m_listener >= 0) ::close(m_listener);
        m_listener = -1;
        ::unlink(m_path.c_str());
    }

    std::string m_path;
    int m_real;
    Cut m_cut;
    int m_listener = -1;
    int m_seen = 0;
    std::map<int, Link> m_links;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_cutDone{false};
    std::thread m_thread;
};

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HaveTool(const std::string& name) { return testsupport::RunCommand("command -v " + name).status == 0; }

struct StartLossCase {
    const char* what;
    const char* name;
    Cut cut;
};

const StartLossCase kStartLosses[] = {
    {"the video system's start", "VideoStart", {-1, 8}},
    {"the first window the video system makes", "FirstWindow", {kCreateWindow, 1}},
    {"the game's window", "GameWindow", {kCreateWindow, 2}},
};

class DisplayLostAtStart : public testing::TestWithParam<StartLossCase> {};

TEST_P(DisplayLostAtStart, TheGameEndsWithItsLineAndStatusOneAndKeepsTheSave)
{
    const StartLossCase& c = GetParam();
    SCOPED_TRACE(c.what);
    if (!HaveTool("Xvfb")) GTEST_SKIP() << "no Xvfb here";
    // A build of the tests alone (the sanitizer's) has no game program to run.
    if (!std::filesystem::exists(QUENLITH_BINARY_DIR "/quenlith")) GTEST_SKIP() << "no game program in this build";
    testsupport::TempDir data;
    const std::string saved = SaveFileImage(Players({L"Ann"}), L"Ann");
    data.Write("Quenlith/Setting", saved);
    // Displays of their own for each case, so that no case meets what the one before left.
    static int cases = 0;
    const int real = 800 + static_cast<int>(::getpid() % 40) * 4 + (cases++ % 2) * 2;
    CuttingRelay relay(real + 1, real, c.cut);
    ASSERT_TRUE(relay.Listening());
    const std::string d = std::to_string(real);
    const testsupport::ToolRun run = testsupport::RunCommand(
        "rm -f /tmp/.X" + d + "-lock " + SocketPath(real) + "; Xvfb :" + d +
        " -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & X=$!; for i in $(seq 100); do [ -S " +
        SocketPath(real) + " ] && break; sleep 0.1; done; cd '" QUENLITH_BINARY_DIR "/content' && DISPLAY=:" +
        std::to_string(real + 1) + " SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + data.Str() +
        "' timeout -s KILL 60 ../quenlith 2>'" + data.Str() + "/said' >/dev/null; echo exit=$?; kill -9 $X; wait $X");
    const std::string said = ReadWhole(data.Path() / "said");
    EXPECT_TRUE(relay.HasCut()) << "the start-up made no such request\n" << said;
    EXPECT_NE(run.out.find("exit=1\n"), std::string::npos) << run.out << said;
    EXPECT_NE(said.find("Quenlith: the display is gone"), std::string::npos) << said;
    EXPECT_EQ(ReadWhole(data.Path() / "Quenlith" / "Setting"), saved) << "the save file was written before it was read";
}

INSTANTIATE_TEST_SUITE_P(Losses, DisplayLostAtStart, testing::ValuesIn(kStartLosses),
                         [](const testing::TestParamInfo<StartLossCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
