#pragma once
// The wireless panel's smudge as a player works it in the real program: the room with the brush in
// the row, the brush taken in hand, and strokes to and fro over the print. Over any run-test base.
#include "game/scene/HandPrint.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "game/screens/GameScreen.h"

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// The smudge's close-up open in the wireless room, the brush in hand.
struct OpenHandPrint {
    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CInsetStrategy> inset;
    Core::THolder<ISpy::CHandPrint> print;
};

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

    // The wireless room with the brush, the smudge's close-up opened (`opening` looks at the room
    // 20 frames into the opening, the close-up settled 100 frames later) and the brush taken in hand.
    void OpenPrintWithBrush(OpenHandPrint& open, const std::function<void(const Screens::CGameScreen&)>& opening = {})
    {
        open.room = WirelessRoomWithBrush();
        ASSERT_TRUE(open.room);
        this->ClickObject(*open.room, "it_handprint");
        this->RunFrames(20);
        if (opening) opening(*open.room);
        this->RunFrames(100);
        open.inset = Base::template Strategy<ISpy::CInsetStrategy>(*open.room);
        ASSERT_TRUE(open.inset && open.inset->GetInset());
        open.print = Core::DynamicCast<ISpy::CHandPrint>(open.inset->GetHelperSpecial());
        ASSERT_TRUE(open.print);
        ASSERT_NO_FATAL_FAILURE(PickBrush(*open.room));
    }

    // The centre of the print's close-up part.
    static Core::Vector2 PrintCentre(ISpy::CHandPrint& print)
    {
        const Core::Rect b = print.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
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
