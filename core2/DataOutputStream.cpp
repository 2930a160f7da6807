/*
 * Writes a file through an owned C stream and gathers errors in one flag, since Write and Skip
 * return the requested count even on failure. Call Close before asking HasFailed.
 */
#include "core2/DataOutputStream.h"
#include "core2/StringUtils.h"
#include "platform/SafeFile.h"

namespace Core {

void CDataOutputStream::Create(THolder<CDataOutputStream>& out)
{
    out = THolder<CDataOutputStream>(new CDataOutputStream());
}

THolder<CDataOutputStream> CDataOutputStream::Create()
{
    THolder<CDataOutputStream> out;
    Create(out);
    return out;
}

CDataOutputStream::~CDataOutputStream() { Close(); }

bool CDataOutputStream::Open(const std::wstring& path)
{
    if (m_file) return false;
    // An existing file is emptied as soon as it is opened this way.
    m_file = platform::OpenBinaryFile(WideToUtf8(path), "wb");
    m_failed = m_file == nullptr;
    return m_file != nullptr;
}

int CDataOutputStream::Write(const void* buffer, int count)
{
    if (m_file && count > 0 &&
        std::fwrite(buffer, 1, static_cast<std::size_t>(count), m_file) != static_cast<std::size_t>(count))
        m_failed = true;
    return count;
}

int CDataOutputStream::Skip(int count)
{
    for (int i = 0; i < count; ++i)
        WriteByte(0);
    return count;
}

void CDataOutputStream::Close()
{
    if (!m_file) return;
    // Closing flushes buffered bytes, so a full disk may show only here.
    if (std::fclose(m_file) != 0) m_failed = true;
    m_file = nullptr;
}

} // namespace Core
