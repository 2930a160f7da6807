#pragma once
// The look of one task card as the card logic sees it: a caption over a metal plate that rolls up
// (the first half of its timeline) and rolls down again (the second half).
#include "core2/Animation.h"
#include "core2/Holder.h"

namespace Core {
class CLabel;
class CSprite;
} // namespace Core

namespace ISpy {

class CShopperCardBaseAnim : public Core::CAnimation {
public:
    // A counted holder of the caption label, stored into `out`.
    virtual Core::THolder<Core::CLabel>& GetCaption(Core::THolder<Core::CLabel>& out) = 0;
    // Plays the roll-up once from its start; a second call while it runs starts it over.
    virtual void PlayRoll() = 0;
    // Plays the roll-down once from its start.
    virtual void PlayUnroll() = 0;
    // A counted holder of the plate picture, stored into `out`.
    virtual Core::THolder<Core::CSprite>& GetPlate(Core::THolder<Core::CSprite>& out) = 0;

protected:
    // Plays the part of the timeline from `start` to `end` (seconds) once, forwards.
    void PlayWindow(float start, float end);
};

} // namespace ISpy
