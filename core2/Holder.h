#pragma once
#include "core2/RefCount.h"
#include <cstddef>
#include <type_traits>
#include <utility>

namespace Core {

// Intrusive holder of a counted object. The count is reached through T's CRefCount base by real
// C++ conversions, so a counted base that is not first, or is virtual, works too.
template <class T>
class THolder {
public:
    using element_type = T;

    THolder() = default;
    THolder(std::nullptr_t) {}
    THolder(T* p) : m_ptr(p) { Add(m_ptr); }
    THolder(const THolder& other) : m_ptr(other.m_ptr) { Add(m_ptr); }
    THolder(THolder&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    THolder(const THolder<U>& other) : m_ptr(other.Get())
    {
        Add(m_ptr);
    }
    ~THolder() { Drop(m_ptr); }

    // New object counted first, old one released after: self-assignment and chains stay alive.
    THolder& operator=(const THolder& other) { return Assign(other.m_ptr); }
    THolder& operator=(THolder&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(m_ptr, std::exchange(other.m_ptr, nullptr));
            Drop(old);
        }
        return *this;
    }
    THolder& operator=(T* p) { return Assign(p); }
    THolder& operator=(std::nullptr_t) { return Assign(nullptr); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    THolder& operator=(const THolder<U>& other)
    {
        return Assign(other.Get());
    }

    T* Get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool IsNull() const { return m_ptr == nullptr; }
    void Reset() { Assign(nullptr); }

    // Copies this holder into caller-provided storage (the factories' out-parameter form).
    THolder& CopyTo(THolder& out) const { return out = *this; }

    template <class U>
    bool operator==(const THolder<U>& other) const
    {
        return m_ptr == other.Get();
    }
    bool operator==(const T* p) const { return m_ptr == p; }
    bool operator==(std::nullptr_t) const { return m_ptr == nullptr; }

private:
    static void Add(T* p)
    {
        if (p) static_cast<CRefCount*>(p)->AddRef();
    }
    static void Drop(T* p)
    {
        if (p) static_cast<CRefCount*>(p)->Release();
    }
    THolder& Assign(T* p)
    {
        Add(p);
        T* old = std::exchange(m_ptr, p);
        Drop(old);
        return *this;
    }

    T* m_ptr = nullptr;
};

// Checked conversion: null when the source is null or not of class T.
template <class T, class U>
THolder<T> DynamicCast(const THolder<U>& from)
{
    return THolder<T>(dynamic_cast<T*>(from.Get()));
}

// Unchecked conversion for a caller that knows the class.
template <class T, class U>
THolder<T> StaticCast(const THolder<U>& from)
{
    return THolder<T>(static_cast<T*>(from.Get()));
}

// The factory convention: a new T counted once for the caller's holder.
template <class T, class... Args>
THolder<T>& MakeInto(THolder<T>& out, Args&&... args)
{
    out = THolder<T>(new T(std::forward<Args>(args)...));
    return out;
}

template <class T, class... Args>
THolder<T> Make(Args&&... args)
{
    return THolder<T>(new T(std::forward<Args>(args)...));
}

} // namespace Core
