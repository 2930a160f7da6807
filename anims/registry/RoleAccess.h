#pragma once
// How a hand-written base reaches the kept parts of the generated class that derives from it: by
// their role names, without naming that class. The generated class answers RoleOf from its look.
#include "core2/Component.h"
#include "core2/Holder.h"
#include <string_view>

namespace Anims {

template <class Base>
class TRoleAccess : public Base {
public:
    // The kept part of that role name; empty before it is built or when no kept row has the name.
    virtual Core::THolder<Core::CComponent> RoleOf(std::wstring_view role) const = 0;

    template <class T = Core::CComponent>
    Core::THolder<T> GetRole(std::wstring_view role) const
    {
        return Core::DynamicCast<T>(RoleOf(role));
    }
};

} // namespace Anims
