#pragma once
// The attache case of the room in play clicked open in close-up, as a player opens it: its close-up
// and the catch slid along its bar.
#include "game/scene/AttacheSlider.h"
#include "game/scene/InsetStrategy.h"
#include "support/GameRunKit.h"

namespace blindplay {

template <class Base>
class AttacheCatchRun : public Base {
protected:
    struct Catch {
        Core::THolder<ISpy::CInsetStrategy> inset;
        Core::THolder<ISpy::CAttacheSlider> slider; // null when the case opened no catch
    };

    Catch OpenCatch(const Screens::CGameScreen& room)
    {
        this->ClickObject(room, "it_attache");
        this->RunFrames(150); // open, and the opening words read out
        Catch c;
        c.inset = gamescreentest::GameRunTest::Strategy<ISpy::CInsetStrategy>(room);
        if (c.inset) c.slider = Core::DynamicCast<ISpy::CAttacheSlider>(c.inset->GetHelperSpecial());
        return c;
    }
};

} // namespace blindplay
