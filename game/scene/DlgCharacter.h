#pragma once
// The base of the speaker portraits of the dialog window. A portrait as drawn faces the way it
// should on the right; it is mirrored to stand on the left.
#include "core2/Container.h"
#include "game/scene/CharacterPosition.h"

namespace ISpy {

class CDlgCharacter : public Core::CContainer {
public:
    // The anchor at the character's mouth, where the speech scroll points.
    virtual Core::THolder<Core::CComponent> GetMouth() = 0;

    // Mirrors the portrait (x scale negated) when the side changes.
    void SetSide(CharacterPosition side);

    CharacterPosition Side = CharacterPosition::Right;
    bool Hidden = true;
};

} // namespace ISpy
