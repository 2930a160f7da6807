#pragma once
// The base of an inset puzzle (an inset's child "Helper"): a control that knows the scene player
// of the inset holding it and checks every frame whether it has been solved.
#include "core2/Rect.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/UniqueObject.h"
#include <optional>

namespace ISpy {

class CISpyScreen;

class CInsetSpecialBase : public CUniqueObject, public Core::UI::CControlBase {
public:
    CInsetSpecialBase();
    ~CInsetSpecialBase() override;

    void OnUpdate(const float& dt) override;
    // Where the puzzle's own buttons (a Skip) stand on the screen while they show: a remark keeps
    // clear of them. None by default.
    virtual std::optional<Core::Rect> ShownButtonBounds();
    // The room's state is about to be stored: the moves under way end now, and a solve they make is
    // reported, so that the save keeps the lock as the player left it.
    virtual void SettleMoves() {}

    // Set by the inset strategy when it opens the inset; not owned.
    CISpyScreen* Screen = nullptr;
};

} // namespace ISpy
