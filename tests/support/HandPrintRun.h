#pragma once
// The wireless panel's smudge as a player works it in the real program: the room with the brush in
// the row, the brush taken in hand, and strokes to and fro over the print. Over any run-test base.
#include "game/scene/HandPrint.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

template <class Base>
class HandPrintRun : public Base {
protected:
    // The wireless room of chapter 6 with the brush in the row, entered past its words; null when it
    // did not show.
    Core::THolder<Screens::CGameScreen> WirelessRoomWithBrush()
    {
        this->StartSeasonedPlayer();
        this->Profile().location = "WirelessRoom";
        this->Profile().chapter = 6;
        this->Profile().inventory[ISpy::CHandPrint::kBrushItem].count = 1;
        const auto room = this->PressPlay();
        if (!room || !this->PressThroughRoomDialogs(*room)) return {};
        return room;
    }

    // The brush taken from the row into the hand.
    void PickBrush(const Screens::CGameScreen& room)
    {
        const auto inventory = Base::template Strategy<ISpy::CInventoryStrategy>(room);
        ASSERT_TRUE(inventory);
        const auto brush = inventory->GetController()->FindItem(ISpy::CHandPrint::kBrushItem);
        ASSERT_TRUE(brush);
        this->Pointer(512, 740, 30);
        this->ClickAt(brush->LocalToWorld({0, 0}));
        this->RunFrames(10);
        ASSERT_EQ(room.GetPlayer()->GetHeldItem(), ISpy::CHandPrint::kBrushItem);
    }

    // Strokes to and fro just below `centre`, at most `sweeps` of them, until `done`; `afterEach`
    // looks after every step of a stroke.
    void DustStrokes(const Core::Vector2& centre, int sweeps, const std::function<bool()>& done,
                     const std::function<void()>& afterEach = {})
    {
        this->Pointer(centre.x, centre.y, 2);
        for (int sweep = 0; sweep < sweeps && !done(); ++sweep)
            for (int i = 0; i <= 10 && !done(); ++i) {
                this->Pointer(centre.x + static_cast<float>(sweep % 2 ? 5 - i : i - 5) * 4, centre.y + 20, 1);
                if (afterEach) afterEach();
            }
    }
};

} // namespace testsupport
