#pragma once
// Pixel memory that costs nothing until it is written. Large blocks come from calloc, which hands
// out the system's zero pages, and new elements are left as they came (zero) instead of being
// written once more: a 1024 x 1024 target that is never drawn touches no page.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace platform {

template <class T>
struct ZeroPageAllocator {
    using value_type = T;

    ZeroPageAllocator() = default;
    template <class U>
    ZeroPageAllocator(const ZeroPageAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t n)
    {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    // Value-initialised elements are already zero: nothing to write.
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const ZeroPageAllocator<U>&) const noexcept
    {
        return true;
    }
};

// 0xAARRGGBB pixels, row by row.
using PixelVector = std::vector<std::uint32_t, ZeroPageAllocator<std::uint32_t>>;

} // namespace platform
