#pragma once
// The attache case in the parlor suite (chapter 5) clicked open in close-up, as a player opens it:
// its close-up, the catch slid along its bar, and the catch's handle.
#include "game/scene/AttacheSlider.h"
#include "game/scene/InsetStrategy.h"
#include "support/GameRunKit.h"

namespace blindplay {

template <class Base>
class AttacheCatchRun : public Base {
protected:
    // A fatal failure when the room, the close-up, the catch or its handle is not there (call it in
    // ASSERT_NO_FATAL_FAILURE).
    void OpenCatch()
    {
        room = this->PlayRoom("FirstClassParlorSuite", 5);
        ASSERT_TRUE(room);
        this->ClickObject(*room, "it_attache");
        this->RunFrames(150); // open, and the opening words read out
        inset = gamescreentest::GameRunTest::Strategy<ISpy::CInsetStrategy>(*room);
        ASSERT_TRUE(inset);
        slider = Core::DynamicCast<ISpy::CAttacheSlider>(inset->GetHelperSpecial());
        ASSERT_TRUE(slider) << "the catch did not open";
        ASSERT_TRUE(slider->GetCursor(handle));
    }

    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CInsetStrategy> inset;
    Core::THolder<ISpy::CAttacheSlider> slider;
    ISpy::CAttacheSlider::ControlHolder handle;
};

} // namespace blindplay
