// In the professor's room, with the safe and the crate done and the blueprints found, the door that
// ends the prologue is the way on: the charged hint points at it rather than saying that nothing is
// left to do in the room.
#include "core2/MP_Manager.h"
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "support/HintRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class HintWayOnRunTest : public blindplay::HintRunTest {
protected:
    // Whether a running copy of the named particle effect stands at that place.
    static bool EffectAt(const std::string& particle, const Core::Vector2& place)
    {
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse()) {
            const Core::THolder<MP_Emitter> emitter = manager.GetEmitter(id);
            if (emitter && emitter->IsCopy() && emitter->GetName() == particle && emitter->GetPosition() == place)
                return true;
        }
        return false;
    }
};

TEST_F(HintWayOnRunTest, AfterTheBlueprintsTheHintPointsAtTheDoor)
{
    Core::THolder<Screens::CGameScreen> room;
    ASSERT_NO_FATAL_FAILURE(EnterProfessorsRoomPastHelp([&] { Profile().hintRecharge = 0.0f; }, room));
    RunFrames(10);
    // The room as the prologue leaves it: the safe's coin paid, the crate open, the blueprints found.
    for (const char* event : {"safe_open", "crate_open", "blueprints_found"})
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string(event)));
    RunFrames(120); // their remarks read
    room->GetPlayer()->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
    RunFrames(10);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
    ASSERT_TRUE(hint && hint->IsCharged());
    const auto door = room->GetPlayer()->FindGameObject("it_door");
    ASSERT_TRUE(door && door->IsVisible()) << "the door did not come back";

    const auto button = room->HudPart(L"HintButton");
    ASSERT_TRUE(button);
    ClickAt(button->FindChild(L"HitBox")->LocalToWorld({0, 0}));
    RunFrames(20);
    SavePngIfAsked("hint-way-on");
    EXPECT_NE(Said(*room), Core::GetTextByKey(L"Texts.hint_nothing_here")) << "the hint sends the player away";
    EXPECT_FALSE(hint->IsCharged()) << "the hint pointed at nothing";
    EXPECT_TRUE(EffectAt("Hint", door->GetPosition())) << "no sparkle shows on the door";
}

} // namespace
