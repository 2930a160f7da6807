#pragma once
// The tutorial's speech bubble: a control that runs timed actions of its own each frame, and the
// parts that its look hands out (text, check box with captions, one tail per corner). This is the
// accessor interface only; the tutorial code fills the texts and shows one tail.
#include "core2/ActionWorker.h"
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"

namespace Core {
class CComponent;
class CLabel;
class CSprite;
namespace UI {
class CCheckBox;
}
} // namespace Core

namespace ISpy {

class CTutorialBox : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    void OnUpdate(const float& dt) override;
    void Remove(bool unloadTextures) override;

    virtual Core::THolder<Core::CLabel> GetTextLabel() = 0;
    virtual Core::THolder<Core::CComponent> GetTextBox() = 0;
    virtual Core::THolder<Core::UI::CCheckBox> GetDontShowCheckBox() = 0;
    virtual Core::THolder<Core::CLabel> GetDontShowLabel() = 0;
    virtual Core::THolder<Core::CLabel> GetDontShowLabel2() = 0;
    virtual Core::THolder<Core::CSprite> GetTopLeftTail() = 0;
    virtual Core::THolder<Core::CSprite> GetTopRightTail() = 0;
    virtual Core::THolder<Core::CSprite> GetBottomLeftTail() = 0;
    virtual Core::THolder<Core::CSprite> GetBottomRightTail() = 0;
};

} // namespace ISpy
