#pragma once
// An input stream over bytes held in memory (content files, test data, fuzzing).
#include "core2/InputStream.h"
#include <cstdint>
#include <vector>

namespace Core {

class CMemoryInputStream : public CInputStream {
public:
    CMemoryInputStream() = default;
    explicit CMemoryInputStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    void Assign(std::vector<std::uint8_t> bytes);
    int Read(void* buffer, int count) override;
    std::int64_t Available() const override;
    // As a file stream skips: the read that meets the end is counted.
    int Skip(int count);
    std::size_t Position() const { return m_pos; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    bool m_atEnd = false;
};

} // namespace Core
