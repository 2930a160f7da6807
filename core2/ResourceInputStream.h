#pragma once
// Input stream over a copy of one content file, read whole through the engine's Resource_Load.
// A missing file opens over an empty buffer (Open still returns true) and reads as zeros.
#include "core2/Holder.h"
#include "core2/IDataInputStream.h"
#include "core2/MemoryInputStream.h"

namespace Core {

class CResourceInputStream : public IDataInputStream {
public:
    static void Create(THolder<CResourceInputStream>& out);
    static THolder<CResourceInputStream> Create();

    // The name is narrowed unit by unit (low byte), as the engine takes narrow names.
    bool Open(const wchar_t* path) override;
    bool Open(const std::wstring& path) override;
    int Skip(int count) override { return m_buffer.Skip(count); }
    int Read(void* buffer, int count) override { return m_buffer.Read(buffer, count); }
    std::int64_t Available() const override { return m_buffer.Available(); }

private:
    CResourceInputStream() = default;

    CMemoryInputStream m_buffer;
};

} // namespace Core
