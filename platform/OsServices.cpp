#include "platform/OsServices.h"
#include "platform/SafeFile.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs (only $HOME is expanded, as the format allows).
std::string PicturesFromUserDirs(const std::string& home)
{
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return {};
    std::ifstream in(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

} // namespace

std::string LocalDataFolder()
{
    const std::string data = Env("XDG_DATA_HOME");
    if (!data.empty() && data.front() == '/') return data;
    const std::string home = Env("HOME");
    return home.empty() ? std::string() : home + "/.local/share";
}

std::string PicturesFolderPath()
{
    const std::string home = Env("HOME");
    std::string folder = Env("XDG_PICTURES_DIR");
    if (folder.empty()) folder = PicturesFromUserDirs(home);
    if (folder.empty() && !home.empty()) folder = home + "/Pictures";
    return folder;
}

std::string PicturesFolder()
{
    const std::string folder = PicturesFolderPath();
    return IsFolder(folder) ? folder : std::string();
}

std::string NativePath(const std::string& path)
{
    std::string native = path;
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

PathKind GetPathKind(const std::string& path)
{
    struct stat st {};
    if (::stat(NativePath(path).c_str(), &st) != 0) return errno == ENOENT ? PathKind::Missing : PathKind::Unreadable;
    return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::File;
}

bool MakeFolder(const std::string& path) { return ::mkdir(NativePath(path).c_str(), 0755) == 0; }

bool MakeFolders(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(NativePath(path), ec);
    return !ec && IsFolder(NativePath(path));
}

// Written beside the destination and moved over it: a link planted at the destination (in a
// pictures folder others may write to) is replaced, never written through.
bool CopyFileReplacing(const std::string& source, const std::string& destination)
{
    std::string bytes, error;
    if (!ReadWholeFile(NativePath(source), bytes, error)) return false;
    return ReplaceFileContents(NativePath(destination), bytes, {}, 0644).empty();
}

bool ReplaceFile(const std::string& source, const std::string& destination)
{
    return std::rename(NativePath(source).c_str(), NativePath(destination).c_str()) == 0;
}

bool SyncFile(const std::string& path)
{
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool RemoveFile(const std::string& path) { return std::remove(NativePath(path).c_str()) == 0; }

std::string FindProgram(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const std::string path = Env("PATH");
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string folder = path.substr(start, end - start);
        // Only absolute entries: a relative one would run whatever lies in the working folder.
        if (!folder.empty() && folder.front() == '/') {
            const std::string candidate = folder + "/" + name;
            struct stat st {};
            if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

namespace {

// The program's path and its argument vector, or an empty path when it is not found.
std::string SpawnArguments(const std::vector<std::string>& argv, std::vector<char*>& args)
{
    if (argv.empty()) return {};
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return FindProgram(argv[0]);
}

// Starts the program in a process group of its own (so that it can be ended with whatever it
// started), its standard output on outFd when that is not -1; 0 when it could not be started.
pid_t Spawn(const std::string& program, std::vector<char*>& args, int outFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const bool spawned = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, args.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned ? pid : 0;
}

// Reads what is there to read now, keeping at most kKept bytes: 1 when something was read, 0 at
// the end of the output, -1 when nothing is there yet.
int ReadSome(int fd, std::string* output)
{
    constexpr std::size_t kKept = 64 * 1024;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN ? -1 : 0;
    if (n > 0 && output && output->size() < kKept)
        output->append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), kKept - output->size()));
    return n > 0 ? 1 : 0;
}

// Waits for the program to exit, reading its output (outFd, or -1) meanwhile so that it never
// blocks on a full pipe; the wait ends when the program exits, not when its output ends (what it
// started may hold the pipe open). Past the limit the program and its group are killed. Its exit
// code, or -1.
int Supervise(pid_t pid, int outFd, std::string* output, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kPoll(10);
    const Clock::time_point deadline = Clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            return -1;
        }
        pollfd ready{outFd, POLLIN, 0};
        const int wait = static_cast<int>(std::min(left, kPoll).count());
        if (::poll(&ready, outFd >= 0 ? 1 : 0, wait) > 0 && ReadSome(outFd, output) == 0) outFd = -1;
    }
    // Exited: what it wrote before is in the pipe.
    if (outFd >= 0 && ::fcntl(outFd, F_SETFL, O_NONBLOCK) == 0)
        while (ReadSome(outFd, output) == 1) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit)
{
    std::vector<char*> args;
    const std::string program = SpawnArguments(argv, args);
    const pid_t pid = program.empty() ? 0 : Spawn(program, args, -1);
    return pid ? Supervise(pid, -1, nullptr, limit) : -1;
}

int RunProgram(const std::vector<std::string>& argv, std::string& output, std::chrono::milliseconds limit)
{
    output.clear();
    std::vector<char*> args;
    const std::string program = SpawnArguments(argv, args);
    int pipeEnds[2];
    if (program.empty() || ::pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
    const pid_t pid = Spawn(program, args, pipeEnds[1]);
    ::close(pipeEnds[1]);
    const int code = pid ? Supervise(pid, pipeEnds[0], &output, limit) : -1;
    ::close(pipeEnds[0]);
    return code;
}

std::string AbsolutePath(const std::string& path)
{
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(NativePath(path), ec);
    return ec ? NativePath(path) : absolute.lexically_normal().string();
}

std::string FileUri(const std::string& absolutePath)
{
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : absolutePath) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

std::string EnvironmentValue(const char* name) { return Env(name); }

} // namespace platform
