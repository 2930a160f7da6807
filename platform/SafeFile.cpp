#include "platform/SafeFile.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Failure(const std::string& what, const std::string& path, int error)
{
    return what + " '" + path + "': " + ErrorText(error);
}

// Every byte, across short writes and interruptions; the errno of the failure otherwise.
int WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// A rename is only durable once the folder that holds the names is on the disk.
int SyncFolder(const std::string& path)
{
    const int fd = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// Writes, syncs and closes an open file; the errno of the first failure.
int FinishFile(int fd, const std::string& bytes)
{
    int error = WriteAll(fd, bytes);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

// The names a damaged file is kept under: path + ".bad", ".bad.1", ".bad.2", ...
constexpr int kAsideNames = 10000;

std::string AsideName(const std::string& path, int n) { return n ? path + ".bad." + std::to_string(n) : path + ".bad"; }

std::function<int(const std::string&)>& ReadRefusal()
{
    static std::function<int(const std::string&)> check;
    return check;
}

// A plain file opened for reading, or -1 with errno set. Opened without waiting (a pipe with no
// writer would hold the start-up forever), then checked to be a plain file.
int OpenPlainFileForReading(const std::string& path)
{
    if (ReadRefusal()) {
        if (const int refused = ReadRefusal()(path)) {
            errno = refused;
            return -1;
        }
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL; // told as "not a plain file"
    if (error) {
        ::close(fd);
        errno = error;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

class TempFile {
public:
    // mkstemp creates with O_EXCL: a link planted under the name makes it fail, never followed.
    TempFile(const std::string& path, unsigned mode) : m_name(path + ".tmp.XXXXXX")
    {
        m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
        if (m_fd >= 0) ::fchmod(m_fd, static_cast<mode_t>(mode));
    }
    // Removed unless kept: a failed or interrupted write leaves nothing behind it.
    ~TempFile()
    {
        if (m_fd >= 0 && !m_kept) ::unlink(m_name.c_str());
    }
    int Fd() const { return m_fd; }
    const std::string& Name() const { return m_name; }
    void Keep() { m_kept = true; }

private:
    std::string m_name;
    int m_fd = -1;
    bool m_kept = false;
};

} // namespace

std::string ErrorText(int error) { return std::strerror(error); }

std::string ReplaceFileContents(const std::string& path, const std::string& bytes,
                                const std::function<void()>& beforeReplace, unsigned mode)
{
    TempFile temp(path, mode);
    if (temp.Fd() < 0) return Failure("cannot create a file beside", path, errno);
    if (const int error = FinishFile(temp.Fd(), bytes)) return Failure("cannot write", temp.Name(), error);
    if (beforeReplace) {
        // An interruption here (a test's stand-in for a kill) leaves the complete new file.
        temp.Keep();
        beforeReplace();
    }
    if (::rename(temp.Name().c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.Name().c_str());
        return Failure("cannot replace", path, error);
    }
    temp.Keep();
    if (const int error = SyncFolder(path)) return Failure("cannot flush the folder of", path, error);
    return {};
}

void RemoveLeftoverNewFiles(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string stem = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp.";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(path), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == stem.size() + 6 && name.compare(0, stem.size(), stem) == 0 && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    return ReadWholeFile(path, bytes, error, std::numeric_limits<std::uint64_t>::max(), nullptr);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error, std::uint64_t limit, bool* tooLarge)
{
    if (tooLarge) *tooLarge = false;
    bytes.clear();
    const int fd = OpenPlainFileForReading(path);
    if (fd < 0) {
        error = errno == EINVAL ? "not a plain file" : ErrorText(errno);
        return false;
    }
    const auto over = [&] {
        ::close(fd);
        bytes.clear();
        bytes.shrink_to_fit();
        error = "larger than " + std::to_string(limit) + " bytes";
        if (tooLarge) *tooLarge = true;
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > limit) return over();
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = ErrorText(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
        if (bytes.size() > limit) return over(); // it grew while read
    }
    ::close(fd);
    return true;
}

std::string KeepCopyAside(const std::string& path, std::string& copyPath)
{
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, error)) return "cannot read '" + path + "': " + error;
    for (int n = 0; n < kAsideNames; ++n) {
        copyPath = AsideName(path, n);
        const int fd = ::open(copyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return Failure("cannot create", copyPath, errno);
        std::string check;
        int failure = FinishFile(fd, bytes);
        if (!failure && (!ReadWholeFile(copyPath, check, error) || check != bytes)) failure = EIO;
        if (!failure) failure = SyncFolder(copyPath);
        if (failure) {
            ::unlink(copyPath.c_str());
            return Failure("cannot keep a copy in", copyPath, failure);
        }
        return {};
    }
    return "no free name for a copy of '" + path + "'";
}

std::string MoveAside(const std::string& path, std::string& copyPath)
{
    for (int n = 0; n < kAsideNames; ++n) {
        copyPath = AsideName(path, n);
        int error = 0;
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copyPath.c_str(), RENAME_NOREPLACE) != 0) error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // A file system that cannot rename without replacing: a second name, then the first
            // one dropped, never replaces an earlier copy either.
            error = ::link(path.c_str(), copyPath.c_str()) == 0 ? 0 : errno;
            if (!error && ::unlink(path.c_str()) != 0) error = errno;
        }
        if (error == EEXIST) continue;
        if (error) return Failure("cannot move aside", path, error);
        if (const int failure = SyncFolder(copyPath)) return Failure("cannot flush the folder of", copyPath, failure);
        return {};
    }
    return "no free name for '" + path + "' aside";
}

std::FILE* OpenBinaryFile(const std::string& path, const char* mode)
{
    if (mode[0] != 'r') return std::fopen(path.c_str(), mode);
    const int fd = OpenPlainFileForReading(path);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, mode);
    if (!file) ::close(fd);
    return file;
}

void RefuseReadsForTests(std::function<int(const std::string& path)> check) { ReadRefusal() = std::move(check); }

} // namespace platform
