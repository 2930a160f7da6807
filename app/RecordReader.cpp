/*
 * Compares sizes with what the stream has left and latches m_failed on a shortfall, so after the
 * first bad field later reads stop before touching the stream.
 */
#include "app/RecordReader.h"

bool RecordReader::Need(std::int64_t bytes)
{
    if (m_failed)
        return false;
    const std::int64_t left = m_in.Available();
    // A negative Available() means the size is unknown, and the read goes ahead.
    if (left >= 0 && left < bytes)
        m_failed = true;
    return !m_failed;
}

bool RecordReader::Fits(std::uint64_t size, std::uint64_t unitBytes)
{
    const std::int64_t left = m_in.Available();
    // Sizes come from 32-bit values, so the product cannot wrap: 5 wide characters need 10 bytes
    // and fail with 9 left.
    const bool fits = left >= 0 ? size * unitBytes <= static_cast<std::uint64_t>(left) : size <= kMaxUnknownSize;
    if (!fits)
        m_failed = true;
    return fits;
}

std::int32_t RecordReader::ReadCountField()
{
    if (!Need(4))
        return 0;
    const std::int32_t count = m_in.ReadInt32();
    // Every element takes at least one byte, so a count above the bytes left cannot be true.
    if (count < 0 || !Fits(static_cast<std::uint64_t>(count), 1)) {
        m_failed = true;
        return 0;
    }
    return count;
}

void RecordReader::ReadNarrow(std::string& value)
{
    value.clear();
    if (!Need(1))
        return;
    const std::uint32_t length = m_in.ReadVarUInt();
    // A zero length is a valid empty string, not a failure.
    if (length == 0 || !Fits(length, 1))
        return;
    value.resize(length, '\0');
    m_in.Read(value.data(), static_cast<int>(length));
}

void RecordReader::ReadWide(std::wstring& value)
{
    value.clear();
    if (!Need(1))
        return;
    const std::uint32_t length = m_in.ReadVarUInt();
    if (length == 0 || !Fits(length, 2))
        return;
    value.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i)
        value.push_back(static_cast<wchar_t>(m_in.ReadUInt16()));
}
