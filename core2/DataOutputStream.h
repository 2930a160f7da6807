#pragma once
// Binary file output stream (the save file). Writes to a stream that failed to open are lost.
#include "core2/Holder.h"
#include "core2/IDataOutputStream.h"
#include <cstdio>

namespace Core {

class CDataOutputStream : public IDataOutputStream {
public:
    static void Create(THolder<CDataOutputStream>& out);
    static THolder<CDataOutputStream> Create();

    ~CDataOutputStream() override;
    CDataOutputStream(const CDataOutputStream&) = delete;
    CDataOutputStream& operator=(const CDataOutputStream&) = delete;

    void Close() override;
    bool Open(const std::wstring& path) override;
    int Skip(int count) override;
    int Write(const void* buffer, int count) override;
    bool IsOpen() const { return m_file != nullptr; }
    // True after a write or the closing failed.
    bool HasFailed() const { return m_failed; }

private:
    CDataOutputStream() = default;

    std::FILE* m_file = nullptr;
    bool m_failed = false;
};

} // namespace Core
