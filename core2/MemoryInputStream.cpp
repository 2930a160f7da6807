/*
 * Serves reads from a byte vector, padding with zeros past the end: with 2 bytes left, reading 4
 * yields those, two zeros and a result of 4.
 */
#include "core2/MemoryInputStream.h"
#include <algorithm>
#include <cstring>

namespace Core {

void CMemoryInputStream::Assign(std::vector<std::uint8_t> bytes)
{
    m_bytes = std::move(bytes);
    m_pos = 0;
    m_atEnd = false;
}

int CMemoryInputStream::Read(void* buffer, int count)
{
    if (count <= 0) return count;
    const std::size_t wanted = static_cast<std::size_t>(count);
    // m_pos never passes the size, so the subtraction cannot wrap.
    const std::size_t got = std::min(wanted, m_bytes.size() - m_pos);
    if (got) std::memcpy(buffer, m_bytes.data() + m_pos, got);
    std::memset(static_cast<char*>(buffer) + got, 0, wanted - got);
    m_pos += got;
    if (got < wanted) m_atEnd = true;
    return count;
}

std::int64_t CMemoryInputStream::Available() const { return static_cast<std::int64_t>(m_bytes.size() - m_pos); }

int CMemoryInputStream::Skip(int count)
{
    int reads = 0;
    // With 3 bytes left, Skip(10) returns 4.
    while (reads < count && !m_atEnd) {
        std::uint8_t ignored;
        Read(&ignored, 1);
        ++reads;
    }
    return reads;
}

} // namespace Core
