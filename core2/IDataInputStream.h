#pragma once
#include "core2/InputStream.h"
#include "core2/RefCount.h"
#include <string>

namespace Core {

// A counted input stream bound to one file by Open. A stream is opened once and not reopened.
class IDataInputStream : public CRefCount, public CInputStream {
public:
    virtual bool Open(const wchar_t* path) = 0;
    virtual bool Open(const std::wstring& path) = 0;
    // Discards up to count bytes one at a time; stops after the read that meets the end, which is
    // counted (3 bytes left: Skip(5) returns 4).
    virtual int Skip(int count) = 0;
};

} // namespace Core
