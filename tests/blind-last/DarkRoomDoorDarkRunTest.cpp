// The dark engine room before its lamp is taken up shows only what the lamp on the floor lights:
// its door out in the dark is drawn dark, without a sparkle, and the pointer over it keeps its plain
// look; a press there still says it is too dark. Once the lamp is on the pointer, the door shows
// lit under it, with the close-up pointer.
#include "core2/MP_Emitter.h"
#include "core2/TextTable.h"
#include "game/scene/CollectItemStrategy.h"
#include "support/RemarkRunTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class DarkRoomDoorDarkRunTest : public blindplay::RemarkRunTest {
protected:
    struct DoorSeen {
        float brightness = 0;
        int sparkles = 0;
        std::string pointer;
    };
    // The door as the player sees it with the pointer resting on its middle.
    DoorSeen LookAtTheDoor(const Screens::CGameScreen& room, const std::string& png)
    {
        const auto door = room.GetPlayer()->FindGameObject("it_door");
        EXPECT_TRUE(door);
        if (!door) return {};
        const Core::Rect b = door->GetBounds();
        const float x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        Pointer(x, y, 20);
        DoorSeen seen;
        seen.pointer = Strategy<ISpy::CCollectItemStrategy>(room)->GetCursorShape();
        for (const auto& part : room.GetPlayer()->GetSceneAnimation()->GetChildren())
            if (const auto glint = Core::DynamicCast<MP_Emitter>(part); glint && glint->IsVisible()) {
                const Core::Vector2 at = glint->LocalToWorld({0, 0});
                if (at.x >= b.left && at.x <= b.right && at.y >= b.top && at.y <= b.bottom) ++seen.sparkles;
            }
        SavePngIfAsked(png);
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        // Beside the pointer's picture, inside the door.
        seen.brightness = pixels.At(static_cast<int>(x) - 30, static_cast<int>(y) + 40).Brightness();
        return seen;
    }
};

TEST_F(DarkRoomDoorDarkRunTest, TheDoorShowsDarkUntilTheLampIsTaken)
{
    const auto room = PlayRoom("ReciprocatingEngineRoom", 1);
    ASSERT_TRUE(room);
    RunFrames(60);
    const DoorSeen dark = LookAtTheDoor(*room, "dark-room-door-dark");
    EXPECT_EQ(dark.sparkles, 0) << "the door sparkles in the dark";
    EXPECT_NE(dark.pointer, "glass") << "the pointer offers a close look at a door too dark to see";
    ClickObject(*room, "it_door");
    RunFrames(20);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.camp_too_dark"));
    room->GetPlayer()->Remark("");
    RunFrames(30);

    ClickObject(*room, "it_lantern");
    RunFrames(60);
    ASSERT_TRUE(Strategy<ISpy::CCollectItemStrategy>(*room)->GetLampLight()) << "the lamp was not taken up";
    const DoorSeen lit = LookAtTheDoor(*room, "dark-room-door-lit");
    EXPECT_EQ(lit.pointer, "glass");
    EXPECT_LT(dark.brightness, lit.brightness * 0.6f) << "the door in the dark is drawn as bright as under the lamp";
}

} // namespace
