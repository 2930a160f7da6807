#pragma once
#include "core2/UI/TransitionEffect.h"

// No look at all: both halves end at once, so the whole change happens inside the call that
// starts it.
class CNothingEffect : public CTransitionEffect {
public:
    void BeginIn(ScreenHolder) override { FireInFinished(); }
    void BeginOut(ScreenHolder) override { FireOutFinished(); }
};
