// A click reaches the scene player where the button went down, even when the pointer was read
// again before the game screen handed the click on.
#include "support/GameRunKit.h"
#include "platform/EngineKeys.h"

using namespace Screens;

namespace {

using namespace gamescreentest;

class ClickPointTest : public GameRunTest {};

TEST_F(ClickPointTest, APressAndReleaseLandWhereTheyHappenedNotWhereThePointerIsNow)
{
    StartSeasonedPlayer();
    Profile().location = "ProfessorsRoom";
    const Core::THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    // The input manager has the pointer at (700, 500) by now.
    Pointer(700, 500, 1);
    room->OnMouseDown({300, 200}, Core::Input::KeyLButton);
    EXPECT_EQ(room->GetPlayer()->GetPressPosition().x, 300);
    EXPECT_EQ(room->GetPlayer()->GetPressPosition().y, 200);
    room->OnMouseUp({300, 200}, Core::Input::KeyLButton);
    EXPECT_FALSE(room->GetPlayer()->IsPressed());
}

} // namespace
