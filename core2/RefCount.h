#pragma once
#include <cstdint>

namespace Core {

// Base of every counted engine object. One thread: the count is a plain integer.
class CRefCount {
public:
    CRefCount() = default;
    CRefCount(const CRefCount&) : m_count(0) {}
    CRefCount& operator=(const CRefCount&) { return *this; }
    virtual ~CRefCount() = default;

    virtual std::int32_t AddRef() { return ++m_count; }
    virtual std::int32_t Release()
    {
        if (--m_count == 0) {
            delete this;
            return 0;
        }
        return m_count;
    }
    std::int32_t GetRefCount() const { return m_count; }

private:
    std::int32_t m_count = 0;
};

} // namespace Core
