#pragma once
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/IContainerR.h"

namespace Core {

// The creator of class T: Create calls T's own factory and hands the object out as a container.
// T's factory is either `static THolder<T> Create()` or the out-parameter form
// `static ... Create(THolder<T>& out)`. Reached only through the interface holder that Make returns.
template <class T>
class ContainerRImplement : private IContainerR {
public:
    static THolder<IContainerR> Make() { return THolder<IContainerR>(static_cast<IContainerR*>(new ContainerRImplement)); }

private:
    ContainerRImplement() = default;

    THolder<CContainer> Create() override
    {
        if constexpr (requires { T::Create(); }) {
            return THolder<CContainer>(T::Create());
        } else {
            THolder<T> made;
            T::Create(made);
            return THolder<CContainer>(made);
        }
    }
};

} // namespace Core
