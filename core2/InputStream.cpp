/*
 * Turns the bytes a derived class delivers through Read into numbers and strings, assembling
 * integers by shifts so that the host's byte order does not matter. Fixed-size readers narrow the
 * result of ReadLittleEndian, while counts and string lengths pass through CapToAvailable before
 * memory is sized by them. Reads consume the source, so fields must be read in the order they were
 * written.
 */
#include "core2/InputStream.h"
#include <cstring>

namespace Core {

// The byte count must be 1 to 8, the size of the buffer. Working from the last byte down, 34 12
// (hex) gives 0x12, then 0x1234.
std::uint64_t CInputStream::ReadLittleEndian(int bytes)
{
    std::uint8_t raw[8] = {};
    Read(raw, bytes);
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | raw[i];
    return value;
}

// Rounds up so that a partly present last item still counts: 5 bytes left with 2-byte items allow
// 3. An unknown length leaves the count unchanged.
std::uint32_t CInputStream::CapToAvailable(std::uint32_t count, int bytesPerItem) const
{
    const std::int64_t left = Available();
    if (left < 0) return count;
    const std::int64_t items = (left + bytesPerItem - 1) / bytesPerItem;
    return count > items ? static_cast<std::uint32_t>(items) : count;
}

std::uint8_t CInputStream::ReadByte() { return static_cast<std::uint8_t>(ReadLittleEndian(1)); }

bool CInputStream::ReadBool() { return ReadByte() != 0; }

std::uint16_t CInputStream::ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }

std::int32_t CInputStream::ReadInt32()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}

std::uint32_t CInputStream::ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }

std::int64_t CInputStream::ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }

float CInputStream::ReadFloat()
{
    const std::uint32_t bits = ReadUInt32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The lowest seven bits come first: AC 02 (hex) gives 44 + (2 << 7) = 300.
std::uint32_t CInputStream::ReadVarUInt()
{
    std::uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = ReadByte();
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    return result;
}

std::int32_t CInputStream::ReadCount()
{
    const std::int32_t count = ReadInt32();
    if (count < 0) m_damaged = true;
    if (count <= 0) return 0;
    return static_cast<std::int32_t>(CapToAvailable(static_cast<std::uint32_t>(count), 1));
}

void CInputStream::ReadString(std::string& target)
{
    target.clear();
    const std::uint32_t n = CapToAvailable(ReadVarUInt(), 1);
    if (n == 0) return;
    target.resize(n, '\0');
    Read(target.data(), static_cast<int>(n));
}

void CInputStream::ReadWString(std::wstring& target)
{
    target.clear();
    const std::uint32_t n = CapToAvailable(ReadVarUInt(), 2);
    if (n == 0) return;
    target.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i)
        target.push_back(static_cast<wchar_t>(ReadUInt16()));
}

} // namespace Core
