/*
 * Turns values into bytes, lowest byte first, and passes them to the virtual Write. The 16 and 32
 * bit writers are built on WriteByte, so such a value reaches Write as two or four calls of one
 * byte, while 64 bit values, floats and string bodies go out in one call. Strings are preceded by
 * their length in the variable-length form.
 */
#include "core2/OutputStream.h"
#include <cstring>

namespace Core {

void COutputStream::WriteByte(std::uint32_t value)
{
    const std::uint8_t b = static_cast<std::uint8_t>(value & 0xFF);
    Write(&b, 1);
}

void COutputStream::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void COutputStream::WriteUInt16(std::uint32_t value)
{
    WriteByte(value & 0xFF);
    WriteByte((value >> 8) & 0xFF);
}

void COutputStream::WriteUInt32(std::uint32_t value)
{
    WriteUInt16(value & 0xFFFF);
    WriteUInt16(value >> 16);
}

void COutputStream::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }

void COutputStream::WriteInt64(std::int64_t value)
{
    std::uint8_t raw[8];
    auto bits = static_cast<std::uint64_t>(value);
    for (auto& b : raw) {
        b = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    Write(raw, 8);
}

void COutputStream::WriteFloat(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint8_t raw[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                 static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    Write(raw, 4);
}

// Seven bits go into each byte, lowest group first, and the top bit is set while more follow: 300
// becomes 0xAC, 0x02.
void COutputStream::WriteVarUInt(std::uint32_t value)
{
    // A fifth group carries values of 2^28 and more, as in LEB128.
    for (int shift = 0;; shift += 7) {
        const std::uint32_t group = (value >> shift) & 0x7F;
        // The first test also guards the second, as a shift of 32 or more is undefined.
        if (shift + 7 >= 32 || (value >> (shift + 7)) == 0) {
            WriteByte(group);
            return;
        }
        WriteByte(group | 0x80);
    }
}

void COutputStream::WriteString(const std::string& value)
{
    WriteVarUInt(static_cast<std::uint32_t>(value.size()));
    if (!value.empty()) Write(value.data(), static_cast<int>(value.size()));
}

void COutputStream::WriteWString(const std::wstring& value)
{
    // The count is in wchar_t units; each then takes two bytes.
    WriteVarUInt(static_cast<std::uint32_t>(value.size()));
    for (wchar_t unit : value)
        WriteUInt16(static_cast<std::uint32_t>(unit) & 0xFFFF);
}

} // namespace Core
