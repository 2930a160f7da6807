/*
 * Reads a regular file through a C stream that the object owns from a successful Open until its
 * destructor. A short read shows up as zero bytes, not in the return value, so callers that must
 * know ask Available first.
 */
#include "core2/DataInputStream.h"
#include "core2/StringUtils.h"
#include "platform/SafeFile.h"
#include <cstring>
#include <sys/stat.h>

namespace Core {

void CDataInputStream::Create(THolder<CDataInputStream>& out)
{
    out = THolder<CDataInputStream>(new CDataInputStream());
}

THolder<CDataInputStream> CDataInputStream::Create()
{
    THolder<CDataInputStream> out;
    Create(out);
    return out;
}

CDataInputStream::~CDataInputStream()
{
    if (m_file) std::fclose(m_file);
}

bool CDataInputStream::Open(const wchar_t* path) { return Open(std::wstring(path ? path : L"")); }

bool CDataInputStream::Open(const std::wstring& path)
{
    // One stream serves one file; a second Open fails and leaves the first in place.
    if (m_file) return false;
    m_file = platform::OpenBinaryFile(WideToUtf8(path), "rb");
    if (!m_file) return false;
    struct stat info {};
    // On POSIX systems a directory can be opened for reading, so anything but a regular file is
    // turned away here.
    if (::fstat(::fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        return false;
    }
    if (std::fseek(m_file, 0, SEEK_END) == 0) m_size = std::ftell(m_file);
    std::fseek(m_file, 0, SEEK_SET);
    return true;
}

int CDataInputStream::Read(void* buffer, int count)
{
    if (count <= 0) return count;
    std::size_t got = m_file ? std::fread(buffer, 1, static_cast<std::size_t>(count), m_file) : 0;
    // With 3 bytes left, a Read of 8 gives those 3 and 5 zeros, and still returns 8.
    std::memset(static_cast<char*>(buffer) + got, 0, static_cast<std::size_t>(count) - got);
    return count;
}

int CDataInputStream::Skip(int count)
{
    int reads = 0;
    while (reads < count && m_file && !std::feof(m_file)) {
        std::fgetc(m_file);
        ++reads;
    }
    return reads;
}

std::int64_t CDataInputStream::Available() const
{
    if (!m_file) return 0;
    const long at = std::ftell(m_file);
    return at < 0 || at > m_size ? 0 : m_size - at;
}

} // namespace Core
