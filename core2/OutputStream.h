#pragma once
// Abstract byte sink with the writers of the program's binary encoding (see CInputStream).
#include <cstdint>
#include <string>

namespace Core {

class COutputStream {
public:
    virtual ~COutputStream() = default;

    // Returns count.
    virtual int Write(const void* buffer, int count) = 0;

    void WriteByte(std::uint32_t value); // the low byte
    void WriteBool(bool value);
    void WriteUInt16(std::uint32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value); // eight bytes, one Write
    void WriteFloat(float value);        // IEEE single, one Write of four bytes
    void WriteVarUInt(std::uint32_t value);
    void WriteString(const std::string& value);
    void WriteWString(const std::wstring& value);
};

} // namespace Core
