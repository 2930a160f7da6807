// Runs a fuzz program without libFuzzer, for the game programs of the sanitizer build, whose game
// library carries no coverage for libFuzzer to follow (and for a GCC build, which has none): every
// seed of the folders once, then random byte changes of the seeds until the time is up. The
// sanitizers end the run at their first report (CI's options halt on errors and check leaks at
// exit); a crash, an abort or an input running past the time limit writes that input to
// <prefix>crash or <prefix>timeout first, to replay it as the program's only seed.
// -runs=N ends the run after N inputs (seeds counted), with no time limit unless -seconds is given.
//   fuzz_game_<name> [-seconds=N] [-runs=N] [-seed=N] [-max_len=N] [-timeout=N] [-artifact_prefix=P] folder...
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
// The sanitizers' hook, called before they end the process (absent in a build without them).
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Options {
    double seconds = 10;
    bool secondsGiven = false;
    std::size_t runs = 0; // 0: no limit
    std::uint64_t seed = 1;
    std::size_t maxLen = 4096;
    unsigned timeout = 10;
    std::string artifactPrefix = "./";
    std::vector<std::string> folders;
};

// The input being run, for the handlers that write it out when it fails.
Bytes g_input;
std::string g_crashPath, g_timeoutPath;
unsigned g_timeoutSeconds = 10;
volatile sig_atomic_t g_alarms = 0;

void WriteInput(const std::string& path)
{
    // Only calls that are safe inside a signal handler.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < g_input.size()) {
        const ssize_t n = ::write(fd, g_input.data() + done, g_input.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

void OnDeath() { WriteInput(g_crashPath); }

void OnAbort(int)
{
    WriteInput(g_crashPath);
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

// The first alarm writes the input and gives it as long again: a sanitizer may be writing its
// report (which ends the process itself); the second ends a real hang.
void OnTimeout(int)
{
    if (g_alarms == 0) {
        g_alarms = 1;
        WriteInput(g_timeoutPath);
        static const char kText[] = "fuzz: an input ran past the time limit\n";
        [[maybe_unused]] const ssize_t ignored = ::write(2, kText, sizeof kText - 1);
        alarm(g_timeoutSeconds);
        return;
    }
    ::_exit(70);
}

bool Starts(const std::string& arg, const char* flag, std::string& value)
{
    const std::size_t n = std::strlen(flag);
    if (arg.compare(0, n, flag) != 0) return false;
    value = arg.substr(n);
    return true;
}

Options ParseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string v;
        if (Starts(arg, "-seconds=", v))
            o.seconds = std::atof(v.c_str()), o.secondsGiven = true;
        else if (Starts(arg, "-runs=", v))
            o.runs = std::strtoull(v.c_str(), nullptr, 10);
        else if (Starts(arg, "-seed=", v))
            o.seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (Starts(arg, "-max_len=", v))
            o.maxLen = std::strtoull(v.c_str(), nullptr, 10);
        else if (Starts(arg, "-timeout=", v))
            o.timeout = static_cast<unsigned>(std::atoi(v.c_str()));
        else if (Starts(arg, "-artifact_prefix=", v))
            o.artifactPrefix = v;
        else if (Starts(arg, "-write_seeds=", v))
            continue; // the program's own (fuzz/FuzzGame.h)
        else if (!arg.empty() && arg[0] != '-')
            o.folders.push_back(arg);
        else
            std::fprintf(stderr, "fuzz: ignored option %s\n", arg.c_str());
    }
    return o;
}

std::vector<Bytes> ReadSeeds(const Options& o)
{
    std::vector<Bytes> seeds;
    std::error_code ec;
    for (const std::string& folder : o.folders)
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (bytes.size() > o.maxLen) bytes.resize(o.maxLen);
            seeds.push_back(std::move(bytes));
        }
    if (seeds.empty()) seeds.emplace_back();
    return seeds;
}

// One change of the kinds that find most faults in readers: bits, boundary numbers, cuts,
// insertions and pieces of another seed.
void MutateOnce(Bytes& b, const std::vector<Bytes>& seeds, std::mt19937_64& rng)
{
    static const std::uint32_t kWords[] = {0, 1, 0x7f, 0x80, 0xff, 0x7fff, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    const std::size_t at = pick(b.size() + 1);
    switch (rng() % 7) {
    case 0:
        if (at < b.size()) b[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
    case 1:
        if (at < b.size()) b[at] = static_cast<std::uint8_t>(rng());
        break;
    case 2: {
        const std::uint32_t word = kWords[pick(std::size(kWords))];
        for (std::size_t i = 0; i < 4 && at + i < b.size(); ++i)
            b[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
        break;
    }
    case 3:
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                b.begin() + static_cast<std::ptrdiff_t>(at + pick(std::min<std::size_t>(b.size() - at, 16) + 1)));
        break;
    case 4:
        for (std::size_t n = 1 + pick(8); n > 0; --n)
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng()));
        break;
    case 5: {
        const Bytes& other = seeds[pick(seeds.size())];
        const std::size_t from = pick(other.size());
        const std::size_t n = std::min<std::size_t>(other.size() - from, 1 + pick(64));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                 other.begin() + static_cast<std::ptrdiff_t>(from + n));
        break;
    }
    default: b.resize(at); break;
    }
}

void Run(const Options& o)
{
    alarm(o.timeout);
    LLVMFuzzerTestOneInput(g_input.data(), g_input.size());
    alarm(0);
    if (g_alarms) ::_exit(70); // finished, but too slowly
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = ParseOptions(argc, argv);
    g_crashPath = o.artifactPrefix + "crash";
    g_timeoutPath = o.artifactPrefix + "timeout";
    g_timeoutSeconds = o.timeout;
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnDeath);
    std::signal(SIGABRT, OnAbort);
    std::signal(SIGALRM, OnTimeout);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    const std::vector<Bytes> seeds = ReadSeeds(o);
    const auto start = std::chrono::steady_clock::now();
    std::size_t runs = 0;
    for (const Bytes& seed : seeds) {
        g_input = seed;
        Run(o);
        ++runs;
    }
    std::mt19937_64 rng(o.seed);
    const double seconds = o.runs > 0 && !o.secondsGiven ? HUGE_VAL : o.seconds;
    while ((o.runs == 0 || runs < o.runs) &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        g_input = seeds[rng() % seeds.size()];
        for (int n = 1 + static_cast<int>(rng() % 4); n > 0; --n)
            MutateOnce(g_input, seeds, rng);
        if (g_input.size() > o.maxLen) g_input.resize(o.maxLen);
        Run(o);
        ++runs;
        // A long run shows its pace now and then (libFuzzer's pulse lines do the same).
        if ((runs & (runs - 1)) == 0 && runs >= 1024)
            std::fprintf(stderr, "fuzz: %zu inputs in %.0f s\n", runs,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzz: %zu inputs (%zu seeds) in %.1f s\n", runs, seeds.size(), took);
    return 0;
}
