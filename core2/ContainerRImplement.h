#pragma once
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/IContainerR.h"

namespace Core {

// A creator over a plain factory function. One class serves every created class, so a class
// registered with a folder or a screen change costs one small function, not a class of its own.
class FunctionContainerR final : public IContainerR {
public:
    using Factory = THolder<CContainer> (*)();
    explicit FunctionContainerR(Factory factory) : m_factory(factory) {}

    THolder<CContainer> Create() override { return m_factory(); }

private:
    Factory m_factory;
};

// Calls T's own factory and hands the object out as a container. T's factory is either
// `static THolder<T> Create()` or the out-parameter form `static ... Create(THolder<T>& out)`.
// The one factory function of a class: its creators and its catalogue entry share it.
template <class T>
THolder<CContainer> CreateContainerOf()
{
    if constexpr (requires { T::Create(); }) {
        return THolder<CContainer>(T::Create());
    } else {
        THolder<T> made;
        T::Create(made);
        return THolder<CContainer>(made);
    }
}

// The creator of class T, reached only through the interface holder that Make returns.
template <class T>
class ContainerRImplement {
public:
    static THolder<IContainerR> Make()
    {
        return THolder<IContainerR>(static_cast<IContainerR*>(new FunctionContainerR(&CreateContainerOf<T>)));
    }
};

} // namespace Core
