#include "platform/CrashHandler.h"
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Everything the handler needs is prepared here, outside it.
char g_prefix[64] = "CRASH";
char g_folder[1024] = "dump";
char g_message[1536];
std::array<char, 64 * 1024> g_altStack;

// Appends text to a fixed buffer without the C library's formatting (async-signal-safe).
struct Writer {
    char* out;
    std::size_t cap;
    std::size_t len = 0;
    Writer& Put(const char* s)
    {
        while (*s && len + 1 < cap)
            out[len++] = *s++;
        out[len] = 0;
        return *this;
    }
    Writer& Num(long v)
    {
        char digits[24];
        int n = 0;
        if (v < 0) {
            Put("-");
            v = -v;
        }
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v && n < 23);
        char rev[24];
        for (int i = 0; i < n; ++i)
            rev[i] = digits[n - 1 - i];
        rev[n] = 0;
        return Put(rev);
    }
};

// Civil date from a day count (Howard Hinnant's algorithm): no gmtime inside a signal handler.
void CivilFromDays(long z, long& y, long& m, long& d)
{
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

// "<prefix>_d-m-y_h-m-s", and "-n" when that name is taken.
void BuildName(Writer& w, const char* prefix, std::time_t utc, int attempt)
{
    long days = long(utc / 86400), secs = long(utc % 86400);
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    long y, m, d;
    CivilFromDays(days, y, m, d);
    w.Put(prefix).Put("_").Num(d).Put("-").Num(m).Put("-").Num(y).Put("_");
    w.Num(secs / 3600).Put("-").Num(secs / 60 % 60).Put("-").Num(secs % 60);
    if (attempt > 0) w.Put("-").Num(attempt);
    w.Put(".dmp");
}

// A new file in the dump folder, never through a link: the folder is opened without following
// one, and the file must not exist yet (a taken name gets the next suffix).
int CreateReportFile(char* name, std::size_t nameSize)
{
    ::mkdir(g_folder, 0700);
    const int dir = ::open(g_folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return -1;
    const std::time_t now = std::time(nullptr);
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        Writer n{name, nameSize};
        BuildName(n, g_prefix, now, attempt);
        fd = ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    const int error = errno;
    ::close(dir);
    errno = error;
    return fd;
}

void Say(const char* text)
{
    ssize_t ignored = ::write(2, text, std::strlen(text));
    ignored = ::write(2, "\n", 1);
    (void)ignored;
}

void OnSignal(int sig)
{
    Say(WriteCrashReport(sig));
    // Let the default action end the process (and make a core file where enabled).
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void OnTerminate()
{
    Say(WriteCrashReport(SIGABRT));
    std::_Exit(134);
}

} // namespace

std::string CrashReportName(const std::string& prefix, std::time_t utc)
{
    char buf[256];
    Writer w{buf, sizeof buf};
    BuildName(w, prefix.c_str(), utc, 0);
    return std::string("dump/") + buf;
}

const char* WriteCrashReport(int sig)
{
    char name[256] = "";
    const int fd = CreateReportFile(name, sizeof name);
    Writer msg{g_message, sizeof g_message};
    if (fd < 0) {
        msg.Put("Failed to create dump file '").Put(g_folder).Put("/").Put(name).Put("' (error ").Num(errno).Put(")");
        return g_message;
    }
    char head[128];
    Writer h{head, sizeof head};
    h.Put("Quenlith crash report\nsignal ").Num(sig).Put("\nprocess ").Num(long(::getpid())).Put("\n\n");
    bool ok = ::write(fd, head, h.len) == ssize_t(h.len);
    void* frames[64];
    int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ok = ::close(fd) == 0 && ok;
    if (ok)
        msg.Put("Saved dump file to '").Put(g_folder).Put("/").Put(name).Put("'");
    else
        msg.Put("Failed to save dump file to '").Put(g_folder).Put("/").Put(name).Put("' (error ").Num(errno).Put(")");
    return g_message;
}

void InstallCrashHandler(const std::string& prefix, const std::string& dataFolder)
{
    std::strncpy(g_prefix, prefix.c_str(), sizeof g_prefix - 1);
    const std::string folder = dataFolder.empty() ? std::string("dump") : dataFolder + "/dump";
    if (folder.size() < sizeof g_folder) std::strcpy(g_folder, folder.c_str());
    // backtrace() loads its unwinder on first use; do that now, not inside the handler.
    void* warm[1];
    ::backtrace(warm, 1);

    stack_t ss{};
    ss.ss_sp = g_altStack.data();
    ss.ss_size = g_altStack.size();
    ::sigaltstack(&ss, nullptr);

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::sigaction(sig, &sa, nullptr);
    std::set_terminate(OnTerminate);
}

} // namespace platform
