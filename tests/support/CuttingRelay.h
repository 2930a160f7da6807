#pragma once
// Stands for an X server on a display of its own (one no server holds) and passes everything to a real one, request by request
// from the client, until a chosen request: then every connection and the listener close at once, as
// when the server dies. The program under test then loses its display at the same point every run.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class ClaimedDisplay;

constexpr std::uint8_t kCreateWindow = 1;

// Where the relay drops every connection: before the client's request of this opcode (any when
// negative) has been seen `count` times, counting the requests of every connection.
struct Cut {
    int opcode;
    int count;
};

class CuttingRelay {
public:
    CuttingRelay(int realDisplay, Cut cut);
    ~CuttingRelay();
    CuttingRelay(const CuttingRelay&) = delete;
    CuttingRelay& operator=(const CuttingRelay&) = delete;
    bool Listening() const { return m_thread.joinable(); }
    bool HasCut() const { return m_cutDone; }
    // The display it stands for, for DISPLAY.
    int Display() const { return m_display; }

private:
    struct Link {
        int server = -1;
        std::vector<std::uint8_t> pending; // from the client, not passed on yet
        std::vector<int> fds;              // passed by the client with them
        bool setUp = false;                // the connection set-up went through
    };

    void Run();
    void Accept();
    bool FromServer(int client);
    bool FromClient(int client);
    std::size_t WholeLength(Link& link);
    void Drop(int client);
    void CloseAll();

    std::unique_ptr<ClaimedDisplay> m_claim;
    int m_display;
    int m_real;
    Cut m_cut;
    int m_listener = -1;
    int m_seen = 0;
    std::map<int, Link> m_links;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_cutDone{false};
    std::thread m_thread;
};

} // namespace testsupport
