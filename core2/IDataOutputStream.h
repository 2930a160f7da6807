#pragma once
#include "core2/OutputStream.h"
#include "core2/RefCount.h"
#include <string>

namespace Core {

// A counted output stream bound to one file by Open.
class IDataOutputStream : public CRefCount, public COutputStream {
public:
    virtual void Close() = 0;
    virtual bool Open(const std::wstring& path) = 0;
    // Writes count zero bytes; returns count.
    virtual int Skip(int count) = 0;
};

} // namespace Core
