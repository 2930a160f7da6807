#pragma once
// Doubles of the dialog view, the two speech scrolls and the speaker portraits, built from plain
// nodes so that the window's behaviour can be watched without the generated looks.
#include "anims/controls/Buttons.h"
#include "game/scene/DialogContainer.h"
#include <string>

namespace dialogtest {

// Speaker places at (100, 400) and (900, 400); the real generated button as the skip button.
class ViewDouble : public ISpy::CDialogContainer {
public:
    static Core::THolder<ViewDouble> Create();
    Core::THolder<Anims::CButtonBase> GetSkipButton() override { return skip; }
    Core::THolder<Core::CComponent> GetSpeakerPlaceLeft() override { return left; }
    Core::THolder<Core::CComponent> GetSpeakerPlaceRight() override { return right; }

    Core::THolder<Anims::CButtonBase> skip;
    Core::THolder<Core::CLabel> skipLabel; // the button's own "Label"
    Core::THolder<Core::CContainer> left, right;
};

// "LeftPos" at (-50, 10), "RightPos" at (50, 10).
class ScrollDouble : public ISpy::CDialogBubbleBase {
public:
    static Core::THolder<ScrollDouble> Create();
    Core::THolder<Core::CLabel> GetNameLabel() override { return name; }
    Core::THolder<Core::CLabel> GetTextLabel() override { return text; }
    Core::THolder<Core::CComponent> GetBack() override { return back; }
    Core::THolder<Core::CComponent> GetLeftPos() override { return leftPos; }
    Core::THolder<Core::CComponent> GetRightPos() override { return rightPos; }

    Core::THolder<Core::CLabel> name, text;
    Core::THolder<Core::CContainer> back, leftPos, rightPos;
};

// The mouth at (10, 20).
class PortraitDouble : public ISpy::CDlgCharacter {
public:
    static Core::THolder<PortraitDouble> Create();
    Core::THolder<Core::CComponent> GetMouth() override { return mouth; }
    Core::THolder<Core::CContainer> mouth;
};

// Enters PortraitDouble into the "Characters" folder under the speaker ids.
void RegisterPortraits(std::initializer_list<const char*> speakers);

} // namespace dialogtest
