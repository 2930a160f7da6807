#pragma once
// What the list of loaded sheets knows of a sheet: a counted object that can free its texture,
// which loads again when it is asked for.
#include "core2/RefCount.h"

#include <string>

namespace Core {

class CSheetBase : public CRefCount {
public:
    virtual void Free() = 0;
    // What the picture is, for a listing of live pictures: its file or "blank", and its size.
    virtual std::string Describe() const = 0;
};

} // namespace Core
