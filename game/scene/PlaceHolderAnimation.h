#pragma once
// The base of the placeholder animations: an animation that moves an invisible anchor, under which
// the scene play hangs a copy of an object's picture so that the object seems to move.
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Holder.h"

namespace ISpy {

class CPlaceHolderAnimation : public Core::CAnimation {
public:
    // The anchor "Place", counted once more for `out`; empty only before the build.
    virtual Core::THolder<Core::CContainer>& GetPlace(Core::THolder<Core::CContainer>& out) = 0;
};

} // namespace ISpy
