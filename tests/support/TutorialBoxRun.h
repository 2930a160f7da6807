#pragma once
// A tutorial box shown by name in a room, the inventory row down or up, as a player meets it; and
// where its lower tail aims: its slant carried on down to the screen's foot. Over any run-test base.
#include "core2/Sprite.h"
#include "game/scene/TutorialBox.h"
#include "game/scene/TutorialStrategy.h"
#include "game/screens/GameScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace testsupport {

// The lower tail shown, and the band its slant sweeps down to the screen's foot.
struct LowerTailAim {
    bool right = false;
    Core::Rect tail;
    Core::Rect aim;
};

template <class Base>
class TutorialBoxRun : public Base {
protected:
    // The box `name` come in whole over `room`, the row raised first when `rowUp` (else let down);
    // null when it did not come.
    Core::THolder<ISpy::CTutorialStrategy> ShowBoxWhole(const Screens::CGameScreen& room, const std::string& name,
                                                        bool rowUp)
    {
        this->Profile().shownTutorials.clear();
        this->Settle();
        this->Pointer(512, rowUp ? 760.0f : 300.0f, rowUp ? 30 : 5);
        room.GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(name));
        const auto tutorials = Base::template Strategy<ISpy::CTutorialStrategy>(room);
        if (!tutorials ||
            !this->RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80))
            return {};
        return tutorials;
    }

    // Where the one lower tail shown aims (a failure when not one shows).
    static std::optional<LowerTailAim> AimOfLowerTail(ISpy::CTutorialBox& look, float foot = 768.0f)
    {
        const Core::THolder<Core::CSprite> left = look.GetBottomLeftTail(), right = look.GetBottomRightTail();
        if (!left || !right || (left->GetAlpha() > 0.5f) == (right->GetAlpha() > 0.5f)) {
            ADD_FAILURE() << "not one lower tail shows";
            return std::nullopt;
        }
        LowerTailAim aim;
        aim.right = right->GetAlpha() > 0.5f;
        aim.tail = aim.right ? right->GetBounds() : left->GetBounds();
        const float run = foot - aim.tail.bottom;
        aim.aim = aim.right ? Core::Rect(aim.tail.left, aim.tail.right + run, aim.tail.top, foot)
                            : Core::Rect(aim.tail.left - run, aim.tail.right, aim.tail.top, foot);
        return aim;
    }
};

} // namespace testsupport
