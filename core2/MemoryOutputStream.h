#pragma once
// An output stream that collects the bytes in memory (tests, buffers built before a file write).
#include "core2/OutputStream.h"
#include <cstdint>
#include <vector>

namespace Core {

class CMemoryOutputStream : public COutputStream {
public:
    int Write(const void* buffer, int count) override
    {
        if (count > 0) {
            auto* p = static_cast<const std::uint8_t*>(buffer);
            m_bytes.insert(m_bytes.end(), p, p + count);
        }
        return count;
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace Core
