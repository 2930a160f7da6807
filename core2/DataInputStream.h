#pragma once
// Binary file input stream over a real file path (the save file, or a content file whose path the
// caller resolved with platform::ResolveContentPath). Content files read whole through the engine
// use CResourceInputStream instead.
#include "core2/Holder.h"
#include "core2/IDataInputStream.h"
#include <cstdio>

namespace Core {

class CDataInputStream : public IDataInputStream {
public:
    static void Create(THolder<CDataInputStream>& out);
    static THolder<CDataInputStream> Create();

    ~CDataInputStream() override;
    CDataInputStream(const CDataInputStream&) = delete;
    CDataInputStream& operator=(const CDataInputStream&) = delete;

    bool Open(const wchar_t* path) override;
    bool Open(const std::wstring& path) override;
    int Skip(int count) override;
    int Read(void* buffer, int count) override;
    std::int64_t Available() const override;
    bool IsOpen() const { return m_file != nullptr; }

private:
    CDataInputStream() = default;

    std::FILE* m_file = nullptr;
    std::int64_t m_size = 0;
};

} // namespace Core
