#pragma once
// A run-test fixture whose screen is the game's own size from its first frame, as a player's is.
#include "support/ScreenPixels.h"

namespace blindplay {

template <class Base>
class AtGameScreenSize : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        GameScreenSize(*this->engine);
    }
};

} // namespace blindplay
