#pragma once
// Abstract byte source with the readers of the program's binary encoding: little-endian integers,
// 7-bit variable-length counts, narrow and UTF-16 strings. Bytes that are not there read as zeros.
#include <cstdint>
#include <string>

namespace Core {

class CInputStream {
public:
    virtual ~CInputStream() = default;

    // Fills up to count bytes and zeroes the rest of the buffer; returns count.
    virtual int Read(void* buffer, int count) = 0;
    // Bytes still to come, or -1 when the source cannot tell. Lengths read from the data are
    // capped by it so that a corrupt file cannot ask for a huge allocation.
    virtual std::int64_t Available() const { return -1; }

    std::uint8_t ReadByte();
    bool ReadBool();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    // At most five groups are taken, so a run of continuation bytes cannot loop or overflow.
    std::uint32_t ReadVarUInt();
    // A record count (written unsigned, read signed). The one rule of every binary reader: a
    // negative count is damage (it reads as 0 and the stream reports Damaged), and a count above
    // the bytes left means the data ends first, as every counted item takes at least one byte
    // (here it is capped to them and the reading meets the end, as in a file cut short; the
    // record reader fails there).
    std::int32_t ReadCount();
    bool Damaged() const { return m_damaged; }
    void ReadString(std::string& target);
    void ReadWString(std::wstring& target);

private:
    std::uint64_t ReadLittleEndian(int bytes);
    std::uint32_t CapToAvailable(std::uint32_t count, int bytesPerItem) const;

    bool m_damaged = false;
};

} // namespace Core
