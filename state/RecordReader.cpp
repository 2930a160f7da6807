#include "state/RecordReader.h"

namespace State {

bool RecordReader::Need(std::int64_t bytes)
{
    if (m_failed) return false;
    const std::int64_t left = m_in.Available();
    if (left >= 0 && left < bytes) m_ranOut = m_failed = true;
    return !m_failed;
}

bool RecordReader::Fits(std::uint64_t size, std::uint64_t unitBytes)
{
    const std::int64_t left = m_in.Available();
    const bool fits = left >= 0 ? size * unitBytes <= static_cast<std::uint64_t>(left) : size <= kMaxUnknownSize;
    if (!fits) {
        m_failed = true;
        m_ranOut = left >= 0;
    }
    return fits;
}

std::int32_t RecordReader::ReadCount()
{
    if (!Need(4)) return 0;
    // The streams' rule: a negative count is damage; one above the bytes left means the data ends
    // before its items do (every item takes at least one byte), as in a file cut short.
    const std::int32_t count = m_in.ReadInt32();
    if (count < 0) {
        m_failed = true;
        return 0;
    }
    return Fits(static_cast<std::uint64_t>(count), 1) ? count : 0;
}

void RecordReader::ReadNarrow(std::string& value)
{
    value.clear();
    if (!Need(1)) return;
    const std::uint32_t length = m_in.ReadVarUInt();
    if (length == 0 || !Fits(length, 1)) return;
    value.resize(length, '\0');
    m_in.Read(value.data(), static_cast<int>(length));
}

void RecordReader::ReadWide(std::wstring& value)
{
    value.clear();
    if (!Need(1)) return;
    const std::uint32_t length = m_in.ReadVarUInt();
    if (length == 0 || !Fits(length, 2)) return;
    value.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i)
        value.push_back(static_cast<wchar_t>(m_in.ReadUInt16()));
}

} // namespace State
