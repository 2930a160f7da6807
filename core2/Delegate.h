#pragma once
#include "core2/Holder.h"
#include <cstddef>
#include <cstring>
#include <utility>

namespace Core {

// Counted callbacks. A delegate never keeps its target alive: subscribers remove their delegates
// before they go away. Two delegates are equal when they are bound to the same object and the same
// member function, whichever delegate objects they are.

template <class R>
class IDelegate0 : public CRefCount {
public:
    using Signature = R();
    virtual R Invoke() = 0;
    virtual bool Equals(THolder<IDelegate0> other) const = 0;
    virtual const void* GetTarget() const = 0;
    virtual const void* GetMethodAddress() const = 0;
    virtual std::size_t GetMethodSize() const = 0;
};

template <class R, class A1>
class IDelegate1 : public CRefCount {
public:
    using Signature = R(A1);
    virtual R Invoke(A1 a1) = 0;
    virtual bool Equals(THolder<IDelegate1> other) const = 0;
    virtual const void* GetTarget() const = 0;
    virtual const void* GetMethodAddress() const = 0;
    virtual std::size_t GetMethodSize() const = 0;
};

template <class R, class A1, class A2>
class IDelegate2 : public CRefCount {
public:
    using Signature = R(A1, A2);
    virtual R Invoke(A1 a1, A2 a2) = 0;
    virtual bool Equals(THolder<IDelegate2> other) const = 0;
    virtual const void* GetTarget() const = 0;
    virtual const void* GetMethodAddress() const = 0;
    virtual std::size_t GetMethodSize() const = 0;
};

template <class R, class A1, class A2, class A3>
class IDelegate3 : public CRefCount {
public:
    using Signature = R(A1, A2, A3);
    virtual R Invoke(A1 a1, A2 a2, A3 a3) = 0;
    virtual bool Equals(THolder<IDelegate3> other) const = 0;
    virtual const void* GetTarget() const = 0;
    virtual const void* GetMethodAddress() const = 0;
    virtual std::size_t GetMethodSize() const = 0;
};

namespace Detail {

// The object and the member pointer are copied to locals before the call: GCC's vptr sanitizer
// miscompiles a member-pointer call whose operands are read from the delegate's own fields. The same
// check also wrongly reports a call of a second base's member through the derived class (it checks
// the adjusted address against the derived type), so it is left out of this one call.
#if defined(__GNUC__) && !defined(__clang__)
#define QUENLITH_NO_VPTR_CHECK __attribute__((no_sanitize("vptr")))
#else
#define QUENLITH_NO_VPTR_CHECK
#endif
template <class Class, class Method, class... Args>
QUENLITH_NO_VPTR_CHECK decltype(auto) CallMember(Class* target, Method method, Args&&... args)
{
    return (target->*method)(std::forward<Args>(args)...);
}

// Target, member pointer and the equality shared by every method delegate.
template <class Interface, class Class, class Method>
class TMethodBinding : public Interface {
public:
    bool Equals(THolder<Interface> other) const override
    {
        if (!other || other->GetTarget() != GetTarget()) return false;
        if (other->GetMethodSize() != GetMethodSize()) return false;
        // The whole representation: code address and this-adjustment alike.
        return std::memcmp(other->GetMethodAddress(), &m_method, sizeof(Method)) == 0;
    }
    const void* GetTarget() const override { return m_target; }
    const void* GetMethodAddress() const override { return &m_method; }
    std::size_t GetMethodSize() const override { return sizeof(Method); }

protected:
    TMethodBinding(Class* target, Method method) : m_target(target), m_method(method) {}

    Class* m_target;
    Method m_method;
};

} // namespace Detail

template <class Class, class R>
class CMethodDelegate0 : public Detail::TMethodBinding<IDelegate0<R>, Class, R (Class::*)()> {
    using Base = Detail::TMethodBinding<IDelegate0<R>, Class, R (Class::*)()>;

public:
    using Interface = IDelegate0<R>;
    using Method = R (Class::*)();

    CMethodDelegate0(Class* target, Method method) : Base(target, method) {}
    static THolder<Interface>& Create(THolder<Interface>& out, Class* target, Method method)
    {
        return out = THolder<Interface>(new CMethodDelegate0(target, method));
    }
    static THolder<Interface> Create(Class* target, Method method)
    {
        return THolder<Interface>(new CMethodDelegate0(target, method));
    }

    R Invoke() override { return Detail::CallMember(this->m_target, this->m_method); }
};

template <class Class, class R, class A1>
class CMethodDelegate1 : public Detail::TMethodBinding<IDelegate1<R, A1>, Class, R (Class::*)(A1)> {
    using Base = Detail::TMethodBinding<IDelegate1<R, A1>, Class, R (Class::*)(A1)>;

public:
    using Interface = IDelegate1<R, A1>;
    using Method = R (Class::*)(A1);

    CMethodDelegate1(Class* target, Method method) : Base(target, method) {}
    static THolder<Interface>& Create(THolder<Interface>& out, Class* target, Method method)
    {
        return out = THolder<Interface>(new CMethodDelegate1(target, method));
    }
    static THolder<Interface> Create(Class* target, Method method)
    {
        return THolder<Interface>(new CMethodDelegate1(target, method));
    }

    R Invoke(A1 a1) override { return Detail::CallMember(this->m_target, this->m_method, std::forward<A1>(a1)); }
};

template <class Class, class R, class A1, class A2>
class CMethodDelegate2 : public Detail::TMethodBinding<IDelegate2<R, A1, A2>, Class, R (Class::*)(A1, A2)> {
    using Base = Detail::TMethodBinding<IDelegate2<R, A1, A2>, Class, R (Class::*)(A1, A2)>;

public:
    using Interface = IDelegate2<R, A1, A2>;
    using Method = R (Class::*)(A1, A2);

    CMethodDelegate2(Class* target, Method method) : Base(target, method) {}
    static THolder<Interface>& Create(THolder<Interface>& out, Class* target, Method method)
    {
        return out = THolder<Interface>(new CMethodDelegate2(target, method));
    }
    static THolder<Interface> Create(Class* target, Method method)
    {
        return THolder<Interface>(new CMethodDelegate2(target, method));
    }

    R Invoke(A1 a1, A2 a2) override
    {
        return Detail::CallMember(this->m_target, this->m_method, std::forward<A1>(a1), std::forward<A2>(a2));
    }
};

template <class Class, class R, class A1, class A2, class A3>
class CMethodDelegate3 : public Detail::TMethodBinding<IDelegate3<R, A1, A2, A3>, Class, R (Class::*)(A1, A2, A3)> {
    using Base = Detail::TMethodBinding<IDelegate3<R, A1, A2, A3>, Class, R (Class::*)(A1, A2, A3)>;

public:
    using Interface = IDelegate3<R, A1, A2, A3>;
    using Method = R (Class::*)(A1, A2, A3);

    CMethodDelegate3(Class* target, Method method) : Base(target, method) {}
    static THolder<Interface>& Create(THolder<Interface>& out, Class* target, Method method)
    {
        return out = THolder<Interface>(new CMethodDelegate3(target, method));
    }
    static THolder<Interface> Create(Class* target, Method method)
    {
        return THolder<Interface>(new CMethodDelegate3(target, method));
    }

    R Invoke(A1 a1, A2 a2, A3 a3) override
    {
        return Detail::CallMember(this->m_target, this->m_method, std::forward<A1>(a1), std::forward<A2>(a2),
                                  std::forward<A3>(a3));
    }
};

// MakeDelegate(this, &CMyScreen::OnClick): the delegate of the member's own class, handed back as a
// holder of the matching interface. The object may be of a class derived from the member's class.
template <class Object, class Class, class R>
THolder<IDelegate0<R>> MakeDelegate(Object* target, R (Class::*method)())
{
    return CMethodDelegate0<Class, R>::Create(static_cast<Class*>(target), method);
}

template <class Object, class Class, class R, class A1>
THolder<IDelegate1<R, A1>> MakeDelegate(Object* target, R (Class::*method)(A1))
{
    return CMethodDelegate1<Class, R, A1>::Create(static_cast<Class*>(target), method);
}

template <class Object, class Class, class R, class A1, class A2>
THolder<IDelegate2<R, A1, A2>> MakeDelegate(Object* target, R (Class::*method)(A1, A2))
{
    return CMethodDelegate2<Class, R, A1, A2>::Create(static_cast<Class*>(target), method);
}

template <class Object, class Class, class R, class A1, class A2, class A3>
THolder<IDelegate3<R, A1, A2, A3>> MakeDelegate(Object* target, R (Class::*method)(A1, A2, A3))
{
    return CMethodDelegate3<Class, R, A1, A2, A3>::Create(static_cast<Class*>(target), method);
}

} // namespace Core
